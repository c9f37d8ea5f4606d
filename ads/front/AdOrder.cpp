/*
 * Reads the ad order from JSON into one list of network names per ad type. FromJson parses the
 * text, checks that it is an object and runs ReadList over the keys in kLists; ListFor later picks
 * the list for a type. One bad list rejects the whole order, so a caller never sees half of one.
 */
#include "ads/front/AdOrder.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads/settings/SupportedAdvertisers.h"
#include "engine/json/BoundedJson.h"

namespace {

using ListField = std::vector<std::string> AdOrder::*;

// Ties each JSON key to the field it fills. A new list needs a row here and a case in ListFor.
constexpr std::array<std::pair<const char*, ListField>, 6> kLists{{
    {"OrderBanner", &AdOrder::OrderBanner},
    {"OrderInterstitial", &AdOrder::OrderInterstitial},
    {"OrderReward", &AdOrder::OrderReward},
    {"OrderAppOpen", &AdOrder::OrderAppOpen},
    {"OrderNative", &AdOrder::OrderNative},
    {"OrderMrec", &AdOrder::OrderMrec},
}};

bool ReadList(const nlohmann::json& value, const std::string& key, std::vector<std::string>& list, std::string& error) {
    // An explicit null counts like a missing key and leaves the list empty.
    if (value.is_null()) return true;
    if (!value.is_array()) {
        error = key + " is not a list";
        return false;
    }
    for (const auto& item : value) {
        if (!item.is_string() || !NqToolKit::ParseName<NqToolKit::SupportedAdvertisers>(item.get<std::string>())) {
            error = key + " names an unknown network: " + item.dump();
            return false;
        }
        // Order and duplicates are kept as written: ["AppLovin", "Admob"] gives two entries with
        // AppLovin first.
        list.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<AdOrder> AdOrder::FromJson(const std::string& text, std::string& error) {
    std::string why;
    const nlohmann::json document = engine::BoundedJson::Parse(text, &why);
    if (document.is_discarded() || !document.is_object()) {
        error = why.empty() ? "not a JSON object" : "not a JSON object: " + why;
        return std::nullopt;
    }
    AdOrder order;
    for (const auto& [key, field] : kLists) {
        const auto it = document.find(key);
        // Keys outside kLists are ignored. Names read before a bad one are thrown away with the
        // local order.
        if (it != document.end() && !ReadList(*it, key, order.*field, error)) return std::nullopt;
    }
    return order;
}

const std::vector<std::string>& AdOrder::ListFor(SupportedAdTypes adType) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<std::string> kNone;
    switch (adType) {
        case SupportedAdTypes::Banner: return OrderBanner;
        case SupportedAdTypes::Interstitial: return OrderInterstitial;
        case SupportedAdTypes::Rewarded: return OrderReward;
        case SupportedAdTypes::AppOpen: return OrderAppOpen;
        case SupportedAdTypes::Native: return OrderNative;
        case SupportedAdTypes::MREC: return OrderMrec;
        default: return kNone;
    }
}
