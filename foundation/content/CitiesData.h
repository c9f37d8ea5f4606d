#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/CityData.h"

// Every city that can be reached.
struct CitiesData {
    std::vector<CityData> cities{};

    // Authoring: appends a city.
    void RecruitData(const CityData& data);

    bool operator==(const CitiesData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CitiesData, cities)
