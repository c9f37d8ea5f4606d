#include "ads/front/Advertisements.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ads/front/ConsentPopup.h"
#include "ads/front/FileLoader.h"
#include "ads/front/ScreenWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "toolkit/analytics/NqAdjust.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/analytics/NqLevelTracking.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/common/NqCommonConst.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

using NqToolKit::ICustomAds;
using NqToolKit::NameOf;
using NqToolKit::NqCommon;
using NqToolKit::NqFirebase;
using NqToolKit::SupportedAdvertisers;

namespace {

constexpr std::array<SupportedAdTypes, 6> kOrderedTypes{SupportedAdTypes::Banner,  SupportedAdTypes::Interstitial,
                                                        SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen,
                                                        SupportedAdTypes::Native,   SupportedAdTypes::MREC};

// The adapter as its debug lines name it: its object and its type.
std::string AdapterText(ICustomAds* adapter) {
    if (const auto* component = dynamic_cast<const engine::Component*>(adapter)) {
        return component->GetGameObject().Name() + " (" + component->TypeName() + ")";
    }
    return "adapter";
}

int OrderOf(const Advertiser& entry, SupportedAdTypes adType) {
    const auto row = entry.mediationSettings->SettingsFor(adType);
    return row ? row->Order() : 0;
}

void OverrideWhenPositive(float& field, float remote) {
    if (remote > 0) field = remote;
}

template <typename E>
void OverrideByName(E& field, const std::string& remote, const char* key) {
    if (const std::optional<E> parsed = NqToolKit::ParseName<E>(remote)) {
        field = *parsed;
    } else {
        engine::Log::Error(std::string("[Mobile Ads] Remote ") + key + " names no member: \"" + remote +
                           "\"; the ad settings' value stays");
    }
}

}  // namespace

// ---------------------------------------------------------------- instance

Advertisements::Statics& Advertisements::Self() {
    static Statics statics;
    return statics;
}

Advertisements::AdapterFactory& Advertisements::Factory() {
    static AdapterFactory factory;
    return factory;
}

Advertisements& Advertisements::Instance() {
    Statics& self = Self();
    if (!self.instance || &self.instance->GetEngine() != &engine::Engine::Current()) {
        // The front went with its engine: this is a new run.
        self = Statics{};
        engine::Engine& engine = engine::Engine::Current();
        engine::GameObject& object = engine.CreateObject(OBJECT_NAME);
        engine.DontDestroyOnLoad(object);
        self.go = &object;
        self.instance = &object.AddComponent<Advertisements>();
    }
    return *self.instance;
}

void Advertisements::Reset() { Self() = Statics{}; }

void Advertisements::SetAdapterFactory(AdapterFactory factory) { Factory() = std::move(factory); }

// ---------------------------------------------------------------- start-up

void Advertisements::Initialize() {
    if (Self().initialized) return;
    engine::Log::Info("======> Start Init Ads");
    NqCommon::Instance().Initialize();
    Self().initialized = true;
    engine::WeakRef<Advertisements> self(this);
    InitAdSettings([self] {
        if (Advertisements* front = self.Get()) front->AfterConsent();
    });
}

void Advertisements::InitAdSettings(Action consentPopupClosed) {
    LogDebugGameProces("Mobile Ads", "Import Ad Settings");
    ImportAdSettings();
    if (adSettings) {
        AddAdvertiser(SupportedAdvertisers::Admob);
        AddAdvertiser(SupportedAdvertisers::AppLovin);
    }
    AskConsent(consentPopupClosed);
}

void Advertisements::AddAdvertiser(SupportedAdvertisers advertiser) {
    const auto& rows = adSettings->advertiserSettings;
    const auto row = std::find_if(rows.begin(), rows.end(), [advertiser](const auto& r) { return r.advertiser == advertiser; });
    if (row == rows.end() || !row->useSDK) return;
    auto mediation = adSettings->GetAdvertiserSettings(advertiser);
    if (!mediation) {
        engine::Log::Error("[Mobile Ads] " + NameOf(advertiser) + " is enabled but has no mediation row; left out");
        return;
    }
    ICustomAds* adapter = Factory() ? Factory()(advertiser, GetGameObject()) : nullptr;
    if (adapter == nullptr) {
        engine::Log::Error("[Mobile Ads] No adapter is built for " + NameOf(advertiser) + "; left out");
        return;
    }
    allAdvertisers.emplace_back(row->useGDPR, adapter, std::move(mediation), adSettings->GetPlaftormSettings(advertiser));
}

void Advertisements::AskConsent(const Action& consentPopupClosed) {
    if (UserConsentWasSet() || !NqCommon::Instance().IsInternetAvailability()) {
        LogDebugGameProces("Mobile Ads", "GDPR was consent and auto pass");
        consentPopupClosed();
        return;
    }
    for (const Advertiser& entry : allAdvertisers) {
        ICustomAds& adapter = *entry.advertiserScript;
        if ((adapter.HasBuiltInConsentWindow() && entry.useGDPR) || entry.advertiser == SupportedAdvertisers::Admob) {
            LogDebugGameProces("Mobile Ads", "Show GDPR");
            isGDPRAvailable = true;
            adapter.ShowBuiltInConsentWindow(consentPopupClosed);
            return;
        }
        if (entry.useGDPR && !adSettings->consentCanvas.empty() && !adSettings->consentPopup.empty()) {
            LogDebugGameProces("Mobile Ads", "Show GDPR");
            isGDPRAvailable = true;
            LoadPopup(adSettings->consentCanvas, adSettings->consentPopup, consentPopupClosed);
            return;
        }
    }
    consentPopupClosed();
}

void Advertisements::AfterConsent() {
    // A form that answers twice must not start the networks twice.
    if (consentSettled_) return;
    consentSettled_ = true;
    NqFirebase::Instance().RequestNotificationPermissionsAndroid13();
    StartRoutine(StartContinueInitialization());
}

engine::Routine Advertisements::StartContinueInitialization() {
    ContinueInitialization();
    co_await engine::NextFrame{};
}

void Advertisements::ContinueInitialization() {
    Self().initialized = true;
    LogDebugGameProces("Mobile Ads", "Init Ads");
    for (const Advertiser& entry : allAdvertisers) {
        entry.advertiserScript->InitializeAds(GetUserConsent(), GetCCPAConsent(), entry.platformSettings);
    }
    ApplySettings();
    LoadRemoteConfigAdOrder();
}

