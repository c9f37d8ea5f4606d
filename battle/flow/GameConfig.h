#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumJson.h"

// The battle's configuration asset: scoring weights and points, the special score, walking and
// freeze speeds and the idol call. Read-only; loaded on first use.
struct GameConfig {
    static constexpr const char* AssetPath = "Battle/GameConfig";

    std::vector<ThemeItemType> defaultThemes{};
    float moveSpeed = 0.0f;
    float freezeSpeed = 0.0f;
    int topCoefficient = 0;
    int botCoefficient = 0;
    int hairCoefficient = 0;
    int shoesCoefficient = 0;
    int specialScore = 0;
    int formalAppropriateness = 0;
    int casualAppropriateness = 0;
    int InappropriateAppropriateness = 0;
    bool enableIdolCalling = false;
    int levelShowIdolCalling = 0;

    // The asset, or the built-in values with a logged error when it is missing or malformed.
    static const GameConfig& Instance();
    // The values the game ships with, used when the asset can't be read.
    static GameConfig BuiltIn();
    // Tests: use these values until the next reset; a reset loads the asset again on next use.
    static void SetInstance(GameConfig config);
    static void ResetInstance();

private:
    static std::optional<GameConfig>& Slot();
    static GameConfig LoadAsset();
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameConfig, defaultThemes, moveSpeed, freezeSpeed, topCoefficient,
                                                botCoefficient, hairCoefficient, shoesCoefficient, specialScore,
                                                formalAppropriateness, casualAppropriateness,
                                                InappropriateAppropriateness, enableIdolCalling, levelShowIdolCalling)
