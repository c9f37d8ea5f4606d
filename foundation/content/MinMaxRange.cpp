/*
 * Tests and draws from a closed int range; a range with max below min contains no value and draws
 * min.
 */
#include "foundation/content/MinMaxRange.h"

#include "engine/random/Random.h"

MinMaxRange::MinMaxRange(int min, int max) : min(min), max(max) {}

bool MinMaxRange::ValueInRange(float value) const {
    return static_cast<float>(min) <= value && value <= static_cast<float>(max);
}

int MinMaxRange::RandomValue() const {
    if (max < min) return min;
    return engine::Random::Range(min, max + 1);
}
