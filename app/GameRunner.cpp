#include "app/GameRunner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

void GameRunner::Configure() {
    if (!options_.dataDir.empty()) engine::Resources::SetDataRoot(options_.dataDir);
    if (options_.seed) engine::Random::Seed(*options_.seed);
}

bool GameRunner::Bounded(const engine::Engine& engine) const {
    const auto& clock = engine.GetClock();
    if (options_.frames && clock.frameCount >= *options_.frames) return true;
    if (options_.seconds && clock.unscaledTime >= *options_.seconds) return true;
    return false;
}

int GameRunner::RunHeadless(engine::Engine& engine) {
    while (!engine.QuitRequested() && !Bounded(engine)) engine.Step();
    engine.Quit();
    return 0;
}

int GameRunner::Run() {
    Configure();
    engine::Engine engine;
    if (engine.Scenes().SceneCountInBuildSettings() == 0) {
        engine::Log::Info("No scenes in the build; nothing to run.");
        return 0;
    }
    engine.Scenes().LoadScene(0);
    return RunHeadless(engine);
}
