#pragma once

#include <nlohmann/json.hpp>

// A range of ints, both ends included.
struct MinMaxRange {
    int min = 0;
    int max = 0;

    MinMaxRange() = default;
    MinMaxRange(int min, int max);

    bool ValueInRange(float value) const;
    // A uniformly random int from min to max, both included; an empty range gives min.
    int RandomValue() const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MinMaxRange, min, max)
