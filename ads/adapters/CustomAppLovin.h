/*
 * Puts one ad network behind the ICustomAds contract: three full-screen kinds (app open,
 * interstitial, rewarded) and a banner, while native and MREC ads are answered by inline stubs.
 * The full-screen kinds share private load, show, close and failure methods that take a Kind, so
 * their differences belong in that descriptor and in the thin per-kind handlers. What changes at
 * run time, such as unit ids, retry counts, time stamps and pending callbacks, sits in separate
 * fields of the adapter. Results go out as AdEventData values passed to member functions of
 * Advertisements.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/settings/AdEventData.h"
#include "ads/settings/BannerPosition.h"
#include "ads/settings/BannerType.h"
#include "ads/settings/ICustomAds.h"
#include "ads/settings/SupportedAdTypes.h"
#include "engine/core/Component.h"
#include "platform/applovin/IAppLovinSdk.h"

class Advertisements;

namespace NqToolKit {

// The adapter of the AppLovin MAX network. The SDK's callbacks reach the front at once; a failed load
// is retried by a delayed call; a rewarded close always completes the caller with the earned flag.
class CustomAppLovin : public engine::Component, public ICustomAds {
public:
    using TwoAction = std::function<void(bool, const std::string&)>;

    static constexpr const char* NETWORK = "AppLovin";
    static constexpr const char* BANNER_PLACEMENT = "MY_BANNER_PLACEMENT";
    static constexpr float RETRY_BASE_SECONDS = 20;
    static constexpr int RETRY_MAX_EXPONENT = 6;
    static constexpr float STANDARD_BANNER_WIDTH = 320;
    static constexpr float STANDARD_BANNER_WIDTH_TABLET = 480;

    // ---- the contract
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<PlatformSettings>& platformSettings) override;
    // The native ad stubs agree with each other: availability is false and the data is nullopt. A
    // caller has to test the optional before reading it.
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return false; }
    void NativeAdRegisterGameObject(engine::GameObject& /*obj*/) override {}
    void NativeAdRegisterGameObject(NativeAdComponentType /*type*/, engine::GameObject& /*obj*/) override {}
    std::optional<NativeAdData> GetNativeAdData() override { return std::nullopt; }
    bool IsAppOpenAvailable() override;
    void ShowAppOpenAd() override;
    void ShowAppOpenAd(Action AppOpenAdClosed) override;
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(BoolAction CompleteMethod) override;
    void ShowRewardVideo(BoolAction CompleteMethod, const std::string& adsPlacement) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(Action InterstitialClosed) override;
    void ShowInterstitial(Action InterstitialClosed, const std::string& adsPlacement) override;
    void ShowInterstitial(TextAction InterstitialClosed) override;
    // True at any time, even before initialization, so it says that banners are supported and not
    // that one has loaded.
    bool IsBannerAvailable() override { return true; }
    void ShowBanner(BoolAction displayResult) override;
    void HideBanner() override;
    // No collapsible banner on this network.
    void ForceReloadBanner() override {}
    void DestroyBanner() override;
    bool BannerAlreadyUsed() override { return bannerUsed; }
    // Clears the flag alone. A banner on screen is neither hidden nor destroyed by this.
    void ResetBannerUsage() override { bannerUsed = false; }
    // Availability stays false and the MREC calls do nothing, so callers written for the whole
    // contract need no special case here.
    bool IsMrecAvailable() override { return false; }
    void ShowMRec() override {}
    void HideMRec() override {}
    void DestroyMrec() override {}
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
    bool HasBuiltInConsentWindow() override { return false; }
    void ShowBuiltInConsentWindow(Action consentPopupClosed) override;
    // A constant, not a measurement: it stays 0 even while a banner is showing, so layout code
    // cannot reserve space from it.
    float BannerHeight() override { return 0; }

    // ---- own operations (the loads are also the targets of the delayed retries)
    void LoadAppOpenAd();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadMRec() {}
    // No field of this class keeps the position or the type, so both must be supplied again for
    // each load.
    void LoadBanner(BannerPosition position, BannerType bannerType);
    void ActionLoadAdsManual();
    void InitComplete(const platform::AppLovinSdkConfiguration& configuration);
    // The running device's test id when every device tests, else "".
    static std::string GetDeviceID(bool enableTestAllDevice);

    void Update() override;
    void OnApplicationFocus(bool focused) override;

    int maxRetryCount = 10;
    float waitAdditionRetryLoadAd = 0;
    // Each callback has a single slot. Storing a new one replaces a callback that is still
    // pending, and the replaced caller is then not answered through that slot.
    BoolAction DisplayResult;
    Action OnInterstitialClosed;
    Action OnAppOpenAdClosed;
    TextAction OnInterstitialClosedWithAdvertiser;
    BoolAction OnCompleteMethod;
    TwoAction OnCompleteMethodWithAdvertiser;
    UserConsent consent = UserConsent::Unset;
    UserConsent ccpaConsent = UserConsent::Unset;
    std::string bannerId;
    std::string rewardedVideoId;
    std::string interstitialId;
    std::string appOpenId;
    std::string mrecId;
    std::string adSourceNameInterstitial;
    std::string adSourceNameRewarded;
    std::string adSourceNameAppOpen;
    std::string adSourceNameBanner;
    // Failures are counted per kind, so trouble with one kind does not use up the attempts of
    // another.
    int retryNumberInterstitial = 0;
    int retryNumberRewarded = 0;
    int retryNumberAppOpen = 0;
    bool debug = false;
    bool initialized = false;
    bool bannerUsed = false;
    bool rewardedVideoCompleted = false;
    bool directedForChildren = false;
    bool isCalledCreateBanner = false;
    bool isMrecLoaded = false;
    // The stamps start at -1, not 0, so an untouched stamp differs from one taken at time zero.
    // They are passed by reference to CallShow and Closed, which can therefore update the field
    // itself.
    float timeShowAppOpen = -1;
    float timeShowInterstitial = -1;
    float timeShowRewarded = -1;
    float reloadTimeOfInterstitial = 0;
    float reloadTimeOfRewardVideo = 0;
    float reloadTimeOfAppOpen = 0;
    bool isLockReloadInter = false;
    bool isLockReloadReward = false;
    bool isLockReloadAppOpen = false;
    bool isCallActionLoadAds = false;

