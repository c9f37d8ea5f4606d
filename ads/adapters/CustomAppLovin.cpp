/*
 * Drives the ads of AppLovin MAX: start-up, loads with retries, shows, banner, revenue and reports
 * to the front. The three full-screen kinds share one set of methods, and a Kind record tells
 * these which fields, handlers and log lines to use. InitializeAds starts the SDK, InitComplete
 * attaches the event handlers and makes the first loads, and from then on each event leads back
 * into a method here that reports it and, after a close or failure, loads the next ad. Update and
 * OnApplicationFocus restart loads that were put off or ran out of retries.
 */
#include "ads/adapters/CustomAppLovin.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <utility>

#include "ads/front/Advertisements.h"
#include "ads/front/ScreenWriter.h"
#include "ads/settings/DeviceUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "platform/applovin/AppLovinSdk.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace NqToolKit {

using platform::AppLovinAdKind;

// What differs between the three full-screen kinds.
struct CustomAppLovin::Kind {
    AppLovinAdKind sdkKind;
    SupportedAdTypes adType;
    // Pointers to members, not values: a shared method reads this->*kind.id, so it sees the
    // adapter's current value and can write to the field as well.
    std::string CustomAppLovin::*id;
    std::string CustomAppLovin::*source;
    int CustomAppLovin::*retry;
    float CustomAppLovin::*reloadTime;
    // Set by Load when it is called offline; Update clears it and loads once the network is back.
    bool CustomAppLovin::*lock;
    bool Advertisements::*manualFlag;
    // Also the method that Retry passes to Invoke, so a delayed retry takes the same path as a
    // first load, offline check included.
    void (CustomAppLovin::*load)();
    // These two differ too much between kinds to be shared, as each runs its own caller actions.
    void (CustomAppLovin::*hidden)();
    void (CustomAppLovin::*displayFailed)(const Info&, const Error&);
    // Methods of the front that receive this kind's events. Show, close and display-failure
    // handlers are not here; the methods for those steps pass them in.
    Handler callLoad, request, loaded, loadFailed, open, clicked, paid;
    const char* loadLine;  // "" writes none
    const char* loadedLine;
    const char* loadFailedLine;
    bool loadFailedWithMessage;
    const char* retryNumberLine;
    const char* retryLine;
    const char* displayedLine;  // "" writes none
    const char* clickedLine;    // "" writes none
    bool paidLine;
};

namespace {

std::string Text(double value) {
    // The shortest form that reads back as the same double has at most 24 characters, so the
    // buffer is large enough. 0.0125 gives "0.0125".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The buffer has no terminating null, so the end pointer marks the length.
    return std::string(buffer, result.ptr);
}

// Runs a pending action once; it is cleared first, so an action that sets a new one keeps it. Guarded on
// its own: a failing caller action must not end the sequence it was called from.
template <typename F, typename... Args>
void RunOnce(F& action, Args&&... args) {
    if (!action) return;
    // A move alone need not leave the source empty, hence the explicit null on the next line.
    F taken = std::move(action);
    action = nullptr;
    engine::SafeCall("[AppLovin] a caller's action", [&] { taken(std::forward<Args>(args)...); });
}

}  // namespace

// Built on first use and kept until the program ends, so the pointers to it that event handlers
// capture stay valid. An empty line text is dropped by Debug, which is how this kind stays silent
// on load and display.
const CustomAppLovin::Kind& CustomAppLovin::AppOpenKind() {
    static const Kind kind{.sdkKind = AppLovinAdKind::AppOpen,
                           .adType = SupportedAdTypes::AppOpen,
                           .id = &CustomAppLovin::appOpenId,
                           .source = &CustomAppLovin::adSourceNameAppOpen,
                           .retry = &CustomAppLovin::retryNumberAppOpen,
                           .reloadTime = &CustomAppLovin::reloadTimeOfAppOpen,
                           .lock = &CustomAppLovin::isLockReloadAppOpen,
                           .manualFlag = &Advertisements::appOpenLoadManual,
                           .load = &CustomAppLovin::LoadAppOpenAd,
                           .hidden = &CustomAppLovin::OnAppOpenHidden,
                           .displayFailed = &CustomAppLovin::OnAppOpenDisplayFailed,
                           .callLoad = &Advertisements::HandleAppOpenCallLoad,
                           .request = &Advertisements::HandleAppOpenRequest,
                           .loaded = &Advertisements::HandleAppOpenLoaded,
                           .loadFailed = &Advertisements::HandleAppOpenLoadFailed,
                           .open = &Advertisements::HandleAppOpenOpen,
                           .clicked = &Advertisements::HandleAppOpenClicked,
                           .paid = &Advertisements::HandleAppOpenPaid,
                           .loadLine = "",
                           .loadedLine = " app open was successfully loaded",
                           .loadFailedLine = " App Open failed to load ",
                           .loadFailedWithMessage = true,
                           .retryNumberLine = "MAX App Open Load Failed, Retry Number [",
                           .retryLine = "MAX RETRY App Open ",
                           .displayedLine = "",
                           .clickedLine = " app open clicked",
                           .paidLine = false};
    return kind;
}

