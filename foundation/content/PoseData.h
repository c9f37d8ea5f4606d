#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One pose: its animation (also the stored pose), picture and sound.
struct PoseData {
    std::string skeletonAnimation{};
    std::string animationName{};
    std::string sprite{};
    std::string sfxName{};

    bool operator==(const PoseData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PoseData, skeletonAnimation, animationName, sprite, sfxName)
