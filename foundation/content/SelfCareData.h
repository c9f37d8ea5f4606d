#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// One upgrade curve (body or face): the price and the bonus percent at a level.
struct SelfCareData {
    int basePrice = 0;
    float increaseCoin = 1.0f;
    int basePercent = 0;
    float increasePercent = 1.0f;

    // basePrice raised `level` times by increaseCoin, rounded up at every step, in single precision.
    std::int64_t GetIncreaseCoin(int level) const;
    // basePercent multiplied `level` times by increasePercent in single precision, truncated.
    std::int64_t GetIncreasePercent(int level) const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SelfCareData, basePrice, increaseCoin, basePercent, increasePercent)