// Unlike the other two kinds, a failed load is logged without the SDK's message, and a click is
// reported but not logged.
const CustomAppLovin::Kind& CustomAppLovin::InterstitialKind() {
    static const Kind kind{.sdkKind = AppLovinAdKind::Interstitial,
                           .adType = SupportedAdTypes::Interstitial,
                           .id = &CustomAppLovin::interstitialId,
                           .source = &CustomAppLovin::adSourceNameInterstitial,
                           .retry = &CustomAppLovin::retryNumberInterstitial,
                           .reloadTime = &CustomAppLovin::reloadTimeOfInterstitial,
                           .lock = &CustomAppLovin::isLockReloadInter,
                           .manualFlag = &Advertisements::interLoadManual,
                           .load = &CustomAppLovin::LoadInterstitial,
                           .hidden = &CustomAppLovin::OnInterstitialHidden,
                           .displayFailed = &CustomAppLovin::OnInterstitialDisplayFailed,
                           .callLoad = &Advertisements::HandleInterstitialCallLoad,
                           .request = &Advertisements::HandleInterstitialRequest,
                           .loaded = &Advertisements::HandleInterstitialLoaded,
                           .loadFailed = &Advertisements::HandleInterstitialLoadFailed,
                           .open = &Advertisements::HandleInterstitialOpen,
                           .clicked = &Advertisements::HandleInterstitialClicked,
                           .paid = &Advertisements::HandleInterstitialPaid,
                           .loadLine = " Load Interstitial",
                           .loadedLine = " interstitial ad was loaded",
                           .loadFailedLine = " interstitial ad failed to load: ",
                           .loadFailedWithMessage = false,
                           .retryNumberLine = "MAX Interstitial Load Failed, Retry Number [",
                           .retryLine = "MAX RETRY Interstitial ",
                           .displayedLine = " interstitial ad was Show",
                           .clickedLine = "",
                           .paidLine = true};
    return kind;
}

const CustomAppLovin::Kind& CustomAppLovin::RewardedKind() {
    static const Kind kind{.sdkKind = AppLovinAdKind::Rewarded,
                           .adType = SupportedAdTypes::Rewarded,
                           .id = &CustomAppLovin::rewardedVideoId,
                           .source = &CustomAppLovin::adSourceNameRewarded,
                           .retry = &CustomAppLovin::retryNumberRewarded,
                           .reloadTime = &CustomAppLovin::reloadTimeOfRewardVideo,
                           .lock = &CustomAppLovin::isLockReloadReward,
                           .manualFlag = &Advertisements::rewardLoadManual,
                           .load = &CustomAppLovin::LoadRewardedVideo,
                           .hidden = &CustomAppLovin::OnRewardedHidden,
                           .displayFailed = &CustomAppLovin::OnRewardedDisplayFailed,
                           .callLoad = &Advertisements::HandleRewardedCallLoad,
                           .request = &Advertisements::HandleRewardedRequest,
                           .loaded = &Advertisements::HandleRewardedLoaded,
                           .loadFailed = &Advertisements::HandleRewardedLoadFailed,
                           .open = &Advertisements::HandleRewardedOpen,
                           .clicked = &Advertisements::HandleRewardedClicked,
                           .paid = &Advertisements::HandleRewardedPaid,
                           .loadLine = " Load Rewarded Video",
                           .loadedLine = " rewarded video was successfully loaded",
                           .loadFailedLine = " rewarded video failed to load ",
                           .loadFailedWithMessage = true,
                           .retryNumberLine = "MAX Rewarded Video Load Failed, Retry Number [",
                           .retryLine = "MAX RETRY Reward Video ",
                           .displayedLine = " rewarded video displayed",
                           .clickedLine = " rewarded video clicked",
                           .paidLine = true};
    return kind;
}

// The order of the per-frame lock release and of the focus reload.
const std::array<const CustomAppLovin::Kind*, 3>& CustomAppLovin::FullScreenKinds() {
    static const std::array<const Kind*, 3> kinds{&InterstitialKind(), &RewardedKind(), &AppOpenKind()};
    return kinds;
}

// ---------------------------------------------------------------- start-up

