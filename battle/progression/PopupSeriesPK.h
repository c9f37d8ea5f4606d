#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseUI.h"


// What the home wires into the series picker.
struct PopupSeriesPKFields {
    // The home's tutorial (an ISeriesTutorial), absent outside the home.
    engine::WeakRef<engine::Component> tutorial;
};

// The PK series picker: the free series as cards that start a battle in one of the series' themes,
// unlock it for stars, earn stars or try it once through a video. Reached through its static Instance.
class PopupSeriesPK : public BaseUI, public PopupSeriesPKFields {
public:
    static constexpr float PrebuildSeconds = 0.2f;
    static constexpr float HomeLoadDelay = 0.3f;

    static PopupSeriesPK* Instance() { return instance_.Get(); }

    engine::WeakRef<engine::Button> homeButton, freeButton, vipButton;
    engine::WeakRef<engine::GameObject> freeTab, vipTab;
    std::string spriteTab_on = "TabOn", spriteTab_off = "TabOff";
    engine::WeakRef<engine::Transform> freeContent;
    std::array<engine::WeakRef<engine::ParticleSystem>, 4> starFx;

    void Wire(const PopupSeriesPKFields& fields) { static_cast<PopupSeriesPKFields&>(*this) = fields; }

    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;

    void Show(bool usingBG) override;
    void LoadData();
    void ResetCallback();
    void StarFx();
    void ShowTutorial();
    // Show(false), then the tutorial's step on the first card.
    void ShowWithTutorial();
    void LoadScene();
    void AddStar() {}

    // Lays the picker out hidden under the parent: the tabs, the two recycling lists of cards and the
    // star effects.
    static PopupSeriesPK& Build(engine::Transform& parent);

private:
    void HomeStep();
    void ShowTab(bool free);
    static void SetTabPicture(const engine::WeakRef<engine::Button>& button, const std::string& picture);

    static inline engine::WeakRef<PopupSeriesPK> instance_;
    bool _loaded = false;
};
