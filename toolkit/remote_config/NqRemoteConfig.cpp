/*
 * Brings remote values into the typed fields, the connection settings and the custom key rows.
 * Initialize gathers the ad settings and custom rows, and InitializeRemote then registers
 * defaults, probes the network and fetches. Success goes through activation before the values are
 * read; an offline probe reads what the service already holds. The paths end in SetFetchDone,
 * which raises the done event once, and a delayed check covers an activation that does not report
 * back. Callbacks from the service hold weak references, as the component may be gone by then.
 */
#include "toolkit/remote_config/NqRemoteConfig.h"

#include <array>
#include <chrono>
#include <ctime>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "platform/firebase/RemoteConfig.h"
#include "toolkit/analytics/FirebaseSettings.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/common/NqDebugLog.h"
#include "toolkit/remote_config/RemoteText.h"

namespace NqToolKit {

namespace {

using Key = NqRemoteConfigKey;

// The order in which the typed fields are read.
constexpr std::array kReadOrder = {
    Key::admob_key, Key::applovin_key, Key::ads_order, Key::rate_order, Key::notification_permissions_android,
    Key::interval_appopen_from_start, Key::interval_between_appopen, Key::interval_between_appopen_interstitial,
    Key::interval_between_appopen_rewarded, Key::interval_interstitial_from_start, Key::interval_between_interstitial,
    Key::interval_between_interstitial_appopen, Key::interval_between_interstitial_rewarded, Key::max_retry_load_ad,
    Key::wait_addition_retry_load_ad, Key::enable_show_loading_ads, Key::time_show_loading_ads, Key::banner_type,
    Key::banner_position, Key::use_collapsible_banner, Key::interval_collapsible_banner_from_start,
    Key::hide_banner_when_show_appopen, Key::hide_banner_when_show_interstitial, Key::hide_banner_when_show_rewarded,
    Key::interval_beetween_collasible_banner, Key::mrec_position, Key::enable_network_reachable,
    Key::enable_internet_connection, Key::interval_check_internet_connection,
};

// The ad keys whose defaults come from the ad settings, in the order they are registered.
constexpr std::array kAdDefaultOrder = {
    Key::interval_appopen_from_start, Key::interval_between_appopen, Key::interval_between_appopen_interstitial,
    Key::interval_between_appopen_rewarded, Key::interval_interstitial_from_start, Key::interval_between_interstitial,
    Key::interval_between_interstitial_appopen, Key::interval_between_interstitial_rewarded, Key::max_retry_load_ad,
    Key::wait_addition_retry_load_ad, Key::enable_show_loading_ads, Key::time_show_loading_ads, Key::banner_type,
    Key::banner_position, Key::use_collapsible_banner, Key::interval_collapsible_banner_from_start,
    Key::hide_banner_when_show_appopen, Key::hide_banner_when_show_interstitial, Key::hide_banner_when_show_rewarded,
    Key::interval_beetween_collasible_banner, Key::mrec_position,
};

// BuildDefaults registers these 4 keys, the 21 of kAdDefaultOrder and 4 more one by one, which
// together are the 29 keys of kReadOrder. A key added to the read order needs a default there and
// a case in ReadInto.
constexpr std::array kTextKeys = {Key::admob_key, Key::applovin_key, Key::ads_order, Key::rate_order};

platform::RemoteDefault Number(float value) { return RemoteText::FloatAsDouble(value); }
// Where std::int64_t is long, long long is a separate type, so the cast settles which type the
// default is built from.
platform::RemoteDefault Whole(long long value) { return static_cast<std::int64_t>(value); }

// The type of each default follows its setting: fractional settings go in as doubles, counts as
// whole numbers, switches as flags and enum settings by their names.
platform::RemoteDefault AssetDefault(Key key, const AdSettings& ads) {
    switch (key) {
        case Key::interval_appopen_from_start: return Number(ads.IntervalAppOpenFromStart);
        case Key::interval_between_appopen: return Number(ads.IntervalBetweenAppOpen);
        case Key::interval_between_appopen_interstitial: return Number(ads.IntervalBetweenAppOpenInterstitial);
        case Key::interval_between_appopen_rewarded: return Number(ads.IntervalBetweenAppOpenRewarded);
        case Key::interval_interstitial_from_start: return Number(ads.IntervalInterstitialFromStart);
        case Key::interval_between_interstitial: return Number(ads.IntervalBetweenInterstitial);
        case Key::interval_between_interstitial_appopen: return Number(ads.IntervalBetweenInterstitialAppOpen);
        case Key::interval_between_interstitial_rewarded: return Number(ads.IntervalBetweenInterstitialRewarded);
        case Key::max_retry_load_ad: return Whole(ads.MaxRetryLoadAd);
        case Key::wait_addition_retry_load_ad: return Number(ads.WaitAdditionRetryLoadAd);
        case Key::enable_show_loading_ads: return ads.enableLoadingShow;
        case Key::time_show_loading_ads: return Number(ads.timeLoadingShow);
        case Key::banner_type: return NameOf(ads.bannerType);
        case Key::banner_position: return NameOf(ads.bannerPosition);
        case Key::use_collapsible_banner: return ads.useAdmobCollapsibleBanner;
        case Key::interval_collapsible_banner_from_start: return Number(ads.intervalCollapsibleBannerFromStart);
        case Key::hide_banner_when_show_appopen: return ads.hideBannerWhenShowAppOpen;
        case Key::hide_banner_when_show_interstitial: return ads.hideBannerWhenShowInterstitial;
        case Key::hide_banner_when_show_rewarded: return ads.hideBannerWhenShowRewarded;
        case Key::interval_beetween_collasible_banner: return Number(ads.intervalBetweenCollapsibleBanner);
        case Key::mrec_position: return NameOf(ads.mrecPosition);
        // No key of kAdDefaultOrder gets here. One added to that list without a case above would
        // quietly be registered as a text.
        default: return std::string();
    }
}

// Stands in when no ad settings were loaded: the banner and mrec texts come from the current
// fields, switches are off and the remaining numbers are 0.
platform::RemoteDefault NoAssetDefault(Key key, const NqRemoteConfig& fields) {
    switch (key) {
        case Key::banner_type: return fields.BannerType;
        case Key::banner_position: return fields.BannerPosition;
        case Key::mrec_position: return fields.MrecPosition;
        case Key::enable_show_loading_ads:
        case Key::use_collapsible_banner:
        case Key::hide_banner_when_show_appopen:
        case Key::hide_banner_when_show_interstitial:
        case Key::hide_banner_when_show_rewarded: return false;
        default: return Whole(0);
    }
}

platform::ConfigValue ValueOf(Key key) { return platform::RemoteConfig::Current().GetValue(NameOf(key)); }

// A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
float WholeNumber(Key key) { return static_cast<float>(ValueOf(key).LongValue()); }

int WholeInt(Key key) {
    // Checked in 64 bits before narrowing: 3000000000 is above the int maximum of 2147483647, so
    // it throws instead of wrapping to a negative number. InitMobileAdsConfig catches the throw.
    const std::int64_t value = ValueOf(key).LongValue();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw std::invalid_argument("Remote config value of " + NameOf(key) + " is out of range");
    }
    return static_cast<int>(value);
}

std::string TimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, so no static buffer is shared between threads. Time
    // zero gives "1970-01-01 00:00:00 UTC", 23 characters, which fits the buffer with its
    // terminator.
    gmtime_r(&seconds, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return buffer;
}

// Compares exactly, so keys that differ only in case count as different.
bool ContainsKey(const std::vector<CustomRemoteConfig>& rows, const std::string& key) {
    for (const auto& row : rows) {
        if (row.key == key) return true;
    }
    return false;
}

// Copies one service value into its field. It may throw, from AdKey::Parse or WholeInt, and the
// assignment for that key is then not made.
void ReadInto(NqRemoteConfig& fields, Key key) {
    switch (key) {
        case Key::admob_key:
        case Key::applovin_key: {
            const std::string text = ValueOf(key).StringValue();
            // Empty text skips the parse and leaves the ad key as it was. Text that is not a valid
            // ad key throws, which ends the read of all later keys too.
            if (!text.empty()) (key == Key::admob_key ? fields.AdmobKey : fields.ApplovinKey) = AdKey::Parse(text);
            break;
        }
        case Key::ads_order: fields.AdOrderJson = ValueOf(key).StringValue(); break;
        case Key::rate_order: fields.RateOrderJson = ValueOf(key).StringValue(); break;
        case Key::notification_permissions_android:
            fields.NotificationPermissionsAndroid = ValueOf(key).BooleanValue();
            break;
        case Key::interval_appopen_from_start: fields.IntervalAppOpenFromStart = WholeNumber(key); break;
        case Key::interval_between_appopen: fields.IntervalBetweenAppOpen = WholeNumber(key); break;
        case Key::interval_between_appopen_interstitial:
            fields.IntervalBetweenAppOpenInterstitial = WholeNumber(key);
            break;
        case Key::interval_between_appopen_rewarded: fields.IntervalBetweenAppOpenRewarded = WholeNumber(key); break;
        case Key::interval_interstitial_from_start: fields.IntervalInterstitialFromStart = WholeNumber(key); break;
        case Key::interval_between_interstitial: fields.IntervalBetweenInterstitial = WholeNumber(key); break;
        case Key::interval_between_interstitial_appopen:
            fields.IntervalBetweenInterstitialAppOpen = WholeNumber(key);
            break;
        case Key::interval_between_interstitial_rewarded:
            fields.IntervalBetweenInterstitialRewarded = WholeNumber(key);
            break;
        case Key::max_retry_load_ad: fields.MaxRetryLoadAd = WholeInt(key); break;
        case Key::wait_addition_retry_load_ad: fields.WaitAdditionRetryLoadAd = WholeNumber(key); break;
        case Key::enable_show_loading_ads: fields.EnableShowLoadingAds = ValueOf(key).BooleanValue(); break;
        case Key::time_show_loading_ads: fields.TimeShowLoadingAds = WholeNumber(key); break;
        case Key::banner_type: fields.BannerType = ValueOf(key).StringValue(); break;
        case Key::banner_position: fields.BannerPosition = ValueOf(key).StringValue(); break;
        case Key::use_collapsible_banner: fields.UseCollapsibleBanner = ValueOf(key).BooleanValue(); break;
        case Key::interval_collapsible_banner_from_start:
            fields.IntervalCollapsibleBannerFromStart = WholeNumber(key);
            break;
        case Key::hide_banner_when_show_appopen: fields.HideBannerWhenShowAppOpen = ValueOf(key).BooleanValue(); break;
        case Key::hide_banner_when_show_interstitial:
            fields.HideBannerWhenShowInterstitial = ValueOf(key).BooleanValue();
            break;
        case Key::hide_banner_when_show_rewarded: fields.HideBannerWhenShowRewarded = ValueOf(key).BooleanValue(); break;
        case Key::interval_beetween_collasible_banner: fields.IntervalBetweenCollapsibleBanner = WholeNumber(key); break;
        case Key::mrec_position: fields.MrecPosition = ValueOf(key).StringValue(); break;
        // The three connection keys go to the static NqCommonConfig, not to this object, so the
        // connection watch sees them without a reference to it.
        case Key::enable_network_reachable: NqCommonConfig::EnableNetworkReachable = ValueOf(key).BooleanValue(); break;
        case Key::enable_internet_connection:
            NqCommonConfig::EnableInternetConnection = ValueOf(key).BooleanValue();
            break;
        case Key::interval_check_internet_connection: NqCommonConfig::IntervalCheckInternetConnection = WholeInt(key); break;
        // A key without a case is skipped silently, with no log line.
        default: break;
    }
}

// The value a key was read as, for the debug line: flags as "True"/"False", whole numbers as digits, texts
// (the ad keys' JSON included) as they came.
std::string ReadText(Key key) {
    const platform::ConfigValue value = ValueOf(key);
    switch (key) {
        case Key::notification_permissions_android:
        case Key::enable_show_loading_ads:
        case Key::use_collapsible_banner:
        case Key::hide_banner_when_show_appopen:
        case Key::hide_banner_when_show_interstitial:
        case Key::hide_banner_when_show_rewarded: return value.BooleanValue() ? "True" : "False";
        case Key::admob_key:
        case Key::applovin_key:
        case Key::ads_order:
        case Key::rate_order:
        case Key::banner_type:
        case Key::banner_position:
        case Key::mrec_position: return value.StringValue();
        // The interval, retry and time keys land here. The connection keys would too, although two
        // of them are flags, but InitMobileAdsConfig leaves them out of its log.
        default: return std::to_string(value.LongValue());
    }
}

}  // namespace

