#include "ads/adapters/CustomAdmob.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <random>

#include "ads/front/Advertisements.h"
#include "ads/settings/DeviceUtility.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "platform/admob/ConsentInformation.h"
#include "platform/admob/MobileAds.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/EnumNames.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace NqToolKit {

namespace {

using Kind = platform::FullScreenAd::Kind;

std::string ConsentText(UserConsent value) { return value == UserConsent::Deny ? "1" : "0"; }

std::string Bool(bool value) { return value ? "True" : "False"; }

// A random GUID in its 36-character hyphenated lower-case form.
std::string NewGuid() {
    static std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        int value = digit(device);
        if (i == 12) value = 4;                    // version 4
        if (i == 16) value = 8 | (value & 3);      // variant 10xx
        text += hex[value];
    }
    return text;
}

}  // namespace

// ---------------------------------------------------------------- helpers

Advertisements& CustomAdmob::Front() { return Advertisements::Instance(); }
platform::IMobileAds& CustomAdmob::Sdk() { return platform::MobileAds::Current(); }
platform::IConsentInformation& CustomAdmob::Consent() { return platform::ConsentInformation::Current(); }
bool CustomAdmob::Online() { return NqCommon::Instance().IsInternetAvailability(); }

float CustomAdmob::Now() const { return engine::Time::RealtimeSinceStartup(); }

std::int64_t CustomAdmob::MsSince(float stamp) const {
    if (stamp < 0) return 0;
    return static_cast<std::int64_t>((Now() - stamp) * 1000.0f);
}

void CustomAdmob::Log(const std::string& line) const { engine::Log::Info(line); }

void CustomAdmob::DebugLog(const std::string& line) const {
    if (debug) engine::Log::Info(line);
}

std::string CustomAdmob::Text() const { return GetGameObject().Name() + " (CustomAdmob)"; }

AdEventData CustomAdmob::Make(const std::string& action, const std::string& unit) const {
    AdEventData data;
    data.AdPlatForm = NETWORK;
    data.AdAction = action;
    data.AdUnitName = unit;
    return data;
}

AdEventData CustomAdmob::Make(const std::string& action, const std::string& unit,
                              const std::optional<std::string>& source) const {
    AdEventData data = Make(action, unit);
    data.AdSource = source.value_or("");
    return data;
}

void CustomAdmob::Report(Handler handler, AdEventData data) { (Front().*handler)(data); }

void CustomAdmob::RunOnce(Action& action) {
    if (!action) return;
    const Action run = std::move(action);
    action = nullptr;
    run();
}

bool CustomAdmob::ScheduleRetry(int& count, float& reloadDelay, bool& reloadFlag, const std::string& logPrefix) {
    if (count >= maxRetryCount) return false;
    ++count;
    DebugLog(logPrefix + std::to_string(count));
    reloadDelay = waitAdditionRetryLoadAd + std::pow(2.0f, static_cast<float>(std::min(6, count)));
    reloadFlag = true;
    return true;
}

AdLoadFailedData CustomAdmob::FailureOf(const platform::AdError& error) {
    AdLoadFailedData data;
    data.ErrorDomain = error.domain;
    data.ErrorCode = std::to_string(error.code);
    data.ErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    data.ErrorResponse = error.response.ToString();
    return data;
}

std::optional<std::string> CustomAdmob::SourceOf(const FullScreenPtr& ad, const std::optional<std::string>& known) {
    // An ad already gone keeps the last known source.
    if (!ad) return known;
    const std::optional<platform::ResponseInfo> info = ad->GetResponseInfo();
    return info ? std::optional<std::string>(info->adSourceName) : known;
}

std::string CustomAdmob::GetDeviceID(bool enableTestAllDevice) {
    return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : "";
}

// ---------------------------------------------------------------- start-up

void CustomAdmob::InitializeAds(UserConsent consentValue, UserConsent ccpaValue,
                                const std::vector<PlatformSettings>& platformSettings) {
    const Advertisements& front = Front();
    debug = front.debug;
    maxRetryCount = front.maxRetryLoadAd;
    waitAdditionRetryLoadAd = front.waitAdditionRetryLoadAd;
    if (initialized) return;
    DebugLog("Admob Start Initialization");
    ReadIds(platformSettings);
    ApplyChildDirection();
    DebugLog("Admob Banner ID: " + bannerId);
    DebugLog("Admob Interstitial ID: " + interstitialId);
    DebugLog("Admob Rewarded Video ID: " + rewardedVideoId);
    DebugLog("Admob App Open ID: " + appOpenId);
    DebugLog("Admob Native Ad ID: " + nativeId);
    DebugLog("Admob Directed for children: " + Bool(directedForChildren));
    consent = ConsentText(consentValue);
    ccpaConsent = ConsentText(ccpaValue);
    engine::WeakRef<CustomAdmob> self(this);
    Sdk().Initialize([self](const platform::InitializationStatus& status) {
        if (CustomAdmob* adapter = self.Get()) adapter->InitComplete(status);
    });
    initialized = true;
}

void CustomAdmob::ReadIds(const std::vector<PlatformSettings>& platformSettings) {
    const auto row = std::find_if(platformSettings.begin(), platformSettings.end(),
                                  [](const PlatformSettings& r) { return r.platform == SupportedPlatforms::Android; });
    if (row == platformSettings.end()) {
        engine::Log::Error("[CustomAdmob] No Android settings row; the network serves no ad");
        return;
    }
    bannerId = row->idBanner.id;
    interstitialId = row->idInterstitial.id;
    rewardedVideoId = row->idRewarded.id;
    appOpenId = row->idAppOpen.id;
    nativeId = row->idNative.id;
    directedForChildren = row->directedForChildren;
    const NqRemoteConfig* remote = NqFirebase::RemoteConfig();
    if (remote == nullptr || !remote->AdmobKey) return;
    const AdKey& key = *remote->AdmobKey;
    const auto take = [](const std::optional<std::string>& remoteId, std::string& id) {
        if (remoteId && !remoteId->empty()) id = *remoteId;
    };
    take(key.interstitial_id, interstitialId);
    take(key.banner_id, bannerId);
    take(key.rewarded_id, rewardedVideoId);
    take(key.app_open_id, appOpenId);
    take(key.native_id, nativeId);
}

