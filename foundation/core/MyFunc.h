#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// Money texts and list helpers.
class MyFunc {
public:
    // Abbreviation letters by the power they stand for, smallest first.
    static const std::map<long long, std::string> abbrevations;

    // "999", "1.5K", "2.3M": truncated to one decimal in single precision.
    static std::string FormatMoney(long long number);

    // `position` moved by a uniform offset in [-delta, delta] on each axis.
    static engine::Vector3 GetRandomPosition(const engine::Vector3& position, float deltaX, float deltaY, float deltaZ);

    // After 0.5 s of game time, counts from `from` to `to` over `duration`, writing prefix + the money
    // text of the count into the label on every step and of `to` at the end.
    static engine::Tweens::FloatTween TweenNumber(long long from, long long to, engine::Label& text,
                                                  const std::string& prefix, float duration);
    // Sets the render layer of the object and of everything below it.
    static void ChangeLayers(engine::GameObject& go, int layer);

    // A uniformly random element; an empty list logs an error and gives a default value.
    template <class T>
    static T RandomValue(const std::vector<T>& input) {
        if (input.empty()) {
            engine::Log::Error("[MyFunc] RandomValue of an empty list");
            return T{};
        }
        const int index = engine::Random::Range(0, static_cast<int>(input.size()));
        return input[static_cast<std::size_t>(index)];
    }

    // Shuffles in place: item i swaps with a uniform j in [i, count - 1], for every i.
    template <class T>
    static void Shuffle(std::vector<T>& input) {
        const int count = static_cast<int>(input.size());
        for (int i = 0; i < count; ++i) {
            const int j = engine::Random::Range(i, count);
            std::swap(input[static_cast<std::size_t>(i)], input[static_cast<std::size_t>(j)]);
        }
    }

    // Consecutive chunks of nSize items, the last one shorter; a size below 1 gives one chunk.
    template <class T>
    static std::vector<std::vector<T>> Split(const std::vector<T>& locations, int nSize) {
        std::vector<std::vector<T>> chunks;
        const std::size_t size = nSize < 1 ? locations.size() : static_cast<std::size_t>(nSize);
        for (std::size_t i = 0; i < locations.size(); i += size) {
            const std::size_t end = std::min(locations.size(), i + size);
            chunks.emplace_back(locations.begin() + static_cast<std::ptrdiff_t>(i),
                                locations.begin() + static_cast<std::ptrdiff_t>(end));
        }
        return chunks;
    }
};