NqRemoteConfig* NqRemoteConfig::Instance() {
    static engine::WeakRef<NqRemoteConfig> cached;
    // The cached component is looked up again when it is gone, when no engine is current, or when
    // it belongs to another engine than the current one. The order matters: the reference is
    // tested before it is followed.
    if (!cached || !engine::Engine::HasCurrent() || &cached->GetEngine() != &engine::Engine::Current()) {
        cached = NqFirebase::RemoteConfig();
    }
    return cached.Get();
}

// Has to run before InitializeRemote, because BuildDefaults takes the ad settings, the custom rows
// and the notification switch from what is set here.
void NqRemoteConfig::Initialize(const FirebaseSettings& settings) {
    adSettings = AdSettings::Load();
    if (adSettings) {
        engine::Log::Info("===> Nq ADS success!");
    } else {
        engine::Log::Error(
            "===> Nq Ads Plugin is not properly configured. Go to NqPlugins > Mobile Ads to set up the plugin. See "
            "the documentation");
    }
    // Without the clear, a second call would find its own earlier rows and report every key as a
    // duplicate.
    customRemoteConfigs.clear();
    // Runtime rows go in first, so they win over the settings: with "lives" = "3" set at run time
    // and "lives" = "5" in the settings, the row keeps "3" and the second is only logged.
    for (const auto& row : runtimeCustomRemoteConfigs.value_or(std::vector<CustomRemoteConfig>{})) {
        if (ContainsKey(customRemoteConfigs, row.key)) {
            LogDebug("ERROR: Runtime Remote Config Duplicate Key " + row.key);
        } else {
            customRemoteConfigs.push_back(row);
        }
    }
    for (const auto& row : settings.CustomRemoteConfigs) {
        if (ContainsKey(customRemoteConfigs, row.key)) {
            LogDebug("ERROR: Editor Remote Config Duplicate Key " + row.key);
        } else {
            customRemoteConfigs.push_back(row);
        }
    }
    // This is a start value only: it is registered as the key's default, and ReadInto later
    // overwrites it with the service's value.
    NotificationPermissionsAndroid = settings.notificationPermissionsAndroid;
}

