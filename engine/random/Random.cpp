/*
 * Draws every number from one std::mt19937_64 that the functions share, so a Seed call fixes the
 * sequence of all later draws.
 */
#include "engine/random/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
    // Built on the first call and seeded from random_device; Seed replaces that state.
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The subtraction cannot overflow, as maxExclusive is above minInclusive here.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a closed interval: scale a 24-bit integer so both ends are reachable.
    std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
    const float t = static_cast<float>(dist(Engine())) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