private:
    using Handler = void (Advertisements::*)(AdEventData&);
    using Info = platform::AppLovinAdInfo;
    using Error = platform::AppLovinError;
    // Left incomplete here and used only by reference or pointer, so its members can change
    // without touching this header.
    struct Kind;
    static const Kind& AppOpenKind();
    static const Kind& InterstitialKind();
    static const Kind& RewardedKind();
    static const std::array<const Kind*, 3>& FullScreenKinds();

    // Loading and retry of a full-screen kind.
    void Load(const Kind& kind);
    bool IsAvailable(const Kind& kind);
    void OnLoaded(const Kind& kind, const Info& info);
    void OnLoadFailed(const Kind& kind, const Error& error);
    void Retry(const Kind& kind);
    void OnPaid(const Kind& kind, const Info& info);
    void CallShow(const Kind& kind, float& stamp, Handler handler);
    void Closed(const Kind& kind, float& stamp, Handler handler);
    void OnDisplayed(const Kind& kind, const Info& info, Handler handler);
    void OnDisplayFailed(const Kind& kind, const Info& info, const Error& error, Handler handler);
    void ShowRewarded(BoolAction CompleteMethod, const std::string& adsPlacement);
    void ShowInterstitialAt(Action InterstitialClosed, const std::string& adsPlacement);

    // The SDK's callbacks, attached once per kind.
    void AttachFullScreen(const Kind& kind);
    void AttachBanner();
    void AttachAndLoad(const Kind& kind);
    void OnAppOpenHidden();
    void OnAppOpenDisplayFailed(const Info& info, const Error& error);
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed(const Info& info, const Error& error);
    void OnRewardedHidden();
    void OnRewardedDisplayFailed(const Info& info, const Error& error);
    void OnRewardReceived();
    void OnBannerLoaded(const Info& info);
    void OnBannerLoadFailed(const Error& error);
    void OnBannerClicked();
    void OnBannerPaid(const Info& info);

    // Reporting.
    AdEventData Event(const std::string& unit, const std::string& source, const char* action) const;
    // The position is an argument because the adapter has no field for it.
    AdEventData BannerEvent(const char* action, BannerPosition position) const;
    // The event is taken by value while the handler wants a modifiable reference. A temporary from
    // Event() can thus be passed directly, and a handler's changes stay in this copy.
    static void Report(Handler handler, AdEventData data);
    static void ReportPaid(SupportedAdTypes adType, Handler handler, AdEventData data, const Info& info);
    void RunInterstitialClosed();
    void RunAppOpenClosed();
    void AnswerBanner(bool displayed);
    // A text that begins with a space follows the adapter object's text.
    void Debug(std::string_view text) const;
    static std::int64_t MsSince(float stamp);
    static float Now();
    static Advertisements& Front();
    static platform::IAppLovinSdk& Sdk();
    static bool Online();

    // The braces start each flag at false. There are four flags against three entries in
    // FullScreenKinds(), so adding a full-screen kind means checking both array sizes.
    std::array<bool, 4> attached_{};
    bool manualSubscribed_ = false;
};

}  // namespace NqToolKit