// Collects the defaults in one list, custom rows first. It changes no field, so the values depend
// on what Initialize and the common settings have stored by now.
platform::RemoteDefaults NqRemoteConfig::BuildDefaults() const {
    platform::RemoteDefaults defaults;
    for (const auto& row : customRemoteConfigs) {
        LogDebug("Custom Remote Config " + row.key + " " + row.value);
        defaults.emplace_back(row.key, row.value);
    }
    for (const Key key : kAdDefaultOrder) {
        // The choice is made for the whole set: with ad settings loaded, every ad default comes
        // from them, otherwise every one comes from NoAssetDefault.
        defaults.emplace_back(NameOf(key), adSettings ? AssetDefault(key, *adSettings) : NoAssetDefault(key, *this));
    }
    for (const Key key : kTextKeys) defaults.emplace_back(NameOf(key), std::string());
    defaults.emplace_back(NameOf(Key::notification_permissions_android), NotificationPermissionsAndroid);
    // These defaults are whatever NqCommonConfig holds at this moment, so the common settings must
    // be applied before InitializeRemote.
    defaults.emplace_back(NameOf(Key::enable_network_reachable), NqCommonConfig::EnableNetworkReachable);
    defaults.emplace_back(NameOf(Key::enable_internet_connection), NqCommonConfig::EnableInternetConnection);
    defaults.emplace_back(NameOf(Key::interval_check_internet_connection),
                          Whole(NqCommonConfig::IntervalCheckInternetConnection));
    return defaults;
}

