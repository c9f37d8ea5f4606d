#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/EquipmentType.h"
#include "foundation/content/TopicType.h"
#include "foundation/core/Bounds.h"
#include "foundation/core/EnumInfo.h"

namespace engine {
class RectTransform;
class SkeletonAnimation;
class Transform;
}  // namespace engine

// Small text, number, random and enum helpers shared by the game.
class Helpers {
public:
    static bool IsInRange(float value, float target, float range);
    // The first run of decimal digits as an int; 0 (with an error, except for "default") otherwise.
    static int GetIntFromString(const std::string& input);
    static EquipmentType GetEquipmentType(const std::string& skinName);
    static std::string GetFirstThreeChars(const std::string& input);
    // The item types of a topic; a topic with no item types (UnderWare or unknown) logs an error
    // and gives an empty list.
    static std::vector<EquipmentType> ConvertTopicTypeToEquipmentType(TopicType topicType);
    static TopicType ConvertEquipmentTypeToTopicType(EquipmentType equipmentType);

    // Whether the object's world position lies inside the world box of the zone's rectangle.
    static bool IsWithinZone(const engine::Transform& objTransform, const engine::RectTransform& zoneTransform);
    // The world box around the rectangle's four corners.
    static Bounds GetBounds(const engine::RectTransform& rectTransform);
    // Tweens the tint of the animation's skeleton to the colour over game time.
    static engine::Tweens::ColorTween DOColor(engine::SkeletonAnimation& target, const engine::Color& endValue,
                                              float duration);

    // Short number text with a k, M, B, ... suffix per power of 1000 ("1.5k", "123k").
    static std::string ToSI(double d);
    static float ToShort(double d);
    static std::string FormatTime(int time);

    static bool GetRandomBool();
    // A uniform int in [baseNumber - range, baseNumber + range].
    static int GetRandomInRange(int baseNumber, int range);

    // Shuffles in place: item i swaps with a uniform j in [i, count - 1], for i up to count - 2.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        const int count = static_cast<int>(ts.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = engine::Random::Range(i, count);
            std::swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
        }
    }

    // The member after `current` in declaration order, wrapping; an undeclared value gives the first.
    template <NamedEnum T>
    static T GetNextEnumValue(T current) {
        const auto& members = EnumInfo<T>::members;
        const std::size_t n = members.size();
        const std::size_t i = IndexOf(current);
        if (i == n) return members[0].value;
        return members[(i + 1) % n].value;
    }

    // The member before `current`, wrapping from the first to the last.
    template <NamedEnum T>
    static T GetPrevEnumValue(T current) {
        const auto& members = EnumInfo<T>::members;
        const std::size_t n = members.size();
        std::size_t i = IndexOf(current);
        if (i == n) i = 0;
        return members[(i + n - 1) % n].value;
    }

private:
    template <NamedEnum T>
    static std::size_t IndexOf(T value) {
        const auto& members = EnumInfo<T>::members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].value == value) return i;
        }
        return members.size();
    }

    struct SIParts {
        std::string number;
        int exponent;
    };
    static SIParts SplitSI(double d);
};
