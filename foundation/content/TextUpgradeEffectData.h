#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Floating texts of the body and face upgrades.
struct TextUpgradeEffectData {
    std::vector<std::string> bodyTexts{};
    std::vector<std::string> faceTexts{};

    bool operator==(const TextUpgradeEffectData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TextUpgradeEffectData, bodyTexts, faceTexts)
