#pragma once

#include <nlohmann/json.hpp>

// An authored milestone of a city; not read by the game.
struct Milestone {
    int milestone = 0;
    int rewards = 0;

    bool operator==(const Milestone&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Milestone, milestone, rewards)
