#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/settings/NativeAdComponentType.h"
#include "ads/settings/NativeAdData.h"
#include "ads/settings/PlatformSettings.h"
#include "ads/settings/UserConsent.h"

namespace engine {
class GameObject;
}

namespace NqToolKit {

// The contract of one ad network's adapter, driven only by the ad front, on the main thread.
// Ready means an ad of that type is loaded and may be shown now.
class ICustomAds {
public:
    using Action = std::function<void()>;
    using BoolAction = std::function<void(bool)>;
    using TextAction = std::function<void(const std::string&)>;

    virtual ~ICustomAds() = default;

    virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                               const std::vector<PlatformSettings>& platformSettings) = 0;
    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdAvailable() = 0;
    virtual void NativeAdRegisterGameObject(engine::GameObject& obj) = 0;
    virtual void NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj) = 0;
    virtual std::optional<NativeAdData> GetNativeAdData() = 0;
    virtual bool IsAppOpenAvailable() = 0;
    virtual void ShowAppOpenAd() = 0;
    virtual void ShowAppOpenAd(Action onClosed) = 0;
    virtual bool IsRewardVideoAvailable() = 0;
    // onComplete(true) when the reward is earned; an adapter may also answer false at a close without one.
    virtual void ShowRewardVideo(BoolAction onComplete) = 0;
    virtual void ShowRewardVideo(BoolAction onComplete, const std::string& placement) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial(Action onClosed) = 0;
    virtual void ShowInterstitial(Action onClosed, const std::string& placement) = 0;
    // The text is the network's name.
    virtual void ShowInterstitial(TextAction onClosed) = 0;
    virtual bool IsBannerAvailable() = 0;
    // Reports whether the banner is displayed; false lets the front try the next network.
    virtual void ShowBanner(BoolAction displayResult) = 0;
    virtual void HideBanner() = 0;
    virtual void ForceReloadBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool BannerAlreadyUsed() = 0;
    virtual void ResetBannerUsage() = 0;
    virtual bool IsMrecAvailable() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual void DestroyMrec() = 0;
    virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
    virtual bool HasBuiltInConsentWindow() = 0;
    // Calls consentPopupClosed exactly once when the form is over, whatever its outcome.
    virtual void ShowBuiltInConsentWindow(Action consentPopupClosed) = 0;
    // 0 or less when unknown.
    virtual float BannerHeight() = 0;
};

}  // namespace NqToolKit
