/*
 * Wraps the pose list for JSON; a missing poses key reads as an empty list.
 */
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/PoseData.h"

// Every pose.
struct PosesData {
    std::vector<PoseData> poses{};

    bool operator==(const PosesData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PosesData, poses)