void CustomAppLovin::InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                                   const std::vector<PlatformSettings>& platformSettings) {
    // Consent, debug and retry settings are taken over on each call, before the check that ends a
    // repeated start.
    this->consent = consent;
    this->ccpaConsent = ccpaConsent;
    const Advertisements& front = Front();
    debug = front.debug;
    maxRetryCount = front.maxRetryLoadAd;
    waitAdditionRetryLoadAd = front.waitAdditionRetryLoadAd;
    if (initialized) return;
    platform::IAppLovinSdk& sdk = Sdk();
    // Switched on before the SDK starts, so its start-up is logged as well.
    if (debug) sdk.SetVerboseLogging(true);
    const auto row = std::find_if(platformSettings.begin(), platformSettings.end(),
                                  [](const PlatformSettings& r) { return r.platform == SupportedPlatforms::Android; });
    std::string sdkKey;
    if (row != platformSettings.end()) {
        directedForChildren = row->directedForChildren;
        bannerId = row->idBanner.id;
        interstitialId = row->idInterstitial.id;
        rewardedVideoId = row->idRewarded.id;
        appOpenId = row->idAppOpen.id;
        mrecId = row->idMrec.id;
        // The SDK key comes from the row's app id and stays empty without a row.
        sdkKey = row->appId.id;
    } else {
        engine::Log::Error("[AppLovin] The ad settings hold no Android row; no ad unit is used");
    }
    engine::WeakRef<CustomAppLovin> self(this);
    // Subscribed before Initialize, so the completion event cannot be missed.
    sdk.OnInitialized().Add([self](const platform::AppLovinSdkConfiguration& configuration) {
        if (CustomAppLovin* adapter = self.Get()) adapter->InitComplete(configuration);
    });
    const NqRemoteConfig* remote = NqFirebase::RemoteConfig();
    // Remote ids are laid over the settings even when no Android row was found, so they can then
    // be the sole source of unit ids.
    if (remote != nullptr && remote->ApplovinKey) {
        const AdKey& key = *remote->ApplovinKey;
        const auto use = [](const std::optional<std::string>& remoteId, std::string& id) {
            // A missing or empty remote id leaves the local one in force.
            if (remoteId && !remoteId->empty()) id = *remoteId;
        };
        use(key.interstitial_id, interstitialId);
        use(key.banner_id, bannerId);
        use(key.rewarded_id, rewardedVideoId);
        use(key.app_open_id, appOpenId);
        use(key.mrec_id, mrecId);
    }
    sdk.SetTestDeviceAdvertisingIds({GetDeviceID(front.enableTestAllDevices)});
    // The key and the test devices must be in place when Initialize runs.
    sdk.SetSdkKey(sdkKey);
    sdk.Initialize();
    if (front.enableAppLovinMediationsDebug) sdk.SetCreativeDebuggerEnabled(true);
    Debug(" Start Initialization");
    Debug("Applovin Banner ID: " + bannerId);
    Debug("Applovin Rewarded Video ID: " + rewardedVideoId);
    Debug("Applovin App Open ID: " + appOpenId);
    initialized = true;
}

void CustomAppLovin::InitComplete(const platform::AppLovinSdkConfiguration& /*configuration*/) {
    Advertisements& front = Front();
    Debug(" Init Complete");
    platform::IAppLovinSdk& sdk = Sdk();
    if (debug && front.enableAppLovinMediationsDebug) sdk.ShowMediationDebugger();
    // Unset counts as consent.
    sdk.SetHasUserConsent(consent != UserConsent::Deny);
    sdk.SetIsAgeRestrictedUser(directedForChildren);
    // Here too an unset choice counts as consent: only Deny turns on do-not-sell.
    sdk.SetDoNotSell(ccpaConsent == UserConsent::Deny);
    // Keeps a repeated completion event from adding a second subscription.
    if (!manualSubscribed_) {
        manualSubscribed_ = true;
        engine::WeakRef<CustomAppLovin> self(this);
        front.ActionLoadAdManual.Add([self] {
            if (CustomAppLovin* adapter = self.Get()) adapter->ActionLoadAdsManual();
        });
    }
    const bool automatic = front.loadAdsType == LoadAdsType::Automatic;
    for (const Kind* kind : {&AppOpenKind(), &InterstitialKind(), &RewardedKind()}) {
        // A kind is loaded now if it has a unit id and is not held back. In manual mode with
        // interLoadManual set, the interstitial waits for ActionLoadAdsManual; in automatic mode
        // the flag is ignored.
        if (!(this->*kind->id).empty() && (automatic || !(front.*kind->manualFlag))) AttachAndLoad(*kind);
    }
    // The medium rectangle has no handlers and loads nothing.
    AttachBanner();
}

void CustomAppLovin::ActionLoadAdsManual() {
    if (isCallActionLoadAds) return;
    // Set before the mode is checked, so the first signal uses up the single manual pass whatever
    // the mode.
    isCallActionLoadAds = true;
    const Advertisements& front = Front();
    if (front.loadAdsType != LoadAdsType::Manual) return;
    // The medium rectangle is loaded in this pass and not in InitComplete.
    if (!mrecId.empty() && front.mrecLoadManual) LoadMRec();
    for (const Kind* kind : {&AppOpenKind(), &InterstitialKind(), &RewardedKind()}) {
        // Complements the test in InitComplete: these kinds were skipped there, so their handlers
        // are attached now.
        if (!(this->*kind->id).empty() && front.*kind->manualFlag) AttachAndLoad(*kind);
    }
}

std::string CustomAppLovin::GetDeviceID(bool enableTestAllDevice) {
    return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : std::string();
}

void CustomAppLovin::UpdateConsent(UserConsent consent, UserConsent ccpaConsent) {
    platform::IAppLovinSdk& sdk = Sdk();
    // Same mapping as in InitComplete: only Deny withdraws consent or forbids the sale of data.
    sdk.SetHasUserConsent(consent != UserConsent::Deny);
    sdk.SetDoNotSell(ccpaConsent == UserConsent::Deny);
}

void CustomAppLovin::ShowBuiltInConsentWindow(Action /*consentPopupClosed*/) {
    // No window opens and consentPopupClosed is not run, so a caller must not wait for it.
    Debug(std::string("ShowBuiltInConsentWindow Not supported on ") + NETWORK);
}

// ---------------------------------------------------------------- callbacks