void Advertisements::ImportAdSettings() {
    adSettings = NqToolKit::AdSettings::Load();
    if (!adSettings) {
        engine::Log::Error(
            "===> Nq Ads Plugin is not properly configured. Go to NqPlugins > Mobile Ads to set up the plugin. See "
            "the documentation");
        return;
    }
    CopyAssetFields(*adSettings);
    const NqToolKit::NqRemoteConfig* remote = NqFirebase::RemoteConfig();
    if (remote != nullptr && remote->IsFetchSuccess) ApplyRemoteOverrides(*remote);
    if (adsBannerType == BannerType::None) adsBannerType = adSettings->bannerType;
    debug = !NqToolKit::NqCommonConst::DisableAllDebugLog && adSettings->debugLog;
    debugMode = !NqToolKit::NqCommonConst::DisableAllDebugMode && adSettings->debugMode;
}

void Advertisements::CopyAssetFields(const NqToolKit::AdSettings& asset) {
    intervalAppOpenFromStart = asset.IntervalAppOpenFromStart;
    intervalBetweenAppOpen = asset.IntervalBetweenAppOpen;
    intervalBetweenAppOpenInterstitial = asset.IntervalBetweenAppOpenInterstitial;
    intervalBetweenAppOpenRewarded = asset.IntervalBetweenAppOpenRewarded;
    intervalInterstitialFromStart = asset.IntervalInterstitialFromStart;
    intervalBetweenInterstitial = asset.IntervalBetweenInterstitial;
    intervalBetweenInterstitialRewarded = asset.IntervalBetweenInterstitialRewarded;
    intervalBetweenInterstitialAppOpen = asset.IntervalBetweenInterstitialAppOpen;
    maxRetryLoadAd = asset.MaxRetryLoadAd;
    waitAdditionRetryLoadAd = asset.WaitAdditionRetryLoadAd;
    enableLoadingShow = asset.enableLoadingShow;
    timeLoadingShow = asset.timeLoadingShow;
    enableTestAllDevices = asset.enableTestAllDevices;
    disableAutoShowAppOpenWhenAppPause = asset.disableAutoShowAppOpenWhenAppPause;
    adsBannerType = asset.bannerType;
    adsBannerPosition = asset.bannerPosition;
    hideBannerWhenShowAppOpen = asset.hideBannerWhenShowAppOpen;
    hideBannerWhenShowInterstitial = asset.hideBannerWhenShowInterstitial;
    hideBannerWhenShowRewarded = asset.hideBannerWhenShowRewarded;
    useAdmobCollapsibleBanner = asset.useAdmobCollapsibleBanner;
    intervalCollapsibleBannerFromStart = asset.intervalCollapsibleBannerFromStart;
    intervalBetweenCollapsibleBanner = asset.intervalBetweenCollapsibleBanner;
    adsMrecPosition = asset.mrecPosition;
    loadAdsType = asset.loadAdsType;
    appOpenLoadManual = asset.appOpenLoadManual;
    interLoadManual = asset.interLoadManual;
    rewardLoadManual = asset.rewardLoadManual;
    mrecLoadManual = asset.mrecLoadManual;
    nativeLoadManual = asset.nativeLoadManual;
    enableAppLovinMediationsDebug = asset.enableAppLovinMediationsDebug;
    adAmazon = NqToolKit::AdAmazon{};
    adAmazon = asset.adAmazon;
}

void Advertisements::ApplyRemoteOverrides(const NqToolKit::NqRemoteConfig& remote) {
    OverrideWhenPositive(intervalAppOpenFromStart, remote.IntervalAppOpenFromStart);
    OverrideWhenPositive(intervalBetweenAppOpen, remote.IntervalBetweenAppOpen);
    OverrideWhenPositive(intervalBetweenAppOpenInterstitial, remote.IntervalBetweenAppOpenInterstitial);
    OverrideWhenPositive(intervalBetweenAppOpenRewarded, remote.IntervalBetweenAppOpenRewarded);
    OverrideWhenPositive(intervalInterstitialFromStart, remote.IntervalInterstitialFromStart);
    OverrideWhenPositive(intervalBetweenInterstitial, remote.IntervalBetweenInterstitial);
    OverrideWhenPositive(intervalBetweenInterstitialRewarded, remote.IntervalBetweenInterstitialRewarded);
    OverrideWhenPositive(intervalBetweenInterstitialAppOpen, remote.IntervalBetweenInterstitialAppOpen);
    if (remote.MaxRetryLoadAd > 0) maxRetryLoadAd = remote.MaxRetryLoadAd;
    OverrideWhenPositive(waitAdditionRetryLoadAd, remote.WaitAdditionRetryLoadAd);
    if (remote.TimeShowLoadingAds > 0) {
        enableLoadingShow = remote.EnableShowLoadingAds;
        timeLoadingShow = remote.TimeShowLoadingAds;
    }
    BannerType remoteType = adsBannerType;
    OverrideByName(remoteType, remote.BannerType, "banner_type");
    if (remoteType != BannerType::None) adsBannerType = remoteType;
    OverrideByName(adsBannerPosition, remote.BannerPosition, "banner_position");
    hideBannerWhenShowAppOpen = remote.HideBannerWhenShowAppOpen;
    hideBannerWhenShowInterstitial = remote.HideBannerWhenShowInterstitial;
    hideBannerWhenShowRewarded = remote.HideBannerWhenShowRewarded;
    useAdmobCollapsibleBanner = remote.UseCollapsibleBanner;
    OverrideWhenPositive(intervalCollapsibleBannerFromStart, remote.IntervalCollapsibleBannerFromStart);
    OverrideWhenPositive(intervalBetweenCollapsibleBanner, remote.IntervalBetweenCollapsibleBanner);
    OverrideByName(adsMrecPosition, remote.MrecPosition, "mrec_position");
}

void Advertisements::LogDebugGameProces(std::string_view logname, std::string_view msg) const {
    NqCommon::Instance().LogDebugGameProces(logname, msg);
}

// ---------------------------------------------------------------- consent

