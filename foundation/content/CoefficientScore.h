#pragma once

#include <nlohmann/json.hpp>

#include "foundation/content/MinMaxRange.h"

// A judge's raw score range and the score drawn for it.
struct CoefficientScore {
    MinMaxRange checkRange{};
    MinMaxRange randomRange{};
    int expReward = 0;

    bool operator==(const CoefficientScore&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CoefficientScore, checkRange, randomRange, expReward)
