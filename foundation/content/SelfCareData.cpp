#include "foundation/content/SelfCareData.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"

namespace {

// A curve that leaves the 64-bit range is authored wrong; the price stays at the largest value
// rather than wrapping round to a small or negative one.
std::int64_t ToInt64(float value, const char* curve) {
    constexpr float limit = 9.2233720368547758e18f;
    if (std::isnan(value)) {
        // Read as unaffordable rather than free.
        engine::Log::Error(std::string("[SelfCareData] ") + curve + " is not a number");
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value >= limit || value <= -limit) {
        engine::Log::Error(std::string("[SelfCareData] ") + curve + " is beyond the 64-bit range");
        return value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::int64_t SelfCareData::GetIncreaseCoin(int level) const {
    float price = static_cast<float>(basePrice);
    for (int i = 0; i < level && std::isfinite(price); ++i) price = std::ceil(price * increaseCoin);
    return ToInt64(price, "GetIncreaseCoin");
}

std::int64_t SelfCareData::GetIncreasePercent(int level) const {
    float percent = static_cast<float>(basePercent);
    for (int i = 0; i < level && std::isfinite(percent); ++i) percent = percent * increasePercent;
    return ToInt64(std::trunc(percent), "GetIncreasePercent");
}
