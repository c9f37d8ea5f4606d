#pragma once

#include <cstdint>
#include <string>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/content/SelfCareData.h"

class PopupInfoUpgrade;
namespace SelfCare {
class SelfCareEffectDoll;
class TutorialSelfCare;
}  // namespace SelfCare

namespace HomeScreen {

// What the home scene gives the upgrade panel.
struct UpgraderFields {
    engine::WeakRef<engine::Label> upgradeBodyPrice, skinCarePrice, upgradeBodyPercent, skinCarePercent,
        upgradeBodyLevel, skinCareLevel;
    engine::WeakRef<engine::Button> upgradeBodyBtn, skinCareBtn, upgradeBodyAdsBtn, skinCareAdsBtn, skinCareGroupBtn,
        upgradeBodyGroup;
    engine::WeakRef<engine::Transform> skinCareChatPosition, bodyChatPosition;
    engine::WeakRef<engine::Button> selfCareBtn;
    engine::WeakRef<engine::Transform> bodyPosition, facePosition;
    engine::WeakRef<PopupInfoUpgrade> popupInfoUpgrade;
    engine::WeakRef<engine::Button> infoButton;
    engine::WeakRef<SelfCare::SelfCareEffectDoll> selfCareEffectDoll;
    engine::WeakRef<SelfCare::TutorialSelfCare> tutorialSelfCare;
};

// The home's upgrade panel: the body track (hearts bonus) and the face track (rank experience bonus),
// each step bought with coins at a price that grows with the level, or with a rewarded video; it also
// drives the makeover tutorial's spotlights.
class Upgrader : public engine::Component, public UpgraderFields {
public:
    static constexpr const char* NotEnoughCoins = "Not enough coins";

    void Wire(const UpgraderFields& fields) { static_cast<UpgraderFields&>(*this) = fields; }

    void OnCreate() override;
    void Start() override;

    void UpdateStatusButton();
    void UpgradeBody(bool ads);
    void SkinCare(bool ads);

    // The price of the next step of each track at its stored level.
    std::int64_t BodyPrice() const;
    std::int64_t FacePrice() const;

private:
    void BindButtons();
    void ShowFirstTutorialStep();
    void ToSkinCareStep();
    void ToMakeoverStep();
    void BodyTutorialHook();
    void SkinCareTutorialHook();
    void BodyClick();
    void FaceClick();
    void BodyVideo();
    void FaceVideo();
    void BodyGroupClick();
    void FaceGroupClick();
    void ShowInfo();
    void FloatText(const std::vector<std::string>& texts, const engine::WeakRef<engine::Transform>& from);
    static void ShowTrack(const engine::WeakRef<engine::Label>& price, const engine::WeakRef<engine::Label>& percent,
                          const engine::WeakRef<engine::Label>& level, const engine::WeakRef<engine::Button>& coinButton,
                          const engine::WeakRef<engine::Button>& videoButton, const SelfCareData& curve, int trackLevel);
    static engine::RectTransform* RectOf(const engine::WeakRef<engine::Button>& button);
    void SpotlightTrack(SelfCare::TutorialSelfCare& spotlight, std::int64_t price,
                        const engine::WeakRef<engine::Button>& coinButton,
                        const engine::WeakRef<engine::Button>& videoButton);
    void FollowFaceTrack();

    SelfCareData _upgradeBodyData;
    SelfCareData _skinCareData;
    std::vector<std::string> _bodyTexts;
    std::vector<std::string> _faceTexts;
    // Which button of the face track the face step's spotlight is on, while it is shown.
    std::optional<bool> _faceSpotlightOnCoins;
};

}  // namespace HomeScreen