void NqRemoteConfig::InitializeRemote() {
    LogDebugGameProces("Remote Config", "Initialize");
    const platform::RemoteDefaults defaults = BuildDefaults();
    NqDebugLog::LogDebugGameProces("Remote Config", "Import default data");
    NqDebugLog::LogDebugGameProces("Remote Config", "Set Real Time remote");
    engine::WeakRef<NqRemoteConfig> self(this);
    // The probe waits for the defaults to be set, because its offline branch reads values straight
    // away and needs them in place.
    platform::RemoteConfig::Current().SetDefaultsAsync(defaults, [self] {
        NqRemoteConfig* remote = self.Get();
        if (remote == nullptr) return;
        remote->LogDebug("RemoteConfig configured and ready!");
        remote->StartRoutine(remote->ProbeThenFetch());
    });
}

engine::Routine NqRemoteConfig::ProbeThenFetch() {
    // The empty optional means no answer yet, false a failed probe and true a good one. It is
    // shared because the web callback may run after this routine has been stopped and its frame is
    // gone.
    auto answer = std::make_shared<std::optional<bool>>();
    std::string address = NqCommonConfig::DEFAULT_PROBE_ADDRESS;
    // Only the first configured page is asked; an empty list falls back to the default address.
    if (!NqCommonConfig::DomainsCheckInternet.empty()) address = NqCommonConfig::DomainsCheckInternet.front();
    engine::WebRequest::Get(address, PROBE_TIMEOUT_SECONDS,
                            [answer](const engine::WebResponse& response) { *answer = response.ok; });
    // A named awaiter: the compiler mishandles a temporary one holding a callable here.
    engine::WaitUntil answered{[answer] { return answer->has_value(); }};
    co_await answered;
    // The first star follows the shared pointer, the second reads the optional, which has a value
    // once the wait is over.
    if (**answer) {
        FetchDataAsync();
        co_return;
    }
    LogDebug("RemoteConfig error with no internet!");
    // Offline, the fields still take what the service holds, and waiting listeners are still
    // released. IsFetchSuccess is not set on this path.
    InitMobileAdsConfig();
    InitCustomConfig();
    SetFetchDone();
}