namespace {

// A callback of the SDK that reaches the adapter while it lives.
template <typename... Args, typename F>
auto While(engine::WeakRef<CustomAppLovin> self, F call) {
    // The argument types are named by the caller, since they cannot be deduced from the lambda. An
    // event that arrives after the adapter is gone is dropped.
    return [self, call](Args... args) {
        if (CustomAppLovin* adapter = self.Get()) call(*adapter, args...);
    };
}

using Unit = const std::string&;

}  // namespace

void CustomAppLovin::AttachAndLoad(const Kind& kind) {
    // Handlers come first, or the result of this very load could go unheard.
    AttachFullScreen(kind);
    (this->*kind.load)();
}

void CustomAppLovin::AttachFullScreen(const Kind& kind) {
    // Sets the mark and returns its old value in one step. Handlers are added and not replaced, so
    // a second pass would report each event twice and start two retries for one failure.
    if (std::exchange(attached_[static_cast<std::size_t>(kind.sdkKind)], true)) return;
    platform::AppLovinAdEvents& events = Sdk().Events(kind.sdkKind);
    const engine::WeakRef<CustomAppLovin> self(this);
    // The handlers keep this pointer after the method returns. That holds because callers pass the
    // static records from the Kind methods, not temporaries.
    const Kind* k = &kind;
    events.Loaded.Add(While<Unit, const Info&>(self, [k](CustomAppLovin& a, Unit, const Info& info) { a.OnLoaded(*k, info); }));
    events.LoadFailed.Add(
        While<Unit, const Error&>(self, [k](CustomAppLovin& a, Unit, const Error& error) { a.OnLoadFailed(*k, error); }));
    // The events pass the ad unit as first argument; the handlers ignore it and use the adapter's
    // own id.
    events.Displayed.Add(While<Unit, const Info&>(self, [k](CustomAppLovin& a, Unit, const Info& info) {
        a.Debug(k->displayedLine);
        a.OnDisplayed(*k, info, k->open);
    }));
    events.DisplayFailed.Add(While<Unit, const Error&, const Info&>(
        self, [k](CustomAppLovin& a, Unit, const Error& error, const Info& info) { (a.*k->displayFailed)(info, error); }));
    // The kind's own method takes over here, as each kind has different caller actions to run
    // after a close.
    events.Hidden.Add(While<Unit, const Info&>(self, [k](CustomAppLovin& a, Unit, const Info&) { (a.*k->hidden)(); }));
    events.Clicked.Add(While<Unit, const Info&>(self, [k](CustomAppLovin& a, Unit, const Info&) {
        a.Debug(k->clickedLine);
        Report(k->clicked, a.Event(a.*k->id, a.*k->source, "clicked"));
    }));
    events.RevenuePaid.Add(While<Unit, const Info&>(self, [k](CustomAppLovin& a, Unit, const Info& info) { a.OnPaid(*k, info); }));
    // Only this kind grants a reward; its handler sets the flag that OnRewardedHidden reads.
    if (kind.sdkKind == AppLovinAdKind::Rewarded) {
        events.RewardReceived.Add(While<Unit, const Info&>(self, [](CustomAppLovin& a, Unit, const Info&) { a.OnRewardReceived(); }));
    }
}

void CustomAppLovin::AttachBanner() {
    // InitComplete calls this on each completion event, and the mark keeps the handlers single.
    if (std::exchange(attached_[static_cast<std::size_t>(AppLovinAdKind::Banner)], true)) return;
    platform::AppLovinAdEvents& events = Sdk().Events(AppLovinAdKind::Banner);
    const engine::WeakRef<CustomAppLovin> self(this);
    events.Loaded.Add(While<Unit, const Info&>(self, [](CustomAppLovin& a, Unit, const Info& info) { a.OnBannerLoaded(info); }));
    events.LoadFailed.Add(
        While<Unit, const Error&>(self, [](CustomAppLovin& a, Unit, const Error& error) { a.OnBannerLoadFailed(error); }));
    events.Clicked.Add(While<Unit, const Info&>(self, [](CustomAppLovin& a, Unit, const Info&) { a.OnBannerClicked(); }));
    events.RevenuePaid.Add(While<Unit, const Info&>(self, [](CustomAppLovin& a, Unit, const Info& info) { a.OnBannerPaid(info); }));
}

// ---------------------------------------------------------------- loading and retry

void CustomAppLovin::LoadAppOpenAd() { Load(AppOpenKind()); }
void CustomAppLovin::LoadInterstitial() { Load(InterstitialKind()); }
void CustomAppLovin::LoadRewardedVideo() { Load(RewardedKind()); }

void CustomAppLovin::Load(const Kind& kind) {
    const std::string& id = this->*kind.id;
    if (id.empty()) return;
    if (!Online()) {
        // Offline, the load becomes a wish for later: Update carries it out, with the full number
        // of retries ahead of it.
        this->*kind.retry = 0;
        this->*kind.lock = true;
        return;
    }
    // This event and the request event go out before LoadAd, so they precede anything reported
    // about the result.
    Report(kind.callLoad, Event(id, this->*kind.source, "call_load"));
    Debug(kind.loadLine);
    Report(kind.request, Event(id, this->*kind.source, "request"));
    Sdk().LoadAd(kind.sdkKind, id);
}

bool CustomAppLovin::IsAvailable(const Kind& kind) {
    const std::string& id = this->*kind.id;
    // Without a unit id the answer is no and the SDK is not asked.
    return !id.empty() && Sdk().IsAdReady(kind.sdkKind, id);
}

