#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One attack: its animation on each side (the right one is the stored attack), picture and sound.
struct AttackData {
    std::string skeletonAnimation{};
    std::string animationNameL{};
    std::string animationNameR{};
    std::string sprite{};
    std::string sfxName{};

    bool operator==(const AttackData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttackData, skeletonAnimation, animationNameL, animationNameR, sprite, sfxName)