void CustomAdmob::ApplyChildDirection() {
    using Config = platform::RequestConfiguration;
    Config configuration;
    designedForFamilies = directedForChildren ? "true" : "false";
    if (directedForChildren) {
        configuration.maxAdContentRating = Config::ContentRating::G;
        configuration.tagForChildDirectedTreatment = Config::Tag::True;
        configuration.tagForUnderAgeOfConsent = Config::Tag::True;
    }
    configuration.testDeviceIds = {GetDeviceID(Front().enableTestAllDevices)};
    Sdk().SetRequestConfiguration(configuration);
    Sdk().SetPauseAppOnBackground(true);
    Sdk().SetRaiseEventsOnMainThread(true);
}

void CustomAdmob::InitComplete(const platform::InitializationStatus& status) {
    if (debug) {
        Log(Text() + " Init Complete: ");
        for (const auto& adapter : status.adapters) {
            Log(adapter.name + " " + platform::InitializationStatus::NameOf(adapter.state) + " " + adapter.description);
        }
    }
    engine::WeakRef<CustomAdmob> self(this);
    Front().ActionLoadAdManual.Add([self] {
        if (CustomAdmob* adapter = self.Get()) adapter->ActionLoadAdsManual();
    });
    LoadKinds(false);
}

void CustomAdmob::ActionLoadAdsManual() {
    if (isCallActionLoadAds) return;
    isCallActionLoadAds = true;
    LoadKinds(true);
}

// Automatic start-up loads take every kind not held back for the manual load; the manual load
// takes exactly those held back.
void CustomAdmob::LoadKinds(bool manual) {
    const Advertisements& front = Front();
    const bool manualMode = front.loadAdsType == LoadAdsType::Manual;
    const auto wanted = [&](const std::string& id, bool manualFlag) {
        if (id.empty()) return false;
        return manual ? (manualMode && manualFlag) : (!manualMode || !manualFlag);
    };
    if (wanted(nativeId, front.nativeLoadManual)) LoadNativeAd();
    if (wanted(appOpenId, front.appOpenLoadManual)) LoadAppOpenAd();
    if (wanted(interstitialId, front.interLoadManual)) LoadInterstitial();
    if (wanted(rewardedVideoId, front.rewardLoadManual)) LoadRewardedVideo();
}

void CustomAdmob::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
    consent = ConsentText(consentValue);
    ccpaConsent = ConsentText(ccpaValue);
    Log("Admob Update consent to " + NameOf(consentValue) + " and CCPA " + NameOf(ccpaValue));
}

// ---------------------------------------------------------------- loads

void CustomAdmob::LoadAppOpenAd() {
    if (appOpenId.empty()) return;
    if (!Online()) {
        isLockReloadAppOpen = true;
        return;
    }
    Report(&Advertisements::HandleAppOpenCallLoad, Make("call_load", appOpenId));
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    Report(&Advertisements::HandleAppOpenRequest, Make("request", appOpenId));
    LoadFullScreen(Kind::AppOpen, appOpenId, platform::AdRequest{});
}

void CustomAdmob::LoadInterstitial() {
    if (interstitialId.empty()) return;
    if (!Online()) {
        isLockReloadInter = true;
        return;
    }
    Report(&Advertisements::HandleInterstitialCallLoad, Make("call_load", interstitialId));
    DebugLog("Admob Start Loading Interstitial ID " + interstitialId);
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
    Report(&Advertisements::HandleInterstitialRequest, Make("request", interstitialId));
    LoadFullScreen(Kind::Interstitial, interstitialId, CreateRequest(SupportedAdTypes::Interstitial));
}

void CustomAdmob::LoadRewardedVideo() {
    if (rewardedVideoId.empty()) return;
    if (!Online()) {
        isLockReloadReward = true;
        return;
    }
    AdEventData callLoad = Make("call_load", rewardedVideoId);
    callLoad.AdDuration = 0;
    callLoad.AdDistance = 0;
    Report(&Advertisements::HandleRewardedCallLoad, callLoad);
    Log("=====> Load reward 2");
    DebugLog("Admob Start Loading Rewarded Video");
    if (rewardedVideo) rewardedVideo->Destroy();
    rewardedVideo.reset();
    Report(&Advertisements::HandleRewardedRequest, Make("request", rewardedVideoId));
    LoadFullScreen(Kind::Rewarded, rewardedVideoId, CreateRequest(SupportedAdTypes::Rewarded));
}

void CustomAdmob::LoadFullScreen(Kind kind, const std::string& id, const platform::AdRequest& request) {
    engine::WeakRef<CustomAdmob> self(this);
    Sdk().LoadFullScreen(kind, id, request, [self, kind](FullScreenPtr ad, const platform::AdError* error) {
        CustomAdmob* adapter = self.Get();
        if (adapter == nullptr) return;
        if (ad) {
            adapter->OnFullScreenLoaded(kind, std::move(ad));
            return;
        }
        // A result without an ad is a failure.
        const platform::AdError failure = error ? *error : platform::AdError{};
        adapter->OnFullScreenFailed(kind, failure);
    });
}

void CustomAdmob::OnFullScreenLoaded(Kind kind, FullScreenPtr ad) {
    switch (kind) {
        case Kind::Interstitial: InterstitialLoaded(std::move(ad)); break;
        case Kind::Rewarded: RewardedLoaded(std::move(ad)); break;
        case Kind::AppOpen: AppOpenLoaded(std::move(ad)); break;
    }
}

void CustomAdmob::OnFullScreenFailed(Kind kind, const platform::AdError& error) {
    switch (kind) {
        case Kind::Interstitial: InterstitialFailed(error); break;
        case Kind::Rewarded: RewardedFailed(error); break;
        case Kind::AppOpen: AppOpenFailed(error); break;
    }
}

