#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/settings/AdEventData.h"
#include "ads/settings/NativeAdData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class Advertisements;

namespace NqToolKit {

// What both native-ad panels share: a container filled from the ad front's native data, hidden
// while a full-screen ad is on screen and shown again after it. The panel listens to the persistent
// front only while it lives: its destruction removes every listener it added.
class NativeAdPanelBase : public engine::Component {
public:
    static constexpr const char* DEFAULT_CTA_TEXT = "INSTALL";
    static constexpr double MIN_SHOWN_RATING = 1;

    std::string AdsPosition;
    engine::WeakRef<engine::GameObject> ContainerObj;
    engine::WeakRef<engine::Image> ContentImage;
    engine::WeakRef<engine::Image> IconLogoImage;
    engine::WeakRef<engine::Image> IconAdChoicesImage;
    engine::WeakRef<engine::Label> HeadLineText;
    engine::WeakRef<engine::Label> CallToActionText;
    engine::WeakRef<engine::Label> AdvertiserText;
    engine::WeakRef<engine::Label> RatingText;
    engine::WeakRef<engine::GameObject> StoreGoogleObj;
    engine::WeakRef<engine::GameObject> StoreAppleObj;
    std::string constCTAText;
    engine::WeakRef<engine::Animator> animator;
    std::vector<std::string> ListAnim;
    std::optional<NativeAdData> currentData;

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleNativeAdLoaded(AdEventData& adEventData);
    void Init();
    void Hide();
    void OnHide() { Hide(); }
    virtual void OnShow() = 0;
    void PlayAnim();

    // A star rating as the label shows it: one decimal.
    static std::string RatingLabel(double starRating);

private:
    void Fill(const NativeAdData& data);
    static void ShowPicture(const engine::WeakRef<engine::Image>& view, const std::string& texture);
    void FillRating(double starRating);
    void StopListeningToNativeLoads();

    engine::WeakRef<Advertisements> front_;
    int adShowListener_ = -1;
    int adHideListener_ = -1;
    int nativeLoadedListener_ = -1;
};

}  // namespace NqToolKit
