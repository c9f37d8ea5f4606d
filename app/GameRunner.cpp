#include "app/GameRunner.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/AppFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/RemoteConfig.h"

void GameRunner::Configure() {
    if (!options_.dataDir.empty()) engine::Resources::SetDataRoot(options_.dataDir);
    if (options_.seed) engine::Random::Seed(*options_.seed);
    if (!options_.saveDir.empty()) engine::AppFolders::SetPersistentDataPath(options_.saveDir);
    const auto saveFolder = engine::AppFolders::PersistentDataPath();
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePrefsStore>(saveFolder));
    platform::EventLog::OpenFolder(saveFolder);
    auto remoteConfig = std::make_unique<platform::SimulatedRemoteConfig>();
    remoteConfig->SetDataFolder(engine::Resources::DataRoot());
    remoteConfig->SetSaveFolder(saveFolder);
    platform::RemoteConfig::Use(std::move(remoteConfig));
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