void NqRemoteConfig::FetchDataAsync() {
    LogDebug("Fetching data...");
    platform::IRemoteConfig& service = platform::RemoteConfig::Current();
    service.SetConfigSettingsAsync(platform::ConfigSettings{FETCH_TIMEOUT_MS, 0});
    engine::WeakRef<NqRemoteConfig> self(this);
    // The zero cache age asks for fresh values instead of accepting ones kept from an earlier
    // fetch.
    service.FetchAsync(std::chrono::milliseconds(0), [self](platform::FetchTaskEnd end) {
        if (NqRemoteConfig* remote = self.Get()) remote->FetchComplete(end);
    });
}

// How the task ended is only logged. The next step is chosen from the service's own last fetch
// status.
void NqRemoteConfig::FetchComplete(platform::FetchTaskEnd end) {
    switch (end) {
        case platform::FetchTaskEnd::Canceled: LogDebug("Fetch canceled."); break;
        case platform::FetchTaskEnd::Faulted: LogDebug("Fetch encountered an error."); break;
        case platform::FetchTaskEnd::Completed: LogDebug("Fetch completed successfully!"); break;
    }
    // Started before the status is looked at, so that it covers an activation whose callback does
    // not come. On the other paths SetFetchDone runs at once and the check later finds nothing to
    // do.
    StartRoutine(DelayCheckTimeout());
    const platform::ConfigInfo info = platform::RemoteConfig::Current().Info();
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Success: {
            engine::WeakRef<NqRemoteConfig> self(this);
            platform::RemoteConfig::Current().ActivateAsync([self](bool) {
                if (NqRemoteConfig* remote = self.Get()) remote->OnActivated();
            });
            // Leaves without SetFetchDone: fetched values count only after activation, and
            // listeners told now would read the old ones.
            return;
        }
        case platform::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
                LogDebug("Fetch throttled until " + TimeText(info.throttledEndTime));
            } else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error) {
                LogDebug("Fetch failed for unknown reason");
            }
            break;
        case platform::LastFetchStatus::Pending: LogDebug("Latest Fetch call still pending."); break;
    }
    SetFetchDone();
}