bool CustomAppLovin::IsAppOpenAvailable() { return IsAvailable(AppOpenKind()); }
bool CustomAppLovin::IsInterstitialAvailable() { return IsAvailable(InterstitialKind()); }
bool CustomAppLovin::IsRewardVideoAvailable() { return IsAvailable(RewardedKind()); }

void CustomAppLovin::OnLoaded(const Kind& kind, const Info& info) {
    Debug(kind.loadedLine);
    // A success ends the series of failures, so the next failure starts at the shortest delay
    // again.
    this->*kind.retry = 0;
    // Stored before the event is built, so the loaded event already names the network that filled
    // this request.
    this->*kind.source = info.networkName;
    Report(kind.loaded, Event(this->*kind.id, this->*kind.source, "loaded"));
}

void CustomAppLovin::OnLoadFailed(const Kind& kind, const Error& error) {
    std::string line = kind.loadFailedLine + platform::NameOf(error.code);
    if (kind.loadFailedWithMessage) line += " " + error.message;
    Debug(line);
    // Written before Retry raises the count, so the first failure of a series shows 0 here and 1
    // in the retry line.
    Debug(kind.retryNumberLine + std::to_string(this->*kind.retry) + "]");
    AdEventData data = Event(this->*kind.id, this->*kind.source, "load_failed");
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    // A listener's fault must not end the retries.
    try {
        Report(kind.loadFailed, std::move(data));
    } catch (const std::exception& fault) {
        engine::Log::Error(std::string("[AppLovin] A load-failure listener failed: ") + fault.what());
    }
    // Outside the try block and after it, so the next attempt is scheduled whether or not the
    // listener threw.
    Retry(kind);
}

void CustomAppLovin::Retry(const Kind& kind) {
    int& count = this->*kind.retry;
    // With a limit of 3 the count runs 1, 2, 3 and the fourth failure schedules nothing. The count
    // then stays at the limit, which is the state OnApplicationFocus looks for.
    if (count >= maxRetryCount) return;
    ++count;
    Debug(kind.retryLine + std::to_string(count));
    // The wait doubles with each failure. As the count is raised first, the first retry waits 2
    // base periods, the second 4 and the third 8, plus the fixed addition. The cap on the exponent
    // keeps the wait from growing further.
    const float delay =
        waitAdditionRetryLoadAd + RETRY_BASE_SECONDS * std::pow(2.0f, static_cast<float>(std::min(RETRY_MAX_EXPONENT, count)));
    this->*kind.reloadTime = delay;
    Invoke(kind.load, delay);
}

void CustomAppLovin::Update() {
    if (!Online()) {
        // Failures before a loss of network are forgotten, so each kind has its full number of
        // retries afterwards. The locks are left set for the first update online.
        for (const Kind* kind : FullScreenKinds()) this->*kind->retry = 0;
        return;
    }
    for (const Kind* kind : FullScreenKinds()) {
        if (!(this->*kind->lock)) continue;
        // Cleared before the load, because Load sets it again if it finds the network gone.
        this->*kind->lock = false;
        // An ad may have become ready since the lock was set, in which case no load is needed.
        if (!IsAvailable(*kind)) (this->*kind->load)();
    }
}

void CustomAppLovin::OnApplicationFocus(bool focused) {
    if (!focused) return;
    for (const Kind* kind : FullScreenKinds()) {
        // Starts a load for a kind whose count is at the limit, where Retry schedules no more. A
        // lower count is left to the retries.
        if (!IsAvailable(*kind) && this->*kind->retry == maxRetryCount) (this->*kind->load)();
    }
}

// ---------------------------------------------------------------- full-screen shows

void CustomAppLovin::CallShow(const Kind& kind, float& stamp, Handler handler) {
    AdEventData data = Event(this->*kind.id, this->*kind.source, "call_show");
    data.AdDuration = 0;
    // One stamp per kind serves both measures. Here it usually holds the last close, so the
    // distance is the time without an ad: closed at 10.0 s and called at 25.5 s gives 15500.
    data.AdDistance = MsSince(stamp);
    Report(handler, std::move(data));
    // From now on the stamp marks the start of the show, which Closed needs for the duration.
    stamp = Now();
}

void CustomAppLovin::Closed(const Kind& kind, float& stamp, Handler handler) {
    AdEventData data = Event(this->*kind.id, this->*kind.source, "closed");
    // Time since the call to show: called at 25.5 s and closed at 40.5 s gives 15000.
    data.AdDuration = MsSince(stamp);
    data.AdDistance = 0;
    Report(handler, std::move(data));
    // Starts the gap that the next CallShow reports as distance.
    stamp = Now();
}

void CustomAppLovin::OnDisplayed(const Kind& kind, const Info& info, Handler handler) {
    // The network named at display replaces the one from the load, so later click, close and paid
    // events carry it.
    this->*kind.source = info.networkName;
    Report(handler, Event(this->*kind.id, this->*kind.source, "open"));
}

void CustomAppLovin::OnDisplayFailed(const Kind& kind, const Info& info, const Error& error, Handler handler) {
    // Covers just the report; the methods that call this reload the ad and, for interstitial and
    // app open, release the caller.
    this->*kind.source = info.networkName;
    AdEventData data = Event(this->*kind.id, this->*kind.source, "show_failed");
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    Report(handler, std::move(data));
}