void CustomAdmob::InterstitialLoaded(FullScreenPtr ad) {
    interstitial = std::move(ad);
    currentRetryInterstitial = 0;
    AttachInterstitial(*interstitial);
    adSourceNameInterstitial = SourceOf(interstitial, adSourceNameInterstitial);
    DebugLog("Admob Interstitial Loaded");
    Report(&Advertisements::HandleInterstitialLoaded, Make("loaded", interstitialId, adSourceNameInterstitial));
}

void CustomAdmob::InterstitialFailed(const platform::AdError& error) {
    Log("Load error string: " + error.ToString());
    DebugLog("Admob Interstitial Load Failed, Retry Number [" + std::to_string(currentRetryInterstitial) + "]");
    DebugLog("Admob Interstitial -> Load error string: " + error.ToString());
    DebugLog("Admob Interstitial -> Response info: " + error.response.ToString());
    interstitialErrorLoadFailed = FailureOf(error);
    AdEventData data = Make("load_failed", interstitialId, adSourceNameInterstitial);
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    Report(&Advertisements::HandleInterstitialLoadFailed, data);
    ScheduleRetry(currentRetryInterstitial, reloadTimeOfInterstitial, interstitialFailedToLoad,
                  "Admob RETRY Interstitial ");
}

void CustomAdmob::RewardedLoaded(FullScreenPtr ad) {
    rewardedVideo = std::move(ad);
    currentRetryRewardedVideo = 0;
    AttachRewarded(*rewardedVideo);
    adSourceNameRewarded = SourceOf(rewardedVideo, adSourceNameRewarded);
    DebugLog("Admob Rewarded Video Loaded.");
    Report(&Advertisements::HandleRewardedLoaded, Make("loaded", rewardedVideoId, adSourceNameRewarded));
}

void CustomAdmob::RewardedFailed(const platform::AdError& error) {
    DebugLog("Admob Rewarded Video Load Failed, Retry Number [" + std::to_string(currentRetryRewardedVideo) + "]");
    DebugLog("Admob Rewarded Video -> Load error string: " + error.ToString());
    DebugLog("Admob Rewarded Video -> Response info: " + error.response.ToString());
    rewardedErrorLoadFailed = FailureOf(error);
    ScheduleRetry(currentRetryRewardedVideo, reloadTimeOfRewardVideo, rewardedVideoFailedToLoad,
                  "Admob RETRY Reward Video ");
    AdEventData data = Make("load_failed", rewardedVideoId, adSourceNameRewarded);
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    Report(&Advertisements::HandleRewardedLoadFailed, data);
}

void CustomAdmob::AppOpenLoaded(FullScreenPtr ad) {
    appOpenAd = std::move(ad);
    currentRetryAppOpen = 0;
    AttachAppOpen(*appOpenAd);
    adSourceNameAppOpen = SourceOf(appOpenAd, adSourceNameAppOpen);
    appOpenExpireTime = localClock() + APPOPEN_TIMEOUT;
    DebugLog("App Open ad loaded. Please background the app and return.");
    Report(&Advertisements::HandleAppOpenLoaded, Make("loaded", appOpenId, adSourceNameAppOpen));
}

void CustomAdmob::AppOpenFailed(const platform::AdError& error) {
    DebugLog("App open ad failed to load with error: " + error.ToString());
    DebugLog("Admob App Open Load Failed, Retry Number [" + std::to_string(currentRetryAppOpen) + "]");
    AdEventData data = Make("load_failed", appOpenId, adSourceNameAppOpen);
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    Report(&Advertisements::HandleAppOpenLoadFailed, data);
    ScheduleRetry(currentRetryAppOpen, reloadTimeOfAppOpen, appOpenFailedToLoad, "Admob RETRY App Open ");
}

// ---------------------------------------------------------------- SDK events of the full-screen kinds

void CustomAdmob::AttachAppOpen(platform::FullScreenAd& ad) {
    engine::WeakRef<CustomAdmob> self(this);
    ad.OnPaid.Add([self](const platform::AdValue& value) {
        if (CustomAdmob* a = self.Get()) a->HandlePaid(SupportedAdTypes::AppOpen, value);
    });
    ad.OnOpened.Add([self] {
        if (CustomAdmob* a = self.Get())
            Report(&Advertisements::HandleAppOpenOpen, a->Make("open", a->appOpenId, a->adSourceNameAppOpen));
    });
    ad.OnClosed.Add([self] {
        if (CustomAdmob* a = self.Get()) a->AppOpenClosed();
    });
    ad.OnShowFailed.Add([self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->AppOpenShowFailed(error);
    });
    ad.OnClicked.Add([self] {
        if (CustomAdmob* a = self.Get())
            Report(&Advertisements::HandleAppOpenClicked, a->Make("clicked", a->appOpenId, a->adSourceNameAppOpen));
    });
}

void CustomAdmob::AttachInterstitial(platform::FullScreenAd& ad) {
    engine::WeakRef<CustomAdmob> self(this);
    ad.OnPaid.Add([self](const platform::AdValue& value) {
        if (CustomAdmob* a = self.Get()) a->HandlePaid(SupportedAdTypes::Interstitial, value);
    });
    ad.OnOpened.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isInterShowCallback = true;
    });
    ad.OnClosed.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isInterCloseCallback = true;
    });
    ad.OnShowFailed.Add([self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->InterstitialShowFailed(error);
    });
    ad.OnClicked.Add([self] {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        a->DebugLog("Admob InterstitialClicked");
        Report(&Advertisements::HandleInterstitialClicked,
               a->Make("clicked", a->interstitialId, a->adSourceNameInterstitial));
    });
}

