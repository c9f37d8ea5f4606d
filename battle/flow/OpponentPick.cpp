/*
 * Chooses the opponent's option by day: a first-match search on the days that have a filter, and a
 * random draw when the day has none or the search finds nothing.
 */
#include "battle/flow/OpponentPick.h"

#include <algorithm>
#include <string>

#include "engine/random/Random.h"
#include "foundation/core/DebugExtensions.h"

namespace {
constexpr int kShownOptions = 3;
}

std::optional<PickerInfo> OpponentPick::Choose(int pkDay, const std::vector<PickerInfo>& options) {
    if (options.empty()) {
        DebugExtensions::LogError("GamePlayUI", "No option for the opponent to pick");
        return std::nullopt;
    }
    std::optional<PickerInfo> pick;
    if (pkDay <= 3) {
        pick = FirstOf(options, false);
    } else if (pkDay >= 6 && pkDay <= 10) {
        pick = FirstOf(options, true);
    } else {
        // Days 4, 5 and 11 onward have no filter and go straight to the draw.
        return Any(options);
    }
    if (pick) return pick;
    DebugExtensions::LogWarning("GamePlayUI", "The topic has no option for day " + std::to_string(pkDay) +
                                                  "; the opponent picks any");
    return Any(options);
}

std::optional<PickerInfo> OpponentPick::FirstOf(const std::vector<PickerInfo>& options, bool casualToo) {
    const auto fits = [casualToo](const PickerInfo& option) {
        return option.appropriateness == Appropriateness::Inappropriate ||
               (casualToo && option.appropriateness == Appropriateness::Casual);
    };
    // List order decides between several fits: with casualToo, a casual option standing before the
    // inappropriate one wins.
    const auto found = std::ranges::find_if(options, fits);
    if (found == options.end()) return std::nullopt;
    return *found;
}

std::optional<PickerInfo> OpponentPick::Any(const std::vector<PickerInfo>& options) {
    // Keeps the draw to the first three entries, or to fewer if the list is shorter; Choose has
    // already turned away an empty list, so count is at least 1.
    const int count = std::min(static_cast<int>(options.size()), kShownOptions);
    return options[static_cast<std::size_t>(engine::Random::Range(0, count))];
}
