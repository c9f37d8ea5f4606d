/*
 * Declares the adapter that carries out the front's ad contract with the Admob SDK, and holds the
 * state shared by front calls, SDK callbacks and the per-frame step. The interstitial, rewarded
 * and app-open ads share one load path, and each has its own set of fields: ad, unit id, source
 * name, retry count, reload delay and flags. A load replaces the held ad; its result comes back
 * later and either fills the field or records a retry. The banner and the consent form have paths
 * of their own. Callbacks given by callers wait in fields until the matching event runs them.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/settings/AdEventData.h"
#include "ads/settings/AdLoadFailedData.h"
#include "ads/settings/AdPaidData.h"
#include "ads/settings/BannerPosition.h"
#include "ads/settings/BannerType.h"
#include "ads/settings/ICustomAds.h"
#include "ads/settings/SupportedAdTypes.h"
#include "engine/core/Component.h"
#include "platform/admob/AdRequest.h"
#include "platform/admob/BannerView.h"
#include "platform/admob/ConsentForm.h"
#include "platform/admob/FullScreenAd.h"
#include "platform/admob/InitializationStatus.h"
#include "platform/admob/NativeAd.h"

class Advertisements;

namespace platform {
class IMobileAds;
class IConsentInformation;
}  // namespace platform

namespace NqToolKit {

// The adapter of the first ad network. Its SDK raises events on the main thread; the full-screen
// opened and closed events, the earned reward and the banner's loaded and impression events only set
// flags, which the per-frame step turns into calls of the front in a fixed order. Every other event
// reaches the front at once.
class CustomAdmob : public engine::Component, public ICustomAds {
public:
    using LocalClock = std::function<std::chrono::system_clock::time_point()>;
    using FullScreenPtr = std::shared_ptr<platform::FullScreenAd>;

    // Life of a loaded app-open ad, counted from the moment its load succeeds: one loaded at 09:00
    // expires at 13:00.
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    // Sent as the platform name in the events Make builds, and as the argument of the interstitial
    // closer that takes a text.
    static constexpr const char* NETWORK = "Admob";
    static inline float reloadTime = 0;  // unused

    // ---- the contract
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<PlatformSettings>& platformSettings) override;
    void LoadNativeAd() override;
    bool IsNativeAdAvailable() override;
    void NativeAdRegisterGameObject(engine::GameObject& obj) override;
    void NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj) override;
    std::optional<NativeAdData> GetNativeAdData() override;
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
    // True even with no banner loaded, because ShowBanner loads one on demand and gives the
    // outcome through its callback.
    bool IsBannerAvailable() override { return true; }
    void ShowBanner(BoolAction displayResult) override;
    void HideBanner() override;
    void ForceReloadBanner() override;
    void DestroyBanner() override;
    // Says that ShowBanner was called, not that a banner appeared: the field is set before any
    // load result.
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override { bannerUsed = false; }
    // This adapter offers no MREC, so the calls below do nothing.
    bool IsMrecAvailable() override { return false; }
    void ShowMRec() override {}
    void HideMRec() override {}
    void DestroyMrec() override {}
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
    bool HasBuiltInConsentWindow() override { return true; }
    void ShowBuiltInConsentWindow(Action consentPopupClosed) override;
    // In pixels. Stays at the initial 100 until a created banner reports a height above zero.
    float BannerHeight() override { return _bannerHeight; }

    // ---- own operations
    void LoadAppOpenAd();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void InitComplete(const platform::InitializationStatus& status);
    void ActionLoadAdsManual();
    platform::AdRequest CreateRequest(SupportedAdTypes adType);
    static std::string GetDeviceID(bool enableTestAllDevice);
    bool GDPRConsentWasSet() const;
    UserConsent GetGDPRConsent() const;
    UserConsent GetCCPAConsent() const;
    // There is no separate CCPA state; both questions are answered from the SDK's one consent
    // status.
    bool CCPAConsentWasSet() const { return GDPRConsentWasSet(); }
    void SetGDPRConsent(bool accept);
    void SetCCPAConsent(bool accept);
    void PauseGame();
    void ResumeGame();

    void Update() override;
    void OnApplicationFocus(bool focus) override;

    // The local date and time of the device, for the app-open ad's life.
    LocalClock localClock = [] { return std::chrono::system_clock::now(); };

    // ---- fields
    int maxRetryCount = 10;
    // Reload delay after a loaded interstitial or rewarded ad failed to show; much shorter than
    // the steps after a failed load.
    float waitWaterfallLoadAd = 0.1f;
    // Added to each step of the growing retry delay: a value of 5 would turn the first delay from
    // 2 into 7.
    float waitAdditionRetryLoadAd = 0;
    BoolAction OnCompleteMethod;
    std::function<void(bool, const std::string&)> OnCompleteMethodWithAdvertiser;
    // Waits here until the interstitial closes or fails to show, then runs once and is cleared.
    Action OnInterstitialClosed;
    Action OnAppOpenAdClosed;
    TextAction OnInterstitialClosedWithAdvertiser;
    // The pending answer to ShowBanner. It gets true when the banner is shown or loaded, and false
    // when the load fails or the banner is hidden early or destroyed.
    BoolAction DisplayResult;
    // Null from the start of a load until that load succeeds, so test it with CanShow before use.
    // The same holds for the rewarded and app-open ads.
    FullScreenPtr interstitial;
    std::shared_ptr<platform::BannerView> banner;
    FullScreenPtr rewardedVideo;
    FullScreenPtr appOpenAd;
    std::shared_ptr<platform::NativeAd> nativeAd;
    std::optional<NativeAdData> currentNativeAd;
    std::string rewardedVideoId, interstitialId, bannerId, appOpenId, nativeId;
    std::string consent = "0";
    std::string ccpaConsent = "0";
    std::string designedForFamilies = "false";
    bool directedForChildren = false;
    // For the full-screen kinds, the retries recorded since the last successful load. At
    // maxRetryCount a further failed load records no retry.
    int currentRetryRewardedVideo = 0, currentRetryInterstitial = 0, currentRetryAppOpen = 0, currentRetryNativeAd = 0;
    bool debug = false;
    bool initialized = false;
    bool bannerLoaded = false, bannerUsed = false;
    // Written when an app-open ad loads. Before that it is the clock's epoch, which counts as long
    // expired.
    std::chrono::system_clock::time_point appOpenExpireTime{};
    // Realtime seconds of the last show call or close. The value -1 stands for none yet, and is
    // reported as 0 milliseconds.
    float timeShowAppOpen = -1, timeShowInterstitial = -1, timeShowRewarded = -1;
    // For the full-screen kinds, raised together with a new reload delay after a failed load that
    // still has retries left. A failed show raises it too for the interstitial and rewarded kinds.
    bool interstitialFailedToLoad = false, rewardedVideoFailedToLoad = false, appOpenFailedToLoad = false,
         nativeAdFailedToLoad = false;
    // While forceReload is set, ShowBanner builds a new view instead of showing the held one. It
    // must be set whenever a destroyed view stays in the banner field.
    bool forceReload = false, isCallLoadCollapsibleBanner = false;
    bool nativeAdReady = false, isNativeAdLoading = false;
    // The details of the latest failed load. App-open failures are reported but not kept.
    AdLoadFailedData bannerErrorLoadFailed, interstitialErrorLoadFailed, rewardedErrorLoadFailed;
    AdPaidData bannerPaidData, interstitialPaidData, rewardedPaidData, appOpenPaidData;
    // Plain bools are enough because the SDK events and the frame step share one thread. A flag
    // holds no count, so two equal events before it is taken merge into one.
    bool isRewardCloseCallback = false, isRewardShowCallback = false, isRewardLoadedCallback = false,
         isRewardEarnCallback = false, isInterCloseCallback = false, isInterShowCallback = false,
         isInterLoadedCallback = false, isBannerShowCallback = false, isBannerLoadedCallback = false;
    // Starting values only: a scheduled retry overwrites the delay of its kind.
    float reloadTimeOfInterstitial = 30, reloadTimeOfRewardVideo = 30, reloadTimeOfAppOpen = 30,
          reloadTimeOfNativeAd = 30;
    // Kept from one ad to the next, so a failure event can name the last known source. With none
    // known the event carries an empty text.
    std::optional<std::string> adSourceNameInterstitial, adSourceNameRewarded, adSourceNameAppOpen,
        adSourceNameBanner;
    // For the full-screen kinds, set when a load was asked for while offline. Such a call sends no
    // request and uses up no retry.
    bool isLockReloadInter = false, isLockReloadReward = false, isLockReloadAppOpen = false,
         isLockReloadNatve = false;
    // The form is kept after loading so that it can be shown later without waiting for a new load.
    std::shared_ptr<platform::ConsentForm> _consentForm;
    Action onConsentPopupClosed;
    float _bannerHeight = 100;
    bool isCallActionLoadAds = false;
    std::string UUID;
    std::vector<NativeAdComponentType> ListNativeAdComponentTypes;

private:
    using Handler = void (Advertisements::*)(AdEventData&);

    static Advertisements& Front();
    static platform::IMobileAds& Sdk();
    static platform::IConsentInformation& Consent();
    static bool Online();
    float Now() const;
    std::int64_t MsSince(float stamp) const;
    void Log(const std::string& line) const;
    void DebugLog(const std::string& line) const;
    std::string Text() const;
    AdEventData Make(const std::string& action, const std::string& unit) const;
    AdEventData Make(const std::string& action, const std::string& unit, const std::optional<std::string>& source) const;
    // Takes the data by value because the handlers receive a reference they may write to; the
    // caller's own record stays as it was.
    static void Report(Handler handler, AdEventData data);
    // The closed event with how long the ad was up; the show stamp restarts for the next one.
    void ReportClosed(Handler handler, const std::string& unit, const std::optional<std::string>& source,
                      float& shownAt) const;
    // The call_show event with the time since the last show; the show stamp restarts.
    void ReportCallShow(Handler handler, const std::string& unit, float& shownAt) const;
    // Returns false once the retries are used up. On true, the count, delay and flag have all been
    // updated, but no load has started.
    bool ScheduleRetry(int& count, float& reloadDelay, bool& reloadFlag, const std::string& logPrefix);
    static AdLoadFailedData FailureOf(const platform::AdError& error);
    // A failure event (load_failed, show_failed) for a unit, carrying the error's message.
    AdEventData ErrorEvent(const std::string& action, const std::string& unit,
                           const std::optional<std::string>& source, const platform::AdError& error) const;
    // The retry number, error and response of a failed full-screen load, each on its own line.
    void LogLoadFailure(const std::string& label, int retry, const platform::AdError& error) const;
    static std::optional<std::string> SourceOf(const FullScreenPtr& ad, const std::optional<std::string>& known);
    // A null ad counts as not showable, so callers need no check of their own.
    static bool CanShow(const FullScreenPtr& ad) { return ad && ad->CanShowAd(); }
    static void RunOnce(Action& action);
    static void RunOnce(TextAction& action, const std::string& network);

    // Start-up.
    void ReadIds(const std::vector<PlatformSettings>& platformSettings);
    void ApplyChildDirection();
    void LoadKinds(bool manual);

    // Loads and results.
    void LoadFullScreen(platform::FullScreenAd::Kind kind, const std::string& id, const platform::AdRequest& request);
    void OnFullScreenLoaded(platform::FullScreenAd::Kind kind, FullScreenPtr ad);
    void OnFullScreenFailed(platform::FullScreenAd::Kind kind, const platform::AdError& error);
    // What tells the full-screen kinds apart: their fields, reports and log lines.
    struct Kind;
    // The entries are static and live until the program ends, so the reference can be kept.
    static const Kind& KindOf(platform::FullScreenAd::Kind sdkKind);
    void Loaded(const Kind& kind, FullScreenPtr ad);
    void Failed(const Kind& kind, const platform::AdError& error);
    // Handlers belong to one ad object, so each newly loaded ad has to be attached again.
    void AttachInterstitial(platform::FullScreenAd& ad);
    void AttachRewarded(platform::FullScreenAd& ad);
    void AttachAppOpen(platform::FullScreenAd& ad);

    // SDK events.
    void AppOpenClosed();
    void AppOpenShowFailed(const platform::AdError& error);
    void InterstitialShowFailed(const platform::AdError& error);
    void RewardedShowFailed(const platform::AdError& error);
    void RunInterstitialClosers();
    void HandlePaid(SupportedAdTypes adType, const platform::AdValue& value);
    AdPaidData PaidRecord(const platform::AdValue& value, const std::string& unit,
                          const std::optional<std::string>& source) const;

    // Per-frame step.
    void ScheduleReloads();
    void TakeFlags();
    void RewardedClosedStep();
    void RewardedOpenedStep();
    void RewardEarnedStep();
    void InterstitialOpenedStep();
    void InterstitialClosedStep();
    void BannerLoadedStep();
    void BannerShownStep();
    void ReleaseLocks();

    // Banner.
    void LoadBanner(BannerPosition position, BannerType bannerType);
    // Leaves the pointer in place. Callers must reset it, replace it or set forceReload, or
    // ShowBanner would use a destroyed view.
    void DestroyBannerView();
    void BannerLoadFailed(const platform::AdError& error);
    void BannerClicked();
    void AnswerBanner(bool shown);

    // Native.
    void NativeLoaded(std::shared_ptr<platform::NativeAd> ad);
    void NativeFailed(const platform::AdError& error);
    void NativeOpening();
    bool RegisterPart(NativeAdComponentType type, engine::GameObject& obj);

    // Consent.
    void ConsentProbeSucceeded();
    void LoadConsentForm();
    void ShowConsentForm();
    // Pass false for restoreTime on a path that did not stop time, or a pause set by the game
    // itself would be lifted.
    void EndConsentFlow(const platform::FormError* error, bool restoreTime = true);
};

}  // namespace NqToolKit