void Advertisements::SetUserConsent(bool accept) {
    engine::PlayerPrefs::SetInt(USER_CONSENT_KEY, static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
    if (Self().initialized) UpdateUserConsent();
}

void Advertisements::SetCCPAConsent(bool accept) {
    engine::PlayerPrefs::SetInt(CCPA_CONSENT_KEY, static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
    if (Self().initialized) UpdateUserConsent();
}

void Advertisements::UpdateUserConsent() {
    for (const Advertiser& entry : allAdvertisers) {
        entry.advertiserScript->UpdateConsent(GetUserConsent(), GetCCPAConsent());
    }
}

bool Advertisements::UserConsentWasSet() { return ConsentWasSet(USER_CONSENT_KEY); }
bool Advertisements::CCPAConsentWasSet() { return ConsentWasSet(CCPA_CONSENT_KEY); }
UserConsent Advertisements::GetUserConsent() { return GetConsent(USER_CONSENT_KEY); }
UserConsent Advertisements::GetCCPAConsent() { return GetConsent(CCPA_CONSENT_KEY); }

bool Advertisements::ConsentWasSet(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

UserConsent Advertisements::GetConsent(const std::string& key) {
    if (!ConsentWasSet(key)) return UserConsent::Unset;
    const int stored = engine::PlayerPrefs::GetInt(key, 0);
    const std::optional<UserConsent> consent = NqToolKit::FromNumber<UserConsent>(stored);
    if (!consent) {
        engine::Log::Error("[Mobile Ads] Stored " + key + " holds no consent (" + std::to_string(stored) +
                           "); read as Unset");
    }
    return consent.value_or(UserConsent::Unset);
}

void Advertisements::LoadPopup(const std::string& canvas, const std::string& popup, Action consentPopupClosed) {
    engine::Engine& engine = GetEngine();
    // Above every canvas shown now; 2 when there is none.
    const int sortingOrder = IncreaseSortingOrder(engine::Canvas::HighestSortingOrder(engine, 1));
    engine::GameObject& canvasObject = engine.CreateObject<engine::RectTransform>(canvas);
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = std::min(sortingOrder, MAX_SORTING_ORDER);
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    const bool landscape = engine::Screen::Width() > engine::Screen::Height();
    scaler.referenceResolution = landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920};
    ConsentPopup::Create(canvasObject.GetTransform(), popup)
        .Initialize(adSettings->nativePopupText, std::move(consentPopupClosed));
}

int Advertisements::IncreaseSortingOrder(int oldLayer) {
    return oldLayer >= MAX_SORTING_ORDER - 1 ? MAX_SORTING_ORDER : oldLayer + 1;
}

void Advertisements::CheckInternetAvailability(Action completeMethodSuccess, Action completeMethodFail) {
    const auto& domains = NqToolKit::NqCommonConfig::DomainsCheckInternet;
    if (domains.empty()) {
        if (completeMethodFail) completeMethodFail();
        return;
    }
    engine::WebRequest::Get(domains.front(), PROBE_TIMEOUT_SECONDS,
                            [success = std::move(completeMethodSuccess),
                             fail = std::move(completeMethodFail)](const engine::WebResponse& response) {
                                const Action& next = response.ok ? success : fail;
                                if (next) next();
                            });
}

void Advertisements::LoadAdsManual() {
    if (!ActionLoadAdManual.Empty()) ActionLoadAdManual.Invoke();
}

// ---------------------------------------------------------------- network order

std::vector<Advertiser>* Advertisements::ListFor(SupportedAdTypes adType) {
    switch (adType) {
        case SupportedAdTypes::Banner: return &bannerAdvertisers;
        case SupportedAdTypes::Interstitial: return &interstitialAdvertisers;
        case SupportedAdTypes::Rewarded: return &rewardedAdvertisers;
        case SupportedAdTypes::AppOpen: return &appOpenAdvertisers;
        case SupportedAdTypes::Native: return &nativeAdvertisers;
        case SupportedAdTypes::MREC: return &mrecAdvertisers;
        default: return nullptr;
    }
}

void Advertisements::ApplySettings() {
    for (const SupportedAdTypes adType : kOrderedTypes) {
        std::vector<Advertiser>& list = *ListFor(adType);
        list.clear();
        for (const Advertiser& entry : allAdvertisers) {
            if (OrderOf(entry, adType) != 0) list.push_back(entry);
        }
        std::stable_sort(list.begin(), list.end(), [adType](const Advertiser& a, const Advertiser& b) {
            return OrderOf(a, adType) < OrderOf(b, adType);
        });
    }
}

ICustomAds* Advertisements::UseOrder(const std::vector<Advertiser>& advertisers, SupportedAdTypes adType) const {
    for (const Advertiser& entry : advertisers) {
        ICustomAds& adapter = *entry.advertiserScript;
        bool qualifies = false;
        switch (adType) {
            case SupportedAdTypes::Banner: qualifies = adapter.IsBannerAvailable() && !adapter.BannerAlreadyUsed(); break;
            case SupportedAdTypes::Interstitial: qualifies = adapter.IsInterstitialAvailable(); break;
            case SupportedAdTypes::Rewarded: qualifies = adapter.IsRewardVideoAvailable(); break;
            case SupportedAdTypes::AppOpen: qualifies = adapter.IsAppOpenAvailable(); break;
            case SupportedAdTypes::Native: qualifies = entry.advertiser == SupportedAdvertisers::Admob; break;
            case SupportedAdTypes::MREC: qualifies = entry.advertiser == SupportedAdvertisers::AppLovin; break;
            default: return nullptr;
        }
        if (qualifies) return &adapter;
    }
    return nullptr;
}

const Advertiser* Advertisements::FindIn(const std::vector<Advertiser>& advertisers,
                                         SupportedAdvertisers advertiser) const {
    const auto it = std::find_if(advertisers.begin(), advertisers.end(),
                                 [advertiser](const Advertiser& entry) { return entry.advertiser == advertiser; });
    return it == advertisers.end() ? nullptr : &*it;
}

const NqToolKit::PlatformSettings* Advertisements::GetPlatformSettings(SupportedAdvertisers supportedAdvertiser) const {
    const Advertiser* entry = FindIn(allAdvertisers, supportedAdvertiser);
    if (entry == nullptr) return nullptr;
    for (const auto& row : entry->platformSettings) {
        if (row.platform == NqToolKit::SupportedPlatforms::Android) return &row;
    }
    return nullptr;
}

void Advertisements::DisplayAdvertisers(const std::vector<Advertiser>& advertisers) const {
    for (const Advertiser& entry : advertisers) {
        engine::Log::Info(NameOf(entry.advertiser) + " banner order " +
                          std::to_string(OrderOf(entry, SupportedAdTypes::Banner)) + " interstitial order " +
                          std::to_string(OrderOf(entry, SupportedAdTypes::Interstitial)) + " rewarded order " +
                          std::to_string(OrderOf(entry, SupportedAdTypes::Rewarded)));
    }
}

void Advertisements::SetAdOrder(std::string text) { _adOrderJson = std::move(text); }

void Advertisements::LoadRemoteConfigAdOrder() {
    std::string json = _adOrderJson;
    if (json.empty()) {
        // The remote order counts whatever the fetch's outcome.
        const NqToolKit::NqRemoteConfig* remote = NqFirebase::RemoteConfig();
        if (remote != nullptr && remote->AdOrderJson) json = *remote->AdOrderJson;
    }
    if (json.empty()) return;
    std::string error;
    const std::optional<AdOrder> order = AdOrder::FromJson(json, error);
    if (!order) {
        engine::Log::Warning("[Mobile Ads] The ad order was not applied (" + error + "); the settings' order stays");
        return;
    }
    UpdateSettings(*order);
}

void Advertisements::UpdateSettings(const AdOrder& adOrder) {
    for (const SupportedAdTypes adType : kOrderedTypes) {
        const std::vector<std::string>& names = adOrder.ListFor(adType);
        for (const Advertiser& entry : allAdvertisers) {
            const auto row = entry.mediationSettings->SettingsFor(adType);
            if (!row) continue;
            if (names.empty()) {
                row->adType = adType;
                row->SetOrder(0);
            } else if (std::find(names.begin(), names.end(), NameOf(entry.advertiser)) != names.end()) {
                row->adType = adType;
                row->SetOrder(static_cast<int>(entry.advertiser) + 1);
            }
        }
    }
    LogDebug("File Config Loaded");
    ApplySettings();
}

void Advertisements::LoadFile() {
    if (!adSettings) return;
    const std::string& url = adSettings->externalFileUrl;
    if (url.rfind("http", 0) == 0 || url.rfind("file", 0) == 0) StartRoutine(LoadFileRoutine(url));
}

engine::Routine Advertisements::LoadFileRoutine(std::string url) {
    LogDebug("URL: " + FileLoader::Redacted(url));
    FileLoader loader;
    engine::Routine download = loader.LoadFile(url, debug);
    co_await std::move(download);
    std::string error = "no body";
    const std::optional<AdOrder> order =
        loader.GetResult() ? AdOrder::FromJson(*loader.GetResult(), error) : std::optional<AdOrder>{};
    if (order) {
        UpdateSettings(*order);
    } else if (debug) {
        engine::Log::Warning("File was not in correct format");
    }
}

// ---------------------------------------------------------------- full-screen shows

float Advertisements::Now() const { return engine::Time::GameTime(); }

bool Advertisements::CanShowInterstitial() const {
    const FullScreenCapping capping{intervalInterstitialFromStart, intervalBetweenInterstitial,
                                    intervalBetweenInterstitialRewarded, intervalBetweenInterstitialAppOpen};
    return capping.Allows(Now(), timeShowInterstitial, timeShowRewarded, timeShowAppOpen);
}

bool Advertisements::CanShowOpenAd() const {
    const FullScreenCapping capping{intervalAppOpenFromStart, intervalBetweenAppOpenInterstitial,
                                    intervalBetweenAppOpenRewarded, intervalBetweenAppOpen};
    return capping.Allows(Now(), timeShowInterstitial, timeShowRewarded, timeShowAppOpen);
}

void Advertisements::SkipTimeAppOpen() { timeShowAppOpen = Now(); }

bool Advertisements::IsInterstitialAvailable() const {
    return UseOrder(interstitialAdvertisers, SupportedAdTypes::Interstitial) != nullptr;
}

bool Advertisements::IsRewardVideoAvailable() const {
    return UseOrder(rewardedAdvertisers, SupportedAdTypes::Rewarded) != nullptr;
}

bool Advertisements::IsAppOpenAvailable() const {
    return UseOrder(appOpenAdvertisers, SupportedAdTypes::AppOpen) != nullptr;
}

ICustomAds* Advertisements::GetInterstitialAdvertiser() const {
    return UseOrder(interstitialAdvertisers, SupportedAdTypes::Interstitial);
}

bool Advertisements::InterstitialGateClosed() const { return debugMode || !CanShowInterstitial(); }

void Advertisements::CommitInterstitial(const std::string& position) {
    positionShowInterstitial = position;
    timeShowInterstitial = Now();
}

void Advertisements::CommitRewarded(const std::string& position) {
    positionShowRewarded = position;
    timeShowRewarded = Now();
}

ICustomAds* Advertisements::BeginInterstitial(const std::string& position) {
    ICustomAds* adapter = InterstitialGateClosed() ? nullptr : GetInterstitialAdvertiser();
    if (adapter == nullptr) return nullptr;
    LogDebug("Interstitial loaded from " + AdapterText(adapter));
    CommitInterstitial(position);
    return adapter;
}

void Advertisements::ShowInterstitial(const std::string& position, Action InterstitialClosed) {
    if (ICustomAds* adapter = BeginInterstitial(position)) {
        StartRoutine(DelayShowInterstitial(adapter, std::move(InterstitialClosed)));
    } else if (InterstitialClosed) {
        InterstitialClosed();
    }
}

void Advertisements::ShowInterstitial(const std::string& position, TextAction InterstitialClosed) {
    if (ICustomAds* adapter = BeginInterstitial(position)) {
        StartRoutine(DelayShowInterstitialText(adapter, std::move(InterstitialClosed)));
    } else if (InterstitialClosed) {
        InterstitialClosed(UNKNOWN_NETWORK);
    }
}

void Advertisements::ShowInterstitialWithPlacement(const std::string& adsPlacement, Action InterstitialClosed) {
    if (ICustomAds* adapter = BeginInterstitial(adsPlacement)) {
        StartRoutine(DelayShowInterstitial(adapter, std::move(InterstitialClosed), adsPlacement));
    } else if (InterstitialClosed) {
        InterstitialClosed();
    }
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, const std::string& position,
                                      Action InterstitialClosed) {
    if (InterstitialGateClosed()) {
        if (InterstitialClosed) InterstitialClosed();
        return;
    }
    const Advertiser* entry = FindIn(interstitialAdvertisers, advertiser);
    if (entry != nullptr && entry->advertiserScript->IsInterstitialAvailable()) {
        LogDebug("Interstitial from " + NameOf(advertiser) + " is available");
        CommitInterstitial(position);
        StartRoutine(DelayShowInterstitial(entry->advertiserScript, std::move(InterstitialClosed)));
        return;
    }
    LogDebug("Interstitial from " + NameOf(advertiser) + " is NOT available");
    ShowInterstitial(position, std::move(InterstitialClosed));
}

ICustomAds* Advertisements::BeginRewarded(const std::string& position, const BoolAction& CompleteMethod) {
    if (debugMode || rewardedAdvertisers.empty()) {
        if (CompleteMethod) CompleteMethod(true);
        return nullptr;
    }
    ICustomAds* adapter = UseOrder(rewardedAdvertisers, SupportedAdTypes::Rewarded);
    if (adapter == nullptr) {
        // No completion: the game's reward action must not run without a video.
        ShowToastNoVideo();
        return nullptr;
    }
    LogDebug("Rewarded video loaded from " + AdapterText(adapter));
    CommitRewarded(position);
    return adapter;
}

void Advertisements::ShowRewardedVideo(const std::string& position, BoolAction CompleteMethod) {
    if (ICustomAds* adapter = BeginRewarded(position, CompleteMethod)) {
        StartRoutine(DelayShowRewardedVideo(adapter, std::move(CompleteMethod)));
    }
}

void Advertisements::ShowRewardedVideoWithPlacement(BoolAction CompleteMethod, const std::string& adsPlacement) {
    if (ICustomAds* adapter = BeginRewarded(adsPlacement, CompleteMethod)) {
        StartRoutine(DelayShowRewardedVideo(adapter, std::move(CompleteMethod), adsPlacement));
    }
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& position,
                                       BoolAction CompleteMethod) {
    if (debugMode) {
        if (CompleteMethod) CompleteMethod(true);
        return;
    }
    const Advertiser* entry = FindIn(rewardedAdvertisers, advertiser);
    if (entry != nullptr && entry->advertiserScript->IsRewardVideoAvailable()) {
        LogDebug("Rewarded Video from " + NameOf(advertiser) + " is available");
        CommitRewarded(position);
        StartRoutine(DelayShowRewardedVideo(entry->advertiserScript, std::move(CompleteMethod)));
        return;
    }
    LogDebug("Rewarded Video from " + NameOf(advertiser) + " is NOT available");
    ShowRewardedVideo(position, std::move(CompleteMethod));
}

void Advertisements::ShowToastNoVideo() { NqCommon::Instance().ShowToastNoVideo(); }

void Advertisements::OnApplicationPause(bool paused) {
    if (paused || disableAutoShowAppOpenWhenAppPause || !allowShowAppOpenWhenAppPause) return;
    if (CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd(RESUME_PLACEMENT);
}

void Advertisements::ShowAppOpenAd(const std::string& position) {
    if (debugMode) return;
    positionShowAppOpen = position;
    ICustomAds* adapter = UseOrder(appOpenAdvertisers, SupportedAdTypes::AppOpen);
    if (adapter == nullptr) return;
    LogDebug("App Open Show from " + AdapterText(adapter));
    timeShowAppOpen = Now();
    StartRoutine(DelayShowAppOpen(adapter));
}

void Advertisements::ShowAppOpenAdWithNoConditions(const std::string& position, Action AppOpenAdClosed) {
    ShowAppOpenSingle(position, std::move(AppOpenAdClosed), false);
}

void Advertisements::ShowAppOpenAdWithConditions(const std::string& position, Action AppOpenAdClosed) {
    ShowAppOpenSingle(position, std::move(AppOpenAdClosed), true);
}

void Advertisements::ShowAppOpenWhenLoading(const std::string& position, Action AppOpenAdClosed) {
    ShowAppOpenSingle(position, std::move(AppOpenAdClosed), false);
}

void Advertisements::ShowAppOpenSingle(const std::string& position, Action AppOpenAdClosed, bool capped) {
    ICustomAds* adapter = debugMode || (capped && !CanShowOpenAd())
                              ? nullptr
                              : UseOrder(appOpenAdvertisers, SupportedAdTypes::AppOpen);
    if (adapter == nullptr) {
        if (AppOpenAdClosed) AppOpenAdClosed();
        return;
    }
    LogDebug("App Open Show from " + AdapterText(adapter));
    positionShowAppOpen = position;
    timeShowAppOpen = Now();
    adapter->ShowAppOpenAd(std::move(AppOpenAdClosed));
    AfterShowCall(SupportedAdTypes::AppOpen);
}

void Advertisements::ShowAppOpenWhenLoading(Action actionCompleted) {
    StartRoutine(WaitShowOpenAdWhenLoading(std::move(actionCompleted)));
}

engine::Routine Advertisements::WaitShowOpenAdWhenLoading(Action actionCompleted) {
    while (tickWaitOpenAdWhenLoading < intervalAppOpenFromStart && !isShowedAppOpenWhenLoading) {
        co_await engine::WaitSeconds{WAIT_WHEN_LOADING_STEP};
        if (!isShowedAppOpenWhenLoading && IsAppOpenAvailable()) {
            isShowedAppOpenWhenLoading = true;
            ShowAppOpenWhenLoading(LOADING_PLACEMENT, std::move(actionCompleted));
            co_return;
        }
        tickWaitOpenAdWhenLoading += WAIT_WHEN_LOADING_STEP;
    }
    if (actionCompleted) actionCompleted();
}

void Advertisements::ShowInterstitialWhenLoading(Action actionCompleted) {
    StartRoutine(WaitShowInterWhenLoading(std::move(actionCompleted)));
}

engine::Routine Advertisements::WaitShowInterWhenLoading(Action actionCompleted) {
    while (tickWaitInterWhenLoading < intervalAppOpenFromStart && !isShowedInterWhenLoading) {
        co_await engine::WaitSeconds{WAIT_WHEN_LOADING_STEP};
        if (!isShowedInterWhenLoading && IsInterstitialAvailable()) {
            isShowedInterWhenLoading = true;
            ShowInterstitialWhenLoading(LOADING_PLACEMENT, std::move(actionCompleted));
            co_return;
        }
        tickWaitInterWhenLoading += WAIT_WHEN_LOADING_STEP;
    }
    if (actionCompleted) actionCompleted();
}

void Advertisements::ShowInterstitialWhenLoading(const std::string& position, Action actionCompleted) {
    ICustomAds* adapter = debugMode ? nullptr : GetInterstitialAdvertiser();
    if (adapter == nullptr) {
        if (actionCompleted) actionCompleted();
        return;
    }
    CommitInterstitial(position);
    StartRoutine(DelayShowInterstitial(adapter, std::move(actionCompleted)));
}

engine::Routine Advertisements::WaitLoadingPopup() {
    if (!enableLoadingShow) co_return;
    NqCommon::Instance().ShowLoading(true, LOADING_POPUP_TIMEOUT);
    co_await engine::WaitRealSeconds{timeLoadingShow};
}

engine::Routine Advertisements::DelayShowInterstitial(ICustomAds* selectedAdvertiser, Action InterstitialClosed) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowInterstitial(std::move(InterstitialClosed));
    AfterShowCall(SupportedAdTypes::Interstitial);
}

engine::Routine Advertisements::DelayShowInterstitial(ICustomAds* selectedAdvertiser, Action InterstitialClosed,
                                                      std::string adsPlacement) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowInterstitial(std::move(InterstitialClosed), adsPlacement);
    AfterShowCall(SupportedAdTypes::Interstitial);
}

engine::Routine Advertisements::DelayShowInterstitialText(ICustomAds* selectedAdvertiser,
                                                          TextAction InterstitialClosed) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowInterstitial(std::move(InterstitialClosed));
    AfterShowCall(SupportedAdTypes::Interstitial);
}