void NqRemoteConfig::OnActivated() {
    // Set before the reads, because InitMobileAdsConfig logs the single values only when this flag
    // is on. The done event comes after both reads, so its listeners find the new values.
    IsFetchSuccess = true;
    InitMobileAdsConfig();
    InitCustomConfig();
    SetFetchDone();
    LogDebug("Remote data loaded and ready (last fetch time " + TimeText(platform::RemoteConfig::Current().Info().fetchTime) +
             ").");
}

engine::Routine NqRemoteConfig::DelayCheckTimeout() {
    co_await engine::WaitRealSeconds{SAFETY_NET_SECONDS};
    // If activation reports after this check has run, OnActivated still reads the new values, but
    // the done event is not raised again.
    if (IsFetchDone) co_return;
    InitMobileAdsConfig();
    InitCustomConfig();
    SetFetchDone();
}

void NqRemoteConfig::InitMobileAdsConfig() {
    LogDebug("== Init Mobile Ads Remote Config ==");
    // Declared outside the try block so that the handler can name the key that failed.
    Key current = kReadOrder.front();
    try {
        // The order decides what a bad value costs: a malformed admob_key, the first, leaves every
        // other key unread, while a bad interval_check_internet_connection, the last, affects only
        // itself.
        for (const Key key : kReadOrder) {
            current = key;
            ReadInto(*this, key);
            if (EnableDebug && IsFetchSuccess && key != Key::enable_network_reachable &&
                key != Key::enable_internet_connection && key != Key::interval_check_internet_connection) {
                NqDebugLog::LogDebug(NameOf(key), ReadText(key));
            }
        }
    } catch (const std::exception& error) {
        // The keys after the bad one keep their previous values.
        engine::Log::Error("[Remote Config] Reading " + NameOf(current) + " stopped the read: " + error.what());
    }
}

