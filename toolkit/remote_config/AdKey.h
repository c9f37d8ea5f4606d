#pragma once

#include <optional>
#include <string>

namespace NqToolKit {

// Ad unit ids delivered by a remote key; an absent member keeps the adapter's own id.
struct AdKey {
    std::optional<std::string> banner_id;
    std::optional<std::string> interstitial_id;
    std::optional<std::string> rewarded_id;
    std::optional<std::string> app_open_id;
    std::optional<std::string> native_id;
    std::optional<std::string> mrec_id;

    // Throws std::invalid_argument when the text is not a JSON object of string members.
    static AdKey Parse(const std::string& text);
};

}  // namespace NqToolKit