engine::Routine Advertisements::DelayShowRewardedVideo(ICustomAds* selectedAdvertiser, BoolAction CompleteMethod) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowRewardVideo(std::move(CompleteMethod));
    AfterShowCall(SupportedAdTypes::Rewarded);
}

engine::Routine Advertisements::DelayShowRewardedVideo(ICustomAds* selectedAdvertiser, BoolAction CompleteMethod,
                                                       std::string adsPlacement) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowRewardVideo(std::move(CompleteMethod), adsPlacement);
    AfterShowCall(SupportedAdTypes::Rewarded);
}

engine::Routine Advertisements::DelayShowAppOpen(ICustomAds* selectedAdvertiser) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowAppOpenAd();
    AfterShowCall(SupportedAdTypes::AppOpen);
}

void Advertisements::AfterShowCall(SupportedAdTypes adType) {
    const bool hide = adType == SupportedAdTypes::Interstitial ? hideBannerWhenShowInterstitial
                      : adType == SupportedAdTypes::Rewarded   ? hideBannerWhenShowRewarded
                                                               : hideBannerWhenShowAppOpen;
    if (hide) HideBanner();
    if (isShowingMrec) {
        // After an app-open ad the medium rectangle comes back with the banner step, so it stays marked.
        if (adType == SupportedAdTypes::AppOpen) {
            HideMrecForAppOpen();
        } else {
            HideMrec();
        }
    }
    OnAdShow.Invoke(adType);
}

