#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/settings/SupportedAdTypes.h"

// The ad order: for each ad type the networks that serve it, by member name ("Admob", "AppLovin").
// A list the text lacks is empty, which turns that type off.
struct AdOrder {
    std::vector<std::string> OrderBanner;
    std::vector<std::string> OrderInterstitial;
    std::vector<std::string> OrderReward;
    std::vector<std::string> OrderAppOpen;
    std::vector<std::string> OrderNative;
    std::vector<std::string> OrderMrec;

    // None, with the reason in error, when the text is not JSON of this shape or names an unknown network.
    static std::optional<AdOrder> FromJson(const std::string& text, std::string& error);

    // The list of an ad type; an empty one for a type without a list.
    const std::vector<std::string>& ListFor(SupportedAdTypes adType) const;
};