void CustomAdmob::AttachRewarded(platform::FullScreenAd& ad) {
    engine::WeakRef<CustomAdmob> self(this);
    ad.OnPaid.Add([self](const platform::AdValue& value) {
        if (CustomAdmob* a = self.Get()) a->HandlePaid(SupportedAdTypes::Rewarded, value);
    });
    ad.OnOpened.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isRewardShowCallback = true;
    });
    ad.OnClosed.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isRewardCloseCallback = true;
    });
    ad.OnShowFailed.Add([self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->RewardedShowFailed(error);
    });
    ad.OnClicked.Add([self] {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        a->DebugLog("Admob OnAdClicked");
        Report(&Advertisements::HandleRewardedClicked, a->Make("clicked", a->rewardedVideoId, a->adSourceNameRewarded));
    });
}

void CustomAdmob::AppOpenClosed() {
    AdEventData data = Make("closed", appOpenId, SourceOf(appOpenAd, adSourceNameAppOpen));
    data.AdDuration = MsSince(timeShowAppOpen);
    data.AdDistance = 0;
    Report(&Advertisements::HandleAppOpenClosed, data);
    timeShowAppOpen = Now();
    LoadAppOpenAd();
    RunOnce(OnAppOpenAdClosed);
}

void CustomAdmob::AppOpenShowFailed(const platform::AdError& error) {
    const std::optional<std::string> source = SourceOf(appOpenAd, adSourceNameAppOpen);
    LoadAppOpenAd();
    RunOnce(OnAppOpenAdClosed);
    AdEventData data = Make("show_failed", appOpenId, source);
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    Report(&Advertisements::HandleAppOpenShowFailed, data);
}

void CustomAdmob::RunInterstitialClosers() {
    RunOnce(OnInterstitialClosed);
    if (OnInterstitialClosedWithAdvertiser) {
        const TextAction run = std::move(OnInterstitialClosedWithAdvertiser);
        OnInterstitialClosedWithAdvertiser = nullptr;
        run(NETWORK);
    }
}

void CustomAdmob::InterstitialShowFailed(const platform::AdError& error) {
    reloadTimeOfInterstitial = waitWaterfallLoadAd;
    interstitialFailedToLoad = true;
    try {
        RunInterstitialClosers();
        AdEventData data = Make("show_failed", interstitialId, SourceOf(interstitial, adSourceNameInterstitial));
        data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
        Report(&Advertisements::HandleInterstitialShowFailed, data);
    } catch (const std::exception&) {
        // The caller has gone on; a failing close action must not reach the network's callback.
    }
}

void CustomAdmob::RewardedShowFailed(const platform::AdError& error) {
    DebugLog("Admob OnAdFailedToShow " + error.message);
    reloadTimeOfRewardVideo = waitWaterfallLoadAd;
    rewardedVideoFailedToLoad = true;
    AdEventData data = Make("show_failed", rewardedVideoId, SourceOf(rewardedVideo, adSourceNameRewarded));
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    Report(&Advertisements::HandleRewardShowFailed, data);
}

// ---------------------------------------------------------------- shows

bool CustomAdmob::IsAppOpenAvailable() { return appOpenAd && localClock() < appOpenExpireTime; }

void CustomAdmob::ShowAppOpenAd() {
    if (!IsAppOpenAvailable()) return;
    AdEventData data = Make("call_show", appOpenId);
    data.AdDuration = 0;
    data.AdDistance = MsSince(timeShowAppOpen);
    Report(&Advertisements::HandleAppOpenCallShow, data);
    timeShowAppOpen = Now();
    appOpenAd->Show();
}

void CustomAdmob::ShowAppOpenAd(Action AppOpenAdClosed) {
    if (!IsAppOpenAvailable()) {
        OnAppOpenAdClosed = std::move(AppOpenAdClosed);
        return;
    }
    AdEventData data = Make("call_show", appOpenId);
    data.AdDuration = 0;
    data.AdDistance = MsSince(timeShowAppOpen);
    Report(&Advertisements::HandleAppOpenCallShow, data);
    timeShowAppOpen = Now();
    if (!CanShow(appOpenAd)) return;
    OnAppOpenAdClosed = std::move(AppOpenAdClosed);
    appOpenAd->Show();
}

bool CustomAdmob::IsRewardVideoAvailable() { return CanShow(rewardedVideo); }

void CustomAdmob::ShowRewardVideo(BoolAction CompleteMethod, const std::string& /*adsPlacement*/) {
    ShowRewardVideo(std::move(CompleteMethod));
}

void CustomAdmob::ShowRewardVideo(BoolAction CompleteMethod) {
    if (!CanShow(rewardedVideo)) return;
    AdEventData data = Make("call_show", rewardedVideoId);
    data.AdDuration = 0;
    data.AdDistance = MsSince(timeShowRewarded);
    Report(&Advertisements::HandleRewardedCallShow, data);
    timeShowRewarded = Now();
    OnCompleteMethod = std::move(CompleteMethod);
    engine::WeakRef<CustomAdmob> self(this);
    rewardedVideo->Show([self] {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        a->DebugLog(a->Text() + "Admob Handle RewardedVideoWatched");
        a->isRewardEarnCallback = true;
    });
}

bool CustomAdmob::IsInterstitialAvailable() { return CanShow(interstitial); }

void CustomAdmob::ShowInterstitial(Action InterstitialClosed, const std::string& /*adsPlacement*/) {
    ShowInterstitial(std::move(InterstitialClosed));
}

void CustomAdmob::ShowInterstitial(Action InterstitialClosed) {
    if (!CanShow(interstitial)) return;
    AdEventData data = Make("call_show", interstitialId);
    data.AdDuration = 0;
    data.AdDistance = MsSince(timeShowInterstitial);
    Report(&Advertisements::HandleInterstitialCallShow, data);
    OnInterstitialClosed = std::move(InterstitialClosed);
    timeShowInterstitial = Now();
    interstitial->Show();
}

void CustomAdmob::ShowInterstitial(TextAction InterstitialClosed) {
    if (!CanShow(interstitial)) return;
    OnInterstitialClosedWithAdvertiser = std::move(InterstitialClosed);
    interstitial->Show();
}

