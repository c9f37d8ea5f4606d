/*
 * Decides which ad network serves each ad type. ApplySettings builds one list per type from
 * allAdvertisers, sorted by the order number in each entry's mediation settings, and UseOrder
 * walks such a list to the first adapter that qualifies. An order given as JSON, from a set text,
 * the remote config or a downloaded file, is written into those settings by UpdateSettings, which
 * then rebuilds the lists. It therefore has an effect only once allAdvertisers is filled.
 */
#include "ads/front/Advertisements.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ads/front/FileLoader.h"
#include "engine/log/Log.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

using NqToolKit::ICustomAds;
using NqToolKit::NameOf;
using NqToolKit::NqFirebase;
using NqToolKit::SupportedAdvertisers;

namespace {

// ApplySettings dereferences what ListFor returns for each of these, so a type added here needs
// its own case in ListFor.
constexpr std::array<SupportedAdTypes, 6> kOrderedTypes{SupportedAdTypes::Banner,  SupportedAdTypes::Interstitial,
                                                        SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen,
                                                        SupportedAdTypes::Native,   SupportedAdTypes::MREC};

// A missing row reads as 0, the value that keeps a network out of the type's list.
int OrderOf(const Advertiser& entry, SupportedAdTypes adType) {
    const auto row = entry.mediationSettings->SettingsFor(adType);
    return row ? row->Order() : 0;
}

}  // namespace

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

// The lists are rebuilt from nothing, so this can run again after any change of order numbers.
// With orders 2, 0 and 1 for three networks, the list holds the third and then the first; the
// second is left out.
void Advertisements::ApplySettings() {
    for (const SupportedAdTypes adType : kOrderedTypes) {
        std::vector<Advertiser>& list = *ListFor(adType);
        list.clear();
        for (const Advertiser& entry : allAdvertisers) {
            if (OrderOf(entry, adType) != 0) list.push_back(entry);
        }
        // Networks with equal numbers keep their places from allAdvertisers, which a plain sort
        // would not promise.
        std::stable_sort(list.begin(), list.end(), [adType](const Advertiser& a, const Advertiser& b) {
            return OrderOf(a, adType) < OrderOf(b, adType);
        });
    }
}

// Returns null when the list is empty or no entry qualifies. Banner, interstitial, rewarded and
// app open adapters must have an ad available now, so a network without one is passed over for the
// next. Native and MREC are matched by network only, and their callers have to ask about
// availability themselves.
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

// The pointer leads into the given vector and holds only until that vector is changed.
const Advertiser* Advertisements::FindIn(const std::vector<Advertiser>& advertisers,
                                         SupportedAdvertisers advertiser) const {
    const auto it = std::find_if(advertisers.begin(), advertisers.end(),
                                 [advertiser](const Advertiser& entry) { return entry.advertiser == advertiser; });
    return it == advertisers.end() ? nullptr : &*it;
}

// Looks for the Android row alone; null means the network was not added or has no such row.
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

// A text from SetAdOrder wins over the remote one. If both are empty, or the JSON can't be parsed,
// the lists stay as ApplySettings last built them.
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
            // An empty list for a type gives 0 to each network that has a row for it, so the
            // ApplySettings call below leaves that type without networks.
            if (names.empty()) {
                row->adType = adType;
                row->SetOrder(0);
            } else if (std::find(names.begin(), names.end(), NameOf(entry.advertiser)) != names.end()) {
                row->adType = adType;
                // The 1 is added because an enum value of 0 would otherwise become order 0 and
                // switch the network off.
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
    // Searching backwards from index 0 can match only at the start, so this is a prefix test. An
    // empty address or another scheme starts no download.
    if (url.rfind("http", 0) == 0 || url.rfind("file", 0) == 0) StartRoutine(LoadFileRoutine(url));
}

// The address is taken by value because the routine outlives the call that started it. When the
// download ends, a valid order overwrites the numbers then in force, while a bad or absent body
// changes nothing.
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