// ---------------------------------------------------------------- banner

void Advertisements::ResetBannerMarks() {
    for (const Advertiser& entry : bannerAdvertisers) entry.advertiserScript->ResetBannerUsage();
    hideBanners = false;
}

void Advertisements::ShowBanner() {
    if (debugMode) return;
    ResetBannerMarks();
    LoadBanner();
}

void Advertisements::ShowBanner(BannerType bannerType, BannerPosition bannerPosition) {
    if (debugMode) return;
    adsBannerType = bannerType;
    adsBannerPosition = bannerPosition;
    ShowBanner();
}

void Advertisements::ShowBanner(SupportedAdvertisers advertiser) {
    ResetBannerMarks();
    const Advertiser* entry = FindIn(bannerAdvertisers, advertiser);
    if (entry == nullptr) {
        LogDebug(NameOf(advertiser) + " has no banner ads");
        LoadBanner();
        return;
    }
    LogDebug("Specific banner loaded from " + AdapterText(entry->advertiserScript));
    currentBannerAdvertiser = entry->advertiserScript;
    engine::WeakRef<Advertisements> self(this);
    currentBannerAdvertiser->ShowBanner([self](bool shown) {
        if (Advertisements* front = self.Get()) front->BannerDisplayedResult(shown);
    });
}