// ---------------------------------------------------------------- paid events

AdPaidData CustomAdmob::PaidRecord(const platform::AdValue& value, const std::string& unit,
                                   const std::optional<std::string>& source) const {
    AdPaidData record;
    const auto micros = static_cast<double>(value.valueMicros);
    record.DefaultValue = micros;
    record.Value = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    record.MicroValue = micros;
    record.CurrencyCode = value.currencyCode;
    record.Precision = platform::AdValue::NameOf(value.precision);
    record.AdUnit = unit;
    record.Mediation = source.value_or("");
    return record;
}

void CustomAdmob::HandlePaid(SupportedAdTypes adType, const platform::AdValue& value) {
    const std::string tail = "(currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros);
    const auto paidEvent = [&](const std::string& unit, const std::optional<std::string>& source) {
        AdEventData data = Make("paid", unit, source);
        data.AdPaidValue = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
        return data;
    };
    switch (adType) {
        case SupportedAdTypes::AppOpen: {
            Log("App open ad received a paid event. " + tail);
            appOpenPaidData = PaidRecord(value, appOpenId, adSourceNameAppOpen);
            if (!appOpenAd) {
                engine::Log::Error("App Open Ad Is Null");
            } else if (!appOpenAd->GetResponseInfo()) {
                engine::Log::Error("App Open Ad Get Response Info Is Null");
            }
            Report(&Advertisements::HandleAppOpenPaid, paidEvent(appOpenId, adSourceNameAppOpen));
            Front().HandlePaidEvent(SupportedAdvertisers::Admob, SupportedAdTypes::AppOpen, appOpenPaidData);
            return;
        }
        case SupportedAdTypes::Interstitial:
            Log("Interstitial received a paid event. " + tail);
            interstitialPaidData = PaidRecord(value, interstitialId, adSourceNameInterstitial);
            Front().HandlePaidEvent(SupportedAdvertisers::Admob, adType, interstitialPaidData);
            Report(&Advertisements::HandleInterstitialPaid, paidEvent(interstitialId, adSourceNameInterstitial));
            return;
        case SupportedAdTypes::Rewarded:
            Log("Rewarded received a paid event. " + tail);
            rewardedPaidData = PaidRecord(value, rewardedVideoId, adSourceNameRewarded);
            Front().HandlePaidEvent(SupportedAdvertisers::Admob, adType, rewardedPaidData);
            Report(&Advertisements::HandleRewardedPaid, paidEvent(rewardedVideoId, adSourceNameRewarded));
            return;
        case SupportedAdTypes::Banner:
            Log("Banner received a paid event. " + tail);
            bannerPaidData = PaidRecord(value, bannerId, adSourceNameBanner);
            Front().HandlePaidEvent(SupportedAdvertisers::Admob, adType, bannerPaidData);
            Report(&Advertisements::HandleBannerPaid, paidEvent(bannerId, adSourceNameBanner));
            return;
        default: return;
    }
}

// ---------------------------------------------------------------- per-frame step

void CustomAdmob::Update() {
    ScheduleReloads();
    TakeFlags();
    ReleaseLocks();
}

void CustomAdmob::ScheduleReloads() {
    if (interstitialFailedToLoad) {
        interstitialFailedToLoad = false;
        Invoke(&CustomAdmob::LoadInterstitial, reloadTimeOfInterstitial);
    }
    if (rewardedVideoFailedToLoad) {
        rewardedVideoFailedToLoad = false;
        Invoke(&CustomAdmob::LoadRewardedVideo, reloadTimeOfRewardVideo);
    }
    if (appOpenFailedToLoad) {
        appOpenFailedToLoad = false;
        Invoke(&CustomAdmob::LoadAppOpenAd, reloadTimeOfAppOpen);
    }
    if (nativeAdFailedToLoad) {
        nativeAdFailedToLoad = false;
        Invoke(&CustomAdmob::LoadNativeAd, reloadTimeOfNativeAd);
    }
}

void CustomAdmob::TakeFlags() {
    const auto take = [](bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    };
    if (take(isRewardCloseCallback)) RewardedClosedStep();
    if (take(isRewardShowCallback)) RewardedOpenedStep();
    if (take(isRewardEarnCallback)) RewardEarnedStep();
    if (take(isInterShowCallback)) InterstitialOpenedStep();
    if (take(isInterCloseCallback)) InterstitialClosedStep();
    if (take(isBannerLoadedCallback)) BannerLoadedStep();
    if (take(isBannerShowCallback)) BannerShownStep();
}

void CustomAdmob::RewardedClosedStep() {
    DebugLog("Admob OnAdClosed");
    AdEventData data = Make("closed", rewardedVideoId, SourceOf(rewardedVideo, adSourceNameRewarded));
    data.AdDuration = MsSince(timeShowRewarded);
    data.AdDistance = 0;
    Report(&Advertisements::HandleRewardedClosed, data);
    timeShowRewarded = Now();
    LoadRewardedVideo();
}

void CustomAdmob::RewardedOpenedStep() {
    DebugLog("Admob OnAdOpening ");
    Report(&Advertisements::HandleRewardedOpen,
           Make("open", rewardedVideoId, SourceOf(rewardedVideo, adSourceNameRewarded)));
}

void CustomAdmob::RewardEarnedStep() {
    Log("==> On Reward Ad Complete => ");
    DebugLog("Admob RewardedVideoWatched");
    if (OnCompleteMethod) {
        const BoolAction run = std::move(OnCompleteMethod);
        OnCompleteMethod = nullptr;
        run(true);
    }
    if (OnCompleteMethodWithAdvertiser) {
        const auto run = std::move(OnCompleteMethodWithAdvertiser);
        OnCompleteMethodWithAdvertiser = nullptr;
        run(true, NETWORK);
    }
    Report(&Advertisements::HandleRewardedRecieve,
           Make("receive", rewardedVideoId, SourceOf(rewardedVideo, adSourceNameRewarded)));
}

