#pragma once

#include <vector>

#include <nlohmann/json.hpp>

// Authoring: item ids marked for ads, premium and price.
struct DollSkinHelper {
    std::vector<int> ads{};
    std::vector<int> premiums{};
    std::vector<int> prices{};

    bool operator==(const DollSkinHelper&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DollSkinHelper, ads, premiums, prices)
