#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/content/CityType.h"
#include "foundation/content/Milestone.h"
#include "foundation/core/EnumJson.h"

// One city: its heart threshold and the pictures of its banner and photo background.
struct CityData {
    CityType cityType = CityType::Default;
    std::string icon{};
    std::string cover{};
    std::string skeleton{};
    std::string skin{};
    int heartUnlock = 0;
    Milestone milestone1{};
    Milestone milestone2{};
    Milestone milestone3{};
    int rewards = 0;

    bool operator==(const CityData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CityData, cityType, icon, cover, skeleton, skin, heartUnlock, milestone1, milestone2, milestone3, rewards)