void CustomAdmob::InterstitialOpenedStep() {
    Report(&Advertisements::HandleInterstitialOpen,
           Make("open", interstitialId, SourceOf(interstitial, adSourceNameInterstitial)));
}

void CustomAdmob::InterstitialClosedStep() {
    try {
        DebugLog("Admob Reload Interstitial");
        RunInterstitialClosers();
        AdEventData data = Make("closed", interstitialId, SourceOf(interstitial, adSourceNameInterstitial));
        data.AdDuration = MsSince(timeShowInterstitial);
        data.AdDistance = 0;
        Report(&Advertisements::HandleInterstitialClosed, data);
        timeShowInterstitial = Now();
        LoadInterstitial();
    } catch (const std::exception&) {
        // A failing close action ends the sequence; the network's side goes on.
    }
}

void CustomAdmob::ReleaseLocks() {
    if (!Online()) {
        currentRetryInterstitial = currentRetryRewardedVideo = currentRetryAppOpen = currentRetryNativeAd = 0;
        return;
    }
    if (isLockReloadNatve) {
        isLockReloadNatve = false;
        if (!IsNativeAdAvailable()) LoadNativeAd();
    }
    if (isLockReloadInter) {
        isLockReloadInter = false;
        if (!CanShow(interstitial)) LoadInterstitial();
    }
    if (isLockReloadReward) {
        isLockReloadReward = false;
        if (!CanShow(rewardedVideo)) LoadRewardedVideo();
    }
    if (isLockReloadAppOpen) {
        isLockReloadAppOpen = false;
        if (!IsAppOpenAvailable()) LoadAppOpenAd();
    }
}

void CustomAdmob::OnApplicationFocus(bool focus) {
    if (!focus) return;
    if (!interstitialId.empty() && !CanShow(interstitial) && currentRetryInterstitial == maxRetryCount) {
        LoadInterstitial();
    }
    if (!rewardedVideoId.empty() && !CanShow(rewardedVideo) && currentRetryRewardedVideo == maxRetryCount) {
        LoadRewardedVideo();
    }
    if (!appOpenId.empty() && !IsAppOpenAvailable() && currentRetryAppOpen == maxRetryCount) LoadAppOpenAd();
}

// ---------------------------------------------------------------- request extras

platform::AdRequest CustomAdmob::CreateRequest(SupportedAdTypes adType) {
    platform::AdRequest request;
    request.AddExtra("npa", consent);
    request.AddExtra("is_designed_for_families", designedForFamilies);
    request.AddExtra("rdp", ccpaConsent);
    if (adType == SupportedAdTypes::Banner && isCallLoadCollapsibleBanner) {
        try {
            const Advertisements& front = Front();
            if (front.CanShowCollapsibleBanner()) {
                request.AddExtra("collapsible", front.adsBannerPosition == BannerPosition::Bottom ? "bottom" : "top");
                if (UUID.empty()) UUID = NewGuid();
                request.AddExtra("collapsible_request_id", UUID);
            }
        } catch (const std::exception&) {
            // The request goes out without the collapsible extras.
        }
    }
    isCallLoadCollapsibleBanner = false;
    return request;
}

// ---------------------------------------------------------------- banner

void CustomAdmob::ForceReloadBanner() {
    UUID.clear();
    forceReload = true;
    isCallLoadCollapsibleBanner = true;
}

void CustomAdmob::AnswerBanner(bool shown) {
    if (!DisplayResult) return;
    const BoolAction run = std::move(DisplayResult);
    DisplayResult = nullptr;
    run(shown);
}

void CustomAdmob::ShowBanner(BoolAction displayResult) {
    DisplayResult = std::move(displayResult);
    bannerLoaded = false;
    bannerUsed = true;
    if (!banner || forceReload) {
        LoadBanner(BannerPosition::Top, Front().adsBannerType);
        return;
    }
    DebugLog("Admob Show banner");
    bannerLoaded = true;
    banner->Show();
    AnswerBanner(true);
}

void CustomAdmob::DestroyBannerView() {
    if (!banner) return;
    banner->Destroy();
    DebugLog("Destroy Admob Banner");
}

void CustomAdmob::LoadBanner(BannerPosition /*position*/, BannerType bannerType) {
    if (bannerId.empty() || !Online()) return;
    DebugLog("Admob  Start Loading Banner");
    forceReload = false;
    DestroyBannerView();
    platform::AdSize size = platform::AdSize::Banner();
    if (bannerType == BannerType::SmartBanner) size = platform::AdSize::SmartBanner();
    if (bannerType == BannerType::Adaptive) size = platform::AdSize::AnchoredAdaptive(Sdk().ScreenWidthDp());
    const platform::AdPosition anchor =
        Front().adsBannerPosition == BannerPosition::Bottom ? platform::AdPosition::Bottom : platform::AdPosition::Top;
    banner = Sdk().CreateBanner(bannerId, size, anchor);
    if (const float height = banner->GetHeightInPixels(); height > 0) _bannerHeight = height;
    engine::WeakRef<CustomAdmob> self(this);
    banner->OnLoaded.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isBannerLoadedCallback = true;
    });
    banner->OnImpression.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isBannerShowCallback = true;
    });
    banner->OnLoadFailed.Add([self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->BannerLoadFailed(error);
    });
    banner->OnClicked.Add([self] {
        if (CustomAdmob* a = self.Get()) a->BannerClicked();
    });
    banner->OnPaid.Add([self](const platform::AdValue& value) {
        if (CustomAdmob* a = self.Get()) a->HandlePaid(SupportedAdTypes::Banner, value);
    });
    Report(&Advertisements::HandleBannerCallLoad, Make("load", bannerId, adSourceNameBanner));
    Report(&Advertisements::HandleBannerRequest, Make("create", bannerId, adSourceNameBanner));
    banner->LoadAd(CreateRequest(SupportedAdTypes::Banner));
}