void NqRemoteConfig::InitCustomConfig() {
    LogDebug("== Init Custom Remote Config ==");
    try {
        for (auto& row : customRemoteConfigs) {
            // Overwrites the row's start value in place and keeps its key. If a read throws, the
            // rows after it keep the values they had.
            row.value = platform::RemoteConfig::Current().GetValue(row.key).StringValue();
            if (EnableDebug) NqDebugLog::LogDebug(row.key, row.value);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[Remote Config] Reading the custom keys stopped: ") + error.what());
    }
}

void NqRemoteConfig::SetFetchDone() {
    // Activation, the offline branch, a failed fetch and the delayed check can all arrive here;
    // the first one raises the event and later ones return.
    if (isSetFetchDone) return;
    isSetFetchDone = true;
    LogDebugGameProces("Remote Config", "Fetch Done");
    IsFetchDone = true;
    // IsFetchDone is already true when listeners run, so they can test it. Without an NqFirebase
    // on the same object no event is raised, but the flags are set all the same.
    if (NqFirebase* firebase = GetComponent<NqFirebase>()) firebase->OnRemoteFetchDoneEvent.Invoke();
}

// The pointer leads into customRemoteConfigs, so it must not be kept across Initialize, which
// clears and refills that list.
const CustomRemoteConfig* NqRemoteConfig::FindCustom(const std::string& key) const {
    for (const auto& row : customRemoteConfigs) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// Shared by the number and flag getters. An unknown key gives zero or false silently, while a text
// that does not parse gives the same result with an error logged, so the caller cannot tell either
// case from a real 0.
template <typename T, typename Parse>
T NqRemoteConfig::ReadCustom(const std::string& key, const char* type, Parse parse) const {
    const CustomRemoteConfig* row = FindCustom(key);
    if (row == nullptr) return T{};
    if (const auto value = parse(row->value)) return static_cast<T>(*value);
    engine::Log::Error("[Remote Config] Custom key " + key + " holds \"" + row->value + "\", which is not " + type);
    return T{};
}

int NqRemoteConfig::GetIntCustomConfig(const std::string& key) const {
    return ReadCustom<int>(key, "a whole number", RemoteText::ParseInt);
}

std::int64_t NqRemoteConfig::GetLongCustomConfig(const std::string& key) const {
    return ReadCustom<std::int64_t>(key, "a whole number", RemoteText::ParseLong);
}

double NqRemoteConfig::GetDoubleCustomConfig(const std::string& key) const {
    return ReadCustom<double>(key, "a number", RemoteText::ParseDouble);
}

float NqRemoteConfig::GetFloatCustomConfig(const std::string& key) const {
    // Parsed as a double and then narrowed, so a text such as "0.1" becomes the nearest float.
    return ReadCustom<float>(key, "a number", RemoteText::ParseDouble);
}

bool NqRemoteConfig::GetBoolCustomConfig(const std::string& key) const {
    return ReadCustom<bool>(key, "True or False", RemoteText::ParseBool);
}

// Unlike the other getters, this one separates an unknown key, which gives no value, from a row
// whose text is empty.
std::optional<std::string> NqRemoteConfig::GetStringCustomConfig(const std::string& key) const {
    const CustomRemoteConfig* row = FindCustom(key);
    if (row == nullptr) return std::nullopt;
    return row->value;
}

// Stores a row that the next Initialize copies; a call after Initialize does not change the rows
// already in use. The first value for a key stays, and a repeat returns false. The reasons are
// logged only with EnableDebug on, so callers should check the result.
bool NqRemoteConfig::SetRuntimeCustomConfig(const std::string& key, const std::string& value) {
    if (key.empty()) {
        LogDebug("[ERROR] Set Runtime Remote Config Key is Null Or Empty");
        return false;
    }
    // The list is created only for a key that passed the empty test, so a refused empty key leaves
    // it unset.
    if (!runtimeCustomRemoteConfigs) runtimeCustomRemoteConfigs.emplace();
    if (ContainsKey(*runtimeCustomRemoteConfigs, key)) {
        LogDebug("ERROR: Set Runtime Remote Config Duplicate Key " + key);
        return false;
    }
    runtimeCustomRemoteConfigs->push_back({key, value});
    return true;
}

// Callers build the text before the switch is tested, so with EnableDebug off nothing is written
// but the string is still made.
void NqRemoteConfig::LogDebug(const std::string& msg) const {
    if (EnableDebug) NqDebugLog::LogDebug(msg);
}

void NqRemoteConfig::LogDebugGameProces(const std::string& logname, const std::string& msg) const {
    if (EnableDebug) NqDebugLog::LogDebugGameProces(logname, msg);
}

void NqRemoteConfig::LogKeyValue(const std::string& key, const std::string& value) const {
    if (EnableDebug) NqDebugLog::LogDebug(key, value);
}

}  // namespace NqToolKit