void Advertisements::LoadBanner() {
    ICustomAds* adapter = UseOrder(bannerAdvertisers, SupportedAdTypes::Banner);
    if (adapter == nullptr) {
        isBannerOnScreen = false;
        LogDebug("No Banners Available");
        return;
    }
    LogDebug("Banner loaded from " + AdapterText(adapter));
    currentBannerAdvertiser = adapter;
    engine::WeakRef<Advertisements> self(this);
    adapter->ShowBanner([self](bool shown) {
        if (Advertisements* front = self.Get()) front->BannerDisplayedResult(shown);
    });
}

void Advertisements::BannerDisplayedResult(bool succesfullyDisplayed) {
    if (succesfullyDisplayed) {
        isBannerOnScreen = true;
        LogDebug("Banner is on screen");
        return;
    }
    LogDebug("Banner failed to load -> trying another advertiser");
    if (hideBanners) {
        LogDebug("Stop Loading Banners");
        return;
    }
    LoadBanner();
}

void Advertisements::HideBanner() {
    LogDebug("Hide Banners");
    hideBanners = true;
    for (const Advertiser& entry : allAdvertisers) entry.advertiserScript->HideBanner();
    isBannerOnScreen = false;
}

void Advertisements::DestroyBanner() {
    LogDebug("Destroy Banners");
    hideBanners = true;
    for (const Advertiser& entry : allAdvertisers) entry.advertiserScript->DestroyBanner();
    isBannerOnScreen = false;
}

void Advertisements::ForceShowBanner() {
    if (currentBannerAdvertiser != nullptr && IsBannerAvailable()) {
        currentBannerAdvertiser->ShowBanner([](bool shown) {
            engine::Log::Info(std::string("Force Show Banner ") + (shown ? "True" : "False"));
        });
        return;
    }
    ShowBanner();
    engine::Log::Info("Force Load - Show Banner ");
}

void Advertisements::ShowBannerCollap() {
    if (CanShowCollapsibleBanner()) ForceReloadBanner();
    ForceShowBanner();
}

void Advertisements::ForceReloadBanner() {
    for (const Advertiser& entry : bannerAdvertisers) entry.advertiserScript->ForceReloadBanner();
}

bool Advertisements::CanShowCollapsibleBanner() const {
    if (!useAdmobCollapsibleBanner) return false;
    if (timeShowCollapsibleBanner > 0 && Now() - timeShowCollapsibleBanner < intervalBetweenCollapsibleBanner) {
        return false;
    }
    return Now() > intervalCollapsibleBannerFromStart;
}

void Advertisements::SetTimeShowCollapsibleBanner() { timeShowCollapsibleBanner = Now(); }

float Advertisements::GetBannerHeight() const {
    const float height = currentBannerAdvertiser != nullptr ? currentBannerAdvertiser->BannerHeight() : 0;
    return height > 0 ? height : DEFAULT_BANNER_HEIGHT;
}

bool Advertisements::IsBannerAvailable() const {
    return std::any_of(bannerAdvertisers.begin(), bannerAdvertisers.end(),
                       [](const Advertiser& entry) { return entry.advertiserScript->IsBannerAvailable(); });
}

engine::Routine Advertisements::DelayShowBanner() {
    if (currentBannerAdvertiser == nullptr) co_return;
    if (isShowingMrec) {
        ShowMRec(MrecPosition::BottomCenter);
        co_return;
    }
    co_await engine::WaitRealSeconds{BANNER_AGAIN_DELAY};
    ForceShowBanner();
}

void Advertisements::BannerAgain() { StartRoutine(DelayShowBanner()); }

void Advertisements::Update() {
    if (!NqCommon::Instance().IsInternetAvailability()) {
        isLockReloadBanner = true;
    } else if (isLockReloadBanner) {
        isLockReloadBanner = false;
        ShowBanner();
    }
}

// ---------------------------------------------------------------- native and medium rectangle

ICustomAds* Advertisements::GetNativeAdvertiser() const { return UseOrder(nativeAdvertisers, SupportedAdTypes::Native); }

std::optional<NativeAdData> Advertisements::GetNativeData(const std::string& position) {
    positionShowNativeAd = position;
    currentNativeAdvertiser = GetNativeAdvertiser();
    if (currentNativeAdvertiser == nullptr) return std::nullopt;
    return currentNativeAdvertiser->GetNativeAdData();
}

std::optional<NativeAdData> Advertisements::GetCurrentNativeData() const {
    if (currentNativeAdvertiser == nullptr) return std::nullopt;
    return currentNativeAdvertiser->GetNativeAdData();
}

void Advertisements::NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj) {
    if (currentNativeAdvertiser == nullptr) {
        engine::Log::Warning("[Error] Current Native Advertiser NULL");
        return;
    }
    currentNativeAdvertiser->NativeAdRegisterGameObject(type, obj);
}