void CustomAdmob::BannerLoadedStep() {
    DebugLog("Admob Banner Loaded");
    bannerLoaded = true;
    AnswerBanner(true);
    try {
        if (banner) {
            if (const auto info = banner->GetResponseInfo()) adSourceNameBanner = info->adSourceName;
        }
        Report(&Advertisements::HandleBannerLoaded, Make("loaded", bannerId, adSourceNameBanner));
    } catch (const std::exception&) {
        // The loaded report is dropped; the banner is shown.
    }
}

void CustomAdmob::BannerShownStep() {
    DebugLog("=====> admob banner show");
    Front().SetTimeShowCollapsibleBanner();
}

void CustomAdmob::BannerLoadFailed(const platform::AdError& error) {
    Log("Admob Banner -> Load error string: " + error.ToString());
    Log("Admob Banner -> Response info: " + error.response.ToString());
    DestroyBannerView();
    banner.reset();
    bannerLoaded = false;
    AnswerBanner(false);
    bannerErrorLoadFailed = FailureOf(error);
    AdEventData data = Make("load_failed", bannerId, adSourceNameBanner);
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    Report(&Advertisements::HandleBannerLoadFailed, data);
}

void CustomAdmob::BannerClicked() {
    DebugLog(Text() + " banner ad clicked");
    Report(&Advertisements::HandleBannerClicked, Make("clicked", bannerId, adSourceNameBanner));
    Report(&Advertisements::HandleBannerOpen, Make("opened", bannerId, adSourceNameBanner));
}

void CustomAdmob::HideBanner() {
    DebugLog("Admob Hide banner");
    if (!banner) return;
    if (!bannerLoaded || forceReload) {
        AnswerBanner(false);
        DestroyBannerView();
        forceReload = true;
        return;
    }
    banner->Hide();
    forceReload = false;
}

void CustomAdmob::DestroyBanner() {
    DebugLog("Admob Destroy banner");
    if (!banner) return;
    AnswerBanner(false);
    DestroyBannerView();
    forceReload = true;
}

// ---------------------------------------------------------------- native

void CustomAdmob::LoadNativeAd() {
    if (nativeId.empty()) return;
    if (!Online()) {
        isLockReloadNatve = true;
        return;
    }
    Report(&Advertisements::HandleNativeCallLoad, Make("call_load", nativeId, std::string(NETWORK)));
    DebugLog("==> Request Native Ads, current loading is " + Bool(isNativeAdLoading) + ", ad is ready " +
             Bool(nativeAdReady));
    if (isNativeAdLoading || nativeAdReady) return;
    nativeAdReady = false;
    isNativeAdLoading = true;
    Report(&Advertisements::HandleNativeRequest, Make("request", nativeId, std::string(NETWORK)));
    engine::WeakRef<CustomAdmob> self(this);
    platform::NativeAdHandlers handlers;
    handlers.loaded = [self](std::shared_ptr<platform::NativeAd> ad) {
        if (CustomAdmob* a = self.Get()) a->NativeLoaded(std::move(ad));
    };
    handlers.failed = [self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->NativeFailed(error);
    };
    handlers.opening = [self] {
        if (CustomAdmob* a = self.Get()) a->NativeOpening();
    };
    handlers.clicked = [self] {
        if (CustomAdmob* a = self.Get()) a->DebugLog("==> Native Ad Clicked");
    };
    handlers.closed = [self] {
        if (CustomAdmob* a = self.Get()) a->DebugLog("==> Native Ad Closed");
    };
    Sdk().LoadNative(nativeId, CreateRequest(SupportedAdTypes::Native), std::move(handlers));
}

void CustomAdmob::NativeLoaded(std::shared_ptr<platform::NativeAd> ad) {
    DebugLog("==>  Handle On Native Ads Loaded");
    currentRetryNativeAd = 0;
    nativeAd = std::move(ad);
    nativeAdReady = true;
    isNativeAdLoading = false;
    ListNativeAdComponentTypes.clear();
    Report(&Advertisements::HandleNativeLoaded, Make("loaded", nativeId, std::string(NETWORK)));
}

void CustomAdmob::NativeFailed(const platform::AdError& error) {
    DebugLog("==>  Handle On Native Ads Load Failed " + error.message);
    try {
        AdEventData data = Make("load_failed", nativeId, std::string(NETWORK));
        data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
        Report(&Advertisements::HandleNativeAdLoadFailed, data);
    } catch (const std::exception& exception) {
        engine::Log::Warning(exception.what());
    }
    isNativeAdLoading = false;
    ScheduleRetry(currentRetryNativeAd, reloadTimeOfNativeAd, nativeAdFailedToLoad, "Admob RETRY Native Ad ");
}

void CustomAdmob::NativeOpening() {
    DebugLog("==> Native Ad Opening");
    Report(&Advertisements::HandleNativeClicked, Make("clicked", nativeId, std::string(NETWORK)));
    Report(&Advertisements::HandleNativeOpen, Make("open", nativeId, std::string(NETWORK)));
}

bool CustomAdmob::IsNativeAdAvailable() {
    if (ListNativeAdComponentTypes.size() > 8) {
        LoadNativeAd();
        return false;
    }
    return nativeAd && nativeAdReady;
}

std::optional<NativeAdData> CustomAdmob::GetNativeAdData() {
    Report(&Advertisements::HandleNativeAdCallShow, Make("call_show", nativeId, std::string(NETWORK)));
    if (ListNativeAdComponentTypes.size() > 8) return std::nullopt;
    Front().HandNativeShowing();
    if (!nativeAd || !nativeAdReady) return currentNativeAd;
    nativeAdReady = false;
    NativeAdData data;
    data.IconTexture = nativeAd->GetIconTexture();
    data.IconAdChoicesTexture = nativeAd->GetAdChoicesLogoTexture();
    data.HeadlineText = nativeAd->GetHeadlineText();
    data.BodyText = nativeAd->GetBodyText();
    data.AdvertiserText = nativeAd->GetAdvertiserText();
    data.CallToActionText = nativeAd->GetCallToActionText();
    data.ImageTextures = nativeAd->GetImageTextures();
    data.Store = nativeAd->GetStore();
    data.StarRating = nativeAd->GetStarRating();
    currentNativeAd = data;
    reloadTimeOfNativeAd = 0;
    nativeAdFailedToLoad = true;
    return data;
}

