#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable random engine of the game.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // An int in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