void Advertisements::NativeAdRegisterGameObject(engine::GameObject& obj) {
    if (currentNativeAdvertiser == nullptr) {
        engine::Log::Warning("[Error] Current Native Advertiser NULL");
        return;
    }
    currentNativeAdvertiser->NativeAdRegisterGameObject(obj);
}

void Advertisements::LoadNativeAd() {
    if (currentNativeAdvertiser != nullptr) {
        currentNativeAdvertiser->LoadNativeAd();
        return;
    }
    for (const Advertiser& entry : nativeAdvertisers) entry.advertiserScript->LoadNativeAd();
    engine::Log::Warning("[Error] Current Native Advertiser NULL");
}

bool Advertisements::IsNativeAdReady() const {
    ICustomAds* adapter = GetNativeAdvertiser();
    return adapter != nullptr && adapter->IsNativeAdAvailable();
}

ICustomAds* Advertisements::GetMrecAdvertiser() const { return UseOrder(mrecAdvertisers, SupportedAdTypes::MREC); }

bool Advertisements::IsMrecReady() const {
    ICustomAds* adapter = GetMrecAdvertiser();
    return adapter != nullptr && adapter->IsMrecAvailable();
}

void Advertisements::ShowMRec(MrecPosition position) {
    ICustomAds* adapter = GetMrecAdvertiser();
    if (adapter == nullptr || !adapter->IsMrecAvailable()) return;
    currentMrecAdvertiser = adapter;
    isShowingMrec = true;
    adsMrecPosition = position;
    adapter->ShowMRec();
}

void Advertisements::HideMrec() {
    if (currentMrecAdvertiser == nullptr) return;
    isShowingMrec = false;
    currentMrecAdvertiser->HideMRec();
}

void Advertisements::HideMrecForAppOpen() {
    if (currentMrecAdvertiser != nullptr) currentMrecAdvertiser->HideMRec();
}

void Advertisements::DestroyMrec() {
    if (currentMrecAdvertiser == nullptr) return;
    isShowingMrec = false;
    currentMrecAdvertiser->DestroyMrec();
}

// ---------------------------------------------------------------- event hub

void Advertisements::Raise(const AdEvent& event, AdEventData& data) const {
    if (!event.Empty()) event.Invoke(data);
}

void Advertisements::RaiseAt(const AdEvent& event, AdEventData& data, const std::string& placement) const {
    data.AdPlacement = placement;
    Raise(event, data);
}

void Advertisements::CountInLevel(int NqToolKit::LevelEvent::*counter) const {
    NqToolKit::NqLevelTracking* tracking = NqFirebase::LevelTracking();
    NqToolKit::LevelEvent* record = tracking != nullptr ? tracking->eventLevelPlay() : nullptr;
    if (record != nullptr) record->*counter += 1;
}

void Advertisements::HideLoadingPopup() { NqCommon::Instance().HideLoading(); }

void Advertisements::LogDebug(const std::string& line) const {
    if (!debug) return;
    engine::Log::Info(line);
    NqToolKit::ScreenWriter::Write(line);
}

void Advertisements::HandleBannerCallLoad(AdEventData& data) { Raise(OnBannerCallLoad, data); }
void Advertisements::HandleBannerRequest(AdEventData& data) { Raise(OnBannerRequest, data); }
void Advertisements::HandleBannerLoaded(AdEventData& data) {
    CountInLevel(&NqToolKit::LevelEvent::bannerShow);
    Raise(OnBannerLoaded, data);
}
void Advertisements::HandleBannerLoadFailed(AdEventData& data) { Raise(OnBannerLoadFailed, data); }
void Advertisements::HandleBannerCallShow(AdEventData& data) { Raise(OnBannerCallShow, data); }
void Advertisements::HandleBannerShow(AdEventData& data) { Raise(OnBannerShow, data); }
void Advertisements::HandleBannerClicked(AdEventData& data) { Raise(OnBannerClicked, data); }
void Advertisements::HandleBannerOpen(AdEventData& data) { Raise(OnBannerOpen, data); }
void Advertisements::HandleBannerPaid(AdEventData& /*data*/) {}

