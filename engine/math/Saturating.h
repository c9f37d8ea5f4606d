#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine {

// Counts kept in the store are ints that an old or edited store may hold at a limit: a change that
// would pass the limit stops at it instead of wrapping.
class Saturating {
public:
    static constexpr int Add(int value, std::int64_t delta) {
        // Any delta beyond the int range's width lands at a limit anyway; bounding it keeps the sum in range.
        constexpr std::int64_t kWidth = std::int64_t{1} << 32;
        const std::int64_t sum = value + std::clamp(delta, -kWidth, kWidth);
        return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    }
};

}  // namespace engine