void CustomAppLovin::ShowRewardVideo(BoolAction CompleteMethod) { ShowRewarded(std::move(CompleteMethod), ""); }

void CustomAppLovin::ShowRewardVideo(BoolAction CompleteMethod, const std::string& adsPlacement) {
    ShowRewarded(std::move(CompleteMethod), adsPlacement);
}

void CustomAppLovin::ShowRewarded(BoolAction CompleteMethod, const std::string& adsPlacement) {
    // Comes before the availability check, so a call that shows nothing is counted as well and
    // also moves the stamp.
    CallShow(RewardedKind(), timeShowRewarded, &Advertisements::HandleRewardedCallShow);
    // CompleteMethod is dropped without a call here; a caller that needs an answer has to check
    // IsRewardVideoAvailable first.
    if (!IsRewardVideoAvailable()) return;
    OnCompleteMethod = std::move(CompleteMethod);
    // Reset before each show, or a reward from an earlier video would count for one that was
    // closed early.
    rewardedVideoCompleted = false;
    Sdk().ShowAd(AppLovinAdKind::Rewarded, rewardedVideoId, adsPlacement);
}

void CustomAppLovin::OnRewardReceived() {
    Debug(" rewarded video was completed");
    // Only recorded here. The caller hears of it when the video is hidden.
    rewardedVideoCompleted = true;
    Report(&Advertisements::HandleRewardedRecieve, Event(rewardedVideoId, adSourceNameRewarded, "receive"));
}

void CustomAppLovin::OnRewardedHidden() {
    Debug(" rewarded video was closed");
    // Copied first, because an action run below may start another rewarded show, which resets the
    // flag. Both actions thus get the same answer.
    const bool earned = rewardedVideoCompleted;
    RunOnce(OnCompleteMethod, earned);
    RunOnce(OnCompleteMethodWithAdvertiser, earned, std::string(NETWORK));
    Closed(RewardedKind(), timeShowRewarded, &Advertisements::HandleRewardedClosed);
    // Last, after the closed event has been built with the source of the video just shown.
    LoadRewardedVideo();
}

void CustomAppLovin::OnRewardedDisplayFailed(const Info& info, const Error& error) {
    Debug(" rewarded video failed to display " + platform::NameOf(error.code) + " " + error.message);
    OnDisplayFailed(RewardedKind(), info, error, &Advertisements::HandleRewardShowFailed);
    // The failed ad is replaced at once, without the growing delay that Retry uses.
    LoadRewardedVideo();
}

void CustomAppLovin::ShowInterstitial(Action InterstitialClosed) { ShowInterstitialAt(std::move(InterstitialClosed), ""); }

void CustomAppLovin::ShowInterstitial(Action InterstitialClosed, const std::string& adsPlacement) {
    ShowInterstitialAt(std::move(InterstitialClosed), adsPlacement);
}

void CustomAppLovin::ShowInterstitialAt(Action InterstitialClosed, const std::string& adsPlacement) {
    // As with rewarded ads, the call is reported even when no ad can be shown.
    CallShow(InterstitialKind(), timeShowInterstitial, &Advertisements::HandleInterstitialCallShow);
    if (!IsInterstitialAvailable()) {
        // The picked ad can no longer show (after the loading wait): the caller goes on now.
        RunOnce(InterstitialClosed);
        return;
    }
    // Parked before ShowAd, so that a close or failure event finds it.
    OnInterstitialClosed = std::move(InterstitialClosed);
    Sdk().ShowAd(AppLovinAdKind::Interstitial, interstitialId, adsPlacement);
}

void CustomAppLovin::ShowInterstitial(TextAction InterstitialClosed) {
    if (!IsInterstitialAvailable()) {
        // The name tells the caller that no network served this show; after a real show it gets
        // NETWORK.
        RunOnce(InterstitialClosed, std::string(Advertisements::UNKNOWN_NETWORK));
        return;
    }
    OnInterstitialClosedWithAdvertiser = std::move(InterstitialClosed);
    Sdk().ShowAd(AppLovinAdKind::Interstitial, interstitialId, "");
}

void CustomAppLovin::RunInterstitialClosed() {
    // The two forms of ShowInterstitial fill different members, and an empty one is skipped, so
    // running both serves either form.
    RunOnce(OnInterstitialClosed);
    RunOnce(OnInterstitialClosedWithAdvertiser, std::string(NETWORK));
}

void CustomAppLovin::OnInterstitialHidden() {
    Debug(" interstitial ad was closed");
    // The closed event is sent before the caller's action, which may start another show and move
    // the stamp that the duration is measured from.
    Closed(InterstitialKind(), timeShowInterstitial, &Advertisements::HandleInterstitialClosed);
    RunInterstitialClosed();
    LoadInterstitial();
}

void CustomAppLovin::OnInterstitialDisplayFailed(const Info& info, const Error& error) {
    Debug(" interstitial ad failed to display: " + platform::NameOf(error.code));
    OnDisplayFailed(InterstitialKind(), info, error, &Advertisements::HandleInterstitialShowFailed);
    LoadInterstitial();
    // A display that fails must release the caller just like a close, or the game would keep
    // waiting for the action.
    RunInterstitialClosed();
}

