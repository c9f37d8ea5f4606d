/*
 * Keeps one configuration for the process in an optional slot that is empty until Instance() fills
 * it from the asset or, failing that, from the built-in values. SetInstance and ResetInstance
 * write the same slot, so a reset makes the next Instance() call load again.
 */
#include "battle/flow/GameConfig.h"

#include "engine/service/PersistentState.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/core/DebugExtensions.h"

namespace {
// Back to the asset as a fresh process reads it (between tests).
[[maybe_unused]] const bool kPersistentState =
    engine::PersistentState::Register("GameConfig", [] { GameConfig::ResetInstance(); });
}  // namespace

const GameConfig& GameConfig::Instance() {
    auto& slot = Slot();
    // A failed load fills the slot too, so its error is logged once and not at each read.
    if (!slot) slot = LoadAsset();
    return *slot;
}

GameConfig GameConfig::BuiltIn() {
    GameConfig config;
    config.moveSpeed = 2.5f;
    config.freezeSpeed = 0.3f;
    config.topCoefficient = 2;
    config.botCoefficient = 2;
    config.hairCoefficient = 2;
    config.shoesCoefficient = 2;
    config.specialScore = 10;
    config.formalAppropriateness = 5;
    config.casualAppropriateness = 3;
    config.InappropriateAppropriateness = 1;
    config.enableIdolCalling = true;
    config.levelShowIdolCalling = 3;
    return config;
}

void GameConfig::SetInstance(GameConfig config) {
    Slot() = std::move(config);
}

void GameConfig::ResetInstance() {
    // This destroys the stored value, so references taken from Instance() earlier must not be used
    // afterwards.
    Slot().reset();
}

std::optional<GameConfig>& GameConfig::Slot() {
    // Being local, the slot is built on first use, whatever the order of static initialisation.
    static std::optional<GameConfig> instance;
    return instance;
}

GameConfig GameConfig::LoadAsset() {
    if (auto loaded = ContentLoader::Load<GameConfig>(AssetPath)) return std::move(*loaded);
    DebugExtensions::LogError("GameConfig", std::string("No battle configuration at ") + AssetPath +
                                                "; the built-in values are used");
    return BuiltIn();
}
