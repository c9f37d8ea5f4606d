#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/VEvents.h"

// A fresh run for the battle's popups: empty store, context at its start, log captured quietly.
inline void ResetPopupRun(std::uint64_t seed) {
    engine::Log::SetEchoToStderr(false);
    engine::Log::ClearCaptured();
    engine::PlayerPrefs::UseMemory();
    DataManager::ResetInstance();
    VEvents::Reset();
    ConfigGame::Reset();
    engine::Random::Seed(seed);
}

// The catalogue with the given content, started.
inline AssetsManager& StartPopupCatalogue(engine::Engine& engine, ContentSet content) {
    AssetsManager& assets = engine.CreateObject("AssetsManager").AddComponent<AssetsManager>(std::move(content));
    engine.StepFrames(1);
    return assets;
}