void CustomAppLovin::ShowAppOpenAd() {
    // Checked before CallShow, so unlike the other two kinds an app-open call without an ad is
    // neither reported nor timed.
    if (!IsAppOpenAvailable()) return;
    CallShow(AppOpenKind(), timeShowAppOpen, &Advertisements::HandleAppOpenCallShow);
    Sdk().ShowAd(AppLovinAdKind::AppOpen, appOpenId, "");
}

void CustomAppLovin::ShowAppOpenAd(Action AppOpenAdClosed) {
    if (!IsAppOpenAvailable()) {
        // Runs at the next app-open close or display failure.
        OnAppOpenAdClosed = std::move(AppOpenAdClosed);
        return;
    }
    CallShow(AppOpenKind(), timeShowAppOpen, &Advertisements::HandleAppOpenCallShow);
    // Replaces an action parked by an earlier call that found no ad; that one is then not run.
    OnAppOpenAdClosed = std::move(AppOpenAdClosed);
    Sdk().ShowAd(AppLovinAdKind::AppOpen, appOpenId, "");
}

void CustomAppLovin::RunAppOpenClosed() { RunOnce(OnAppOpenAdClosed); }

void CustomAppLovin::OnAppOpenHidden() {
    Closed(AppOpenKind(), timeShowAppOpen, &Advertisements::HandleAppOpenClosed);
    // Also serves an action parked while no ad was available, even if this ad was shown through
    // the form without an action.
    RunAppOpenClosed();
    LoadAppOpenAd();
}

void CustomAppLovin::OnAppOpenDisplayFailed(const Info& info, const Error& error) {
    OnDisplayFailed(AppOpenKind(), info, error, &Advertisements::HandleAppOpenShowFailed);
    // The caller goes on after a failed display too, and before the new load is requested.
    RunAppOpenClosed();
    LoadAppOpenAd();
}

// ---------------------------------------------------------------- revenue

void CustomAppLovin::OnPaid(const Kind& kind, const Info& info) {
    if (kind.paidLine) {
        // The revenue goes through Text, so small amounts keep their digits; std::to_string would
        // cut them to six decimals.
        Debug(" revenue " + Text(info.revenue) + " countryCode " + Sdk().Configuration().countryCode +
              " networkName " + info.networkName + " adUnitIdentifier " + info.adUnitIdentifier + " placement " +
              info.placement);
    }
    ReportPaid(kind.adType, kind.paid, Event(this->*kind.id, this->*kind.source, "paid"), info);
}

void CustomAppLovin::ReportPaid(SupportedAdTypes adType, Handler handler, AdEventData data, const Info& info) {
    // The tracking event goes to the kind's handler first, then the fuller record goes to
    // HandlePaidEvent. Both carry the same amount.
    data.AdPaidValue = info.revenue;
    Report(handler, std::move(data));
    AdPaidData paid;
    // The SDK gives revenue in whole dollars, so DefaultValue equals Value here and just
    // MicroValue is scaled: 0.0125 becomes 12500.
    paid.DefaultValue = info.revenue;
    paid.Value = info.revenue;
    paid.MicroValue = info.revenue * 1000000.0;
    paid.CurrencyCode = "USD";
    paid.Precision = info.revenuePrecision;
    // Unit and network are taken from the paid event itself and not from the adapter's fields.
    paid.AdUnit = info.adUnitIdentifier;
    paid.Mediation = info.networkName;
    Front().HandlePaidEvent(SupportedAdvertisers::AppLovin, adType, paid);
}

// ---------------------------------------------------------------- banner

void CustomAppLovin::ShowBanner(BoolAction displayResult) {
    // Stored before the load, since the banner events answer through this member.
    DisplayResult = std::move(displayResult);
    bannerUsed = true;
    const Advertisements& front = Front();
    // Creates the banner on the first successful call; on later calls it only reports the load.
    LoadBanner(front.adsBannerPosition, front.adsBannerType);
    if (!isCalledCreateBanner) {
        // No banner will ever answer (no ad unit, or offline before the first one): the front moves on.
        AnswerBanner(false);
        return;
    }
    // The answer is still open at this point: OnBannerLoaded or OnBannerLoadFailed gives it.
    Sdk().ShowBanner(bannerId);
}

void CustomAppLovin::LoadBanner(BannerPosition position, BannerType bannerType) {
    if (bannerId.empty() || !Online()) return;
    Report(&Advertisements::HandleBannerCallLoad, BannerEvent("load", position));
    // The SDK keeps one banner per unit, so creation and its settings run once. Position and type
    // therefore matter in the call that creates it.
    if (isCalledCreateBanner) return;
    isCalledCreateBanner = true;
    platform::IAppLovinSdk& sdk = Sdk();
    sdk.CreateBanner(bannerId, position == BannerPosition::Top ? platform::AppLovinBannerPosition::TopCenter
                                                               : platform::AppLovinBannerPosition::BottomCenter);
    // A standard banner has adaptive sizing switched off and a fixed width, larger on tablets.
    // Other types keep the SDK's own sizing.
    if (bannerType == BannerType::Banner) {
        sdk.SetBannerExtraParameter(bannerId, "adaptive_banner", "false");
        sdk.SetBannerWidth(bannerId, sdk.IsTablet() ? STANDARD_BANNER_WIDTH_TABLET : STANDARD_BANNER_WIDTH);
    }
    sdk.SetBannerPlacement(bannerId, BANNER_PLACEMENT);
    // The request event belongs to the creation, while the call-load event above goes out on each
    // call.
    Report(&Advertisements::HandleBannerRequest, BannerEvent("create", position));
    // Opaque black fills the part of the banner area that the ad does not cover.
    sdk.SetBannerBackgroundColor(bannerId, engine::Color(0, 0, 0, 1));
}