void Advertisements::HandleInterstitialCallLoad(AdEventData& data) {
    RaiseAt(OnInterCallLoad, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialRequest(AdEventData& data) {
    RaiseAt(OnInterRequest, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialLoaded(AdEventData& data) {
    RaiseAt(OnInterLoaded, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialLoadFailed(AdEventData& data) {
    RaiseAt(OnInterLoadFailed, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialCallShow(AdEventData& data) {
    RaiseAt(OnInterCallShow, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialOpen(AdEventData& data) {
    CountInLevel(&NqToolKit::LevelEvent::interShow);
    if (NqToolKit::NqAnalytics* analytics = NqFirebase::Analytics()) analytics->CampaignAdInterView();
    RaiseAt(OnInterOpen, data, positionShowInterstitial);
    HideLoadingPopup();
}
void Advertisements::HandleInterstitialShowFailed(AdEventData& data) {
    data.AdPlacement = positionShowInterstitial;
    BannerAgain();
    Raise(OnInterShowFailed, data);
    OnAdHide.Invoke(SupportedAdTypes::Interstitial);
    HideLoadingPopup();
}
void Advertisements::HandleInterstitialClosed(AdEventData& data) {
    data.AdPlacement = positionShowInterstitial;
    BannerAgain();
    Raise(OnInterClosed, data);
    OnAdHide.Invoke(SupportedAdTypes::Interstitial);
}
void Advertisements::HandleInterstitialClicked(AdEventData& data) {
    RaiseAt(OnInterClicked, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialPaid(AdEventData& data) { data.AdPlacement = positionShowInterstitial; }

void Advertisements::HandleRewardedCallLoad(AdEventData& data) {
    RaiseAt(OnRewardedCallLoad, data, positionShowRewarded);
}
void Advertisements::HandleRewardedRequest(AdEventData& data) {
    RaiseAt(OnRewardedRequest, data, positionShowRewarded);
}
void Advertisements::HandleRewardedLoaded(AdEventData& data) {
    RaiseAt(OnRewardedLoaded, data, positionShowRewarded);
}
void Advertisements::HandleRewardedLoadFailed(AdEventData& data) {
    RaiseAt(OnRewardedLoadFailed, data, positionShowRewarded);
}
void Advertisements::HandleRewardedCallShow(AdEventData& data) {
    RaiseAt(OnRewardedCallShow, data, positionShowRewarded);
}
void Advertisements::HandleRewardedOpen(AdEventData& data) {
    RaiseAt(OnRewardedOpen, data, positionShowRewarded);
    HideLoadingPopup();
}
void Advertisements::HandleRewardShowFailed(AdEventData& data) {
    data.AdPlacement = positionShowRewarded;
    BannerAgain();
    Raise(OnRewardedShowFailed, data);
    HideLoadingPopup();
    OnAdHide.Invoke(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleRewardedClicked(AdEventData& data) {
    RaiseAt(OnRewardedClicked, data, positionShowRewarded);
}
void Advertisements::HandleRewardedClosed(AdEventData& data) {
    data.AdPlacement = positionShowRewarded;
    CountInLevel(&NqToolKit::LevelEvent::videoReward);
    if (NqToolKit::NqAnalytics* analytics = NqFirebase::Analytics()) analytics->CampaignAdVideoView();
    BannerAgain();
    Raise(OnRewardedClosed, data);
    OnAdHide.Invoke(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleRewardedPaid(AdEventData& data) { data.AdPlacement = positionShowRewarded; }
void Advertisements::HandleRewardedRecieve(AdEventData& data) {
    RaiseAt(OnRewardedRecieve, data, positionShowRewarded);
}

void Advertisements::HandleAppOpenCallLoad(AdEventData& data) {
    RaiseAt(OnAppOpenCallLoad, data, positionShowAppOpen);
    HideLoadingPopup();
}
void Advertisements::HandleAppOpenRequest(AdEventData& data) {
    RaiseAt(OnAppOpenRequest, data, positionShowAppOpen);
    HideLoadingPopup();
}
void Advertisements::HandleAppOpenLoaded(AdEventData& data) {
    RaiseAt(OnAppOpenLoaded, data, positionShowAppOpen);
}
void Advertisements::HandleAppOpenLoadFailed(AdEventData& data) {
    RaiseAt(OnAppOpenLoadFailed, data, positionShowAppOpen);
}
void Advertisements::HandleAppOpenCallShow(AdEventData& data) {
    RaiseAt(OnAppOpenCallShow, data, positionShowAppOpen);
}
void Advertisements::HandleAppOpenOpen(AdEventData& data) {
    RaiseAt(OnAppOpenOpen, data, positionShowAppOpen);
    HideLoadingPopup();
}
void Advertisements::HandleAppOpenShowFailed(AdEventData& data) {
    data.AdPlacement = positionShowAppOpen;
    BannerAgain();
    HideLoadingPopup();
    OnAdHide.Invoke(SupportedAdTypes::AppOpen);
    Raise(OnAppOpenShowFailed, data);
}
void Advertisements::HandleAppOpenClicked(AdEventData& data) {
    RaiseAt(OnAppOpenClicked, data, positionShowAppOpen);
}
void Advertisements::HandleAppOpenClosed(AdEventData& data) {
    data.AdPlacement = positionShowAppOpen;
    CountInLevel(&NqToolKit::LevelEvent::aoaShow);
    BannerAgain();
    Raise(OnAppOpenClosed, data);
    OnAdHide.Invoke(SupportedAdTypes::AppOpen);
}
void Advertisements::HandleAppOpenPaid(AdEventData& data) { data.AdPlacement = positionShowAppOpen; }

void Advertisements::HandleNativeCallLoad(AdEventData& data) {
    RaiseAt(OnNativeCallLoad, data, positionShowNativeAd);
}
void Advertisements::HandleNativeRequest(AdEventData& data) {
    RaiseAt(OnNativenRequest, data, positionShowNativeAd);
}
void Advertisements::HandleNativeLoaded(AdEventData& data) {
    RaiseAt(OnNativeLoaded, data, positionShowNativeAd);
}
void Advertisements::HandleNativeOpen(AdEventData& data) {
    RaiseAt(OnNativeOpen, data, positionShowNativeAd);
}
void Advertisements::HandleNativeAdLoadFailed(AdEventData& data) {
    RaiseAt(OnNativeLoadFailed, data, positionShowNativeAd);
}
void Advertisements::HandleNativeAdCallShow(AdEventData& data) {
    RaiseAt(OnNativeCallShow, data, positionShowNativeAd);
}
void Advertisements::HandleNativeClicked(AdEventData& data) {
    RaiseAt(OnNativeClicked, data, positionShowNativeAd);
}
void Advertisements::HandNativeShowing() {
    CountInLevel(&NqToolKit::LevelEvent::nativeShow);
    if (!OnNativeShowing.Empty()) OnNativeShowing.Invoke();
}

void Advertisements::HandleMrecCreate(AdEventData& data) { Raise(OnMrecCreate, data); }
void Advertisements::HandleMrecLoad(AdEventData& data) { Raise(OnMrecLoad, data); }
void Advertisements::HandleMrecLoaded(AdEventData& data) {
    CountInLevel(&NqToolKit::LevelEvent::mrecShow);
    Raise(OnMrecLoaded, data);
}
void Advertisements::HandleMrecLoadFailed(AdEventData& data) { Raise(OnMrecLoadFailed, data); }
void Advertisements::HandleMrecClicked(AdEventData& data) { Raise(OnMrecClicked, data); }
void Advertisements::HandleMrecPaid(AdEventData& data) { Raise(OnMrecPaid, data); }
void Advertisements::HandleMrecOpened(AdEventData& data) { Raise(OnMrecOpened, data); }
void Advertisements::HandleMrecClosed(AdEventData& data) { Raise(OnMrecClosed, data); }

void Advertisements::HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                                     const AdPaidData& paidData) {
    const std::string network = NameOf(advertiser);
    const std::string type = NameOf(adType);
    OnPaid.Invoke(network, type, paidData);
    NqToolKit::NqLevelTracking* tracking = NqFirebase::LevelTracking();
    if (NqToolKit::LevelEvent* record = tracking != nullptr ? tracking->eventLevelPlay() : nullptr) {
        record->revenueInLevel += paidData.Value;
    }
    if (NqToolKit::NqAnalytics* analytics = NqFirebase::Analytics()) {
        analytics->LogAdImpression(network, type, paidData.Mediation, paidData.AdUnit, paidData.Value,
                                   paidData.MicroValue, paidData.CurrencyCode);
    }
    if (NqToolKit::NqAdjust* adjust = NqFirebase::Adjust()) {
        adjust->LogRevenue(network, paidData.Mediation, type, paidData.Value, paidData.CurrencyCode, paidData.AdUnit);
    }
}

std::string Advertisements::ConvertErrorMessage(const std::string& errorMessage) {
    if (errorMessage.empty()) return "Value of ErrorMessage is null";
    const std::u32string characters = engine::Utf8::Decode(errorMessage);
    std::u32string kept;
    std::size_t units = 0;
    for (const char32_t character : characters) {
        const std::size_t width = character > 0xFFFF ? 2 : 1;
        // A character that would be cut in half is left out whole.
        if (units + width > ERROR_MESSAGE_UNITS) return engine::Utf8::Encode(kept);
        units += width;
        kept.push_back(character);
    }
    return errorMessage;
}