bool CustomAdmob::RegisterPart(NativeAdComponentType type, engine::GameObject& obj) {
    if (!nativeAd) return false;
    using Part = platform::NativeAd::Part;
    switch (type) {
        case NativeAdComponentType::Image: return nativeAd->RegisterImages({&obj});
        case NativeAdComponentType::Icon: return nativeAd->Register(Part::Icon, obj);
        case NativeAdComponentType::AdChoices: return nativeAd->Register(Part::AdChoices, obj);
        case NativeAdComponentType::HeadlineText: return nativeAd->Register(Part::Headline, obj);
        case NativeAdComponentType::BodyText: return nativeAd->Register(Part::Body, obj);
        case NativeAdComponentType::AdvertiserText: return nativeAd->Register(Part::Advertiser, obj);
        case NativeAdComponentType::CTA: return nativeAd->Register(Part::CallToAction, obj);
        case NativeAdComponentType::Store: return nativeAd->Register(Part::Store, obj);
        case NativeAdComponentType::Price: return nativeAd->Register(Part::Price, obj);
    }
    return false;
}

void CustomAdmob::NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj) {
    RegisterPart(type, obj);
}

void CustomAdmob::NativeAdRegisterGameObject(engine::GameObject& obj) {
    static constexpr NativeAdComponentType kParts[] = {
        NativeAdComponentType::Image,          NativeAdComponentType::Icon,     NativeAdComponentType::AdChoices,
        NativeAdComponentType::HeadlineText,   NativeAdComponentType::BodyText, NativeAdComponentType::AdvertiserText,
        NativeAdComponentType::CTA,            NativeAdComponentType::Store,    NativeAdComponentType::Price};
    for (const NativeAdComponentType part : kParts) {
        const auto& taken = ListNativeAdComponentTypes;
        if (std::find(taken.begin(), taken.end(), part) != taken.end()) continue;
        ListNativeAdComponentTypes.push_back(part);
        RegisterPart(part, obj);
        return;
    }
}

// ---------------------------------------------------------------- consent

void CustomAdmob::ShowBuiltInConsentWindow(Action consentPopupClosed) {
    onConsentPopupClosed = std::move(consentPopupClosed);
    engine::WeakRef<CustomAdmob> self(this);
    Front().CheckInternetAvailability(
        [self] {
            if (CustomAdmob* a = self.Get()) a->ConsentProbeSucceeded();
        },
        [self] {
            // Time was never stopped on this path: leave the time scale as it is.
            if (CustomAdmob* a = self.Get()) a->EndConsentFlow(nullptr, false);
        });
}

void CustomAdmob::ConsentProbeSucceeded() {
    engine::Time::SetTimeScale(0);
    Log("==========> GDPR CONSENT");
    if (GDPRConsentWasSet()) {
        ShowConsentForm();
        return;
    }
    platform::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugGeography = platform::ConsentRequestParameters::DebugGeography::EEA;
    parameters.testDeviceHashedIds = {GetDeviceID(Front().enableTestAllDevices)};
    engine::WeakRef<CustomAdmob> self(this);
    Consent().Update(parameters, [self](const platform::FormError* error) {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        if (error != nullptr) {
            a->EndConsentFlow(error);
            return;
        }
        a->LoadConsentForm();
    });
}

void CustomAdmob::LoadConsentForm() {
    if (!Consent().IsConsentFormAvailable()) {
        EndConsentFlow(nullptr);
        return;
    }
    engine::WeakRef<CustomAdmob> self(this);
    Consent().LoadForm([self](std::shared_ptr<platform::ConsentForm> form, const platform::FormError* error) {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        if (error != nullptr || !form) {
            a->EndConsentFlow(error);
            return;
        }
        a->_consentForm = std::move(form);
        if (Consent().GetConsentStatus() == platform::ConsentStatus::Required) {
            a->ShowConsentForm();
        } else {
            a->EndConsentFlow(nullptr);
        }
    });
}

void CustomAdmob::ShowConsentForm() {
    if (!_consentForm) {
        LoadConsentForm();
        return;
    }
    engine::WeakRef<CustomAdmob> self(this);
    _consentForm->Show([self](const platform::FormError* error) {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        if (error != nullptr) {
            a->EndConsentFlow(error);
            return;
        }
        a->EndConsentFlow(nullptr);
        a->LoadConsentForm();
    });
}

void CustomAdmob::EndConsentFlow(const platform::FormError* error, bool restoreTime) {
    if (error != nullptr) DebugLog(std::to_string(error->code) + " " + error->message);
    if (restoreTime) engine::Time::SetTimeScale(1);
    RunOnce(onConsentPopupClosed);
}

bool CustomAdmob::GDPRConsentWasSet() const {
    const platform::ConsentStatus status = Consent().GetConsentStatus();
    return status == platform::ConsentStatus::Obtained || status == platform::ConsentStatus::NotRequired;
}

UserConsent CustomAdmob::GetGDPRConsent() const {
    return GDPRConsentWasSet() ? UserConsent::Accept : UserConsent::Unset;
}

UserConsent CustomAdmob::GetCCPAConsent() const { return GetGDPRConsent(); }

void CustomAdmob::SetGDPRConsent(bool /*accept*/) {
    DebugLog("Admob does not support SetGDPRConsent. Use build in consent popup for settings");
}

void CustomAdmob::SetCCPAConsent(bool /*accept*/) {
    DebugLog("Admob does not support SetCCPAConsent. Use build in consent popup for settings");
}

void CustomAdmob::PauseGame() { engine::Time::SetTimeScale(0); }

void CustomAdmob::ResumeGame() { engine::Time::SetTimeScale(1); }

}  // namespace NqToolKit