void CustomAppLovin::HideBanner() {
    // Without a unit id no banner was created, so there is nothing to ask the SDK for.
    if (bannerId.empty()) return;
    try {
        Sdk().HideBanner(bannerId);
    } catch (const std::exception&) {
        // The banner may not exist yet; nothing to hide.
    }
}

void CustomAppLovin::DestroyBanner() {
    try {
        Sdk().DestroyBanner(bannerId);
    } catch (const std::exception&) {
        // Nothing to destroy.
    }
}

// The pending action is used up by the first answer, so later refreshes of the banner find none
// and do not call the front again.
void CustomAppLovin::AnswerBanner(bool displayed) { RunOnce(DisplayResult, displayed); }

void CustomAppLovin::OnBannerLoaded(const Info& info) {
    Debug(" banner ad loaded");
    Debug(" banner ad shown");
    AnswerBanner(true);
    // Set before the event is built, which reads the source name from this field.
    adSourceNameBanner = info.networkName;
    Report(&Advertisements::HandleBannerLoaded, BannerEvent("loaded", Front().adsBannerPosition));
}

void CustomAppLovin::OnBannerLoadFailed(const Error& error) {
    Debug(" banner ad failed to load " + platform::NameOf(error.code) + " " + error.message);
    // The waiting caller is told first. No retry is scheduled here, unlike for the full-screen
    // kinds.
    AnswerBanner(false);
    AdEventData data = BannerEvent("load_failed", Front().adsBannerPosition);
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    Report(&Advertisements::HandleBannerLoadFailed, std::move(data));
}

void CustomAppLovin::OnBannerClicked() {
    Debug(" banner ad clicked");
    // Read once, so that both events name the same position. A click also stands for the opening,
    // since no display or open event is attached for banners.
    const BannerPosition position = Front().adsBannerPosition;
    Report(&Advertisements::HandleBannerClicked, BannerEvent("clicked", position));
    Report(&Advertisements::HandleBannerOpen, BannerEvent("opened", position));
}

void CustomAppLovin::OnBannerPaid(const Info& info) {
    Debug(" banner ad revenue paid");
    ReportPaid(SupportedAdTypes::Banner, &Advertisements::HandleBannerPaid,
               BannerEvent("paid", Front().adsBannerPosition), info);
}

// ---------------------------------------------------------------- reporting

AdEventData CustomAppLovin::Event(const std::string& unit, const std::string& source, const char* action) const {
    // The common part of each event; callers add duration, distance, error message, amount or
    // placement where the step has them.
    AdEventData data;
    data.AdPlatForm = NETWORK;
    data.AdUnitName = unit;
    data.AdSource = source;
    data.AdAction = action;
    return data;
}

AdEventData CustomAppLovin::BannerEvent(const char* action, BannerPosition position) const {
    // The placement is the banner's place on the screen, so a caller passes the position that
    // holds at the time of the event.
    AdEventData data = Event(bannerId, adSourceNameBanner, action);
    data.AdPlacement = NameOf(position);
    return data;
}

// Calls the front's method through the member pointer on the calling thread, so an exception from
// a listener reaches the caller. OnLoadFailed catches it for that reason.
void CustomAppLovin::Report(Handler handler, AdEventData data) { (Front().*handler)(data); }

void CustomAppLovin::Debug(std::string_view text) const {
    // The empty check lets a Kind use "" for no line, and it also guards the call to front()
    // below.
    if (!debug || text.empty()) return;
    std::string line(text);
    // A leading space asks for the prefix: on an object named Ads, " Init Complete" is written as
    // Ads, the type name in brackets, then the text. Other lines go out unchanged.
    if (line.front() == ' ') line = GetGameObject().Name() + " (" + TypeName() + ")" + line;
    engine::Log::Info(line);
    ScreenWriter::Write(line);
}

std::int64_t CustomAppLovin::MsSince(float stamp) {
    // A negative stamp stands for no earlier moment and gives 0 instead of a false time span.
    if (stamp < 0) return 0;
    // Seconds become whole milliseconds and the rest is cut off: 10.0 to 12.5 gives 2500.
    return static_cast<std::int64_t>((Now() - stamp) * 1000.0f);
}

// Real time since start-up, so the measures do not depend on the game's time scale.
float CustomAppLovin::Now() { return engine::Time::RealtimeSinceStartup(); }

Advertisements& CustomAppLovin::Front() { return Advertisements::Instance(); }

platform::IAppLovinSdk& CustomAppLovin::Sdk() { return platform::AppLovinSdk::Current(); }

bool CustomAppLovin::Online() { return NqCommon::Instance().IsInternetAvailability(); }

}  // namespace NqToolKit
