/*
 * Prepares a battle that tests can load with one call. The constructor clears the last run, points
 * resources at the repository's data, creates the objects that must outlive a scene change, and
 * only then registers the scenes. Load then runs the registered builder and one frame. The read
 * methods filter the shared event and log records afresh on each call, so their results grow as
 * the battle goes on.
 */
#include "tests/battle/scenes/GameplaySceneRig.h"

#include <filesystem>

#include "battle/flow/GameConfig.h"
#include "battle/scenes/GameplayScene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/app/AudioManager.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EventDispatcher.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "tests/battle/flow/BattleContent.h"
#include "toolkit/analytics/NqLevelTracking.h"

GameplaySceneRig::GameplaySceneRig() {
    BattleContent::ResetRun();
    engine::Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
    StartPersistent();
    // The builder runs at LoadScene, not here. It captures this and hands out the address of
    // findOpponent, so the rig must stay in place for as long as the scene can be loaded.
    engine.Scenes().AddToBuild("Gameplay", [this] { GameplayScene::Build(engine, {.findOpponent = &findOpponent}); });
    engine.Scenes().AddToBuild("Main", [] {});
}

GameplaySceneRig::~GameplaySceneRig() {
    // Members are destroyed only after this body, so the component behind analytics still exists
    // here and can let go of the host.
    analytics->SetHost(nullptr);
    // The time scale is static: a value left by one test would carry over into the next.
    engine::Time::SetTimeScale(1.0f);
    GameConfig::ResetInstance();
}

void GameplaySceneRig::StartPersistent() {
    engine.CreateObject("AssetsManager").AddComponent<AssetsManager>();
    engine.CreateObject("AudioManager").AddComponent<AudioManager>();
    EventDispatcher::Instance();
    engine::GameObject& firebase = engine.CreateObject("NqFirebase");
    analytics = &firebase.AddComponent<NqToolKit::NqAnalytics>();
    analytics->SetHost(&analyticsHost);
    analytics->IsFirebaseInitialized = true;
    analytics->EnableAnalytics = true;
    firebase.AddComponent<NqToolKit::NqLevelTracking>();
    engine.DontDestroyOnLoad(firebase);
    engine::GameObject& holder = engine.CreateObject("MainController");
    holder.AddComponent<FakeAdBridgeHolder>().bridge = &ads;
    engine.DontDestroyOnLoad(holder);
    engine::GameObject& changer = engine.CreateObject("SceneChanger");
    sceneChanger = &changer.AddComponent<FakeSceneChanger>();
    engine.DontDestroyOnLoad(changer);
    engine.StepFrames(1);
}

void GameplaySceneRig::Load() {
    engine.Scenes().LoadScene("Gameplay");
    engine.StepFrames(1);
}

bool GameplaySceneRig::Tap(engine::Button* button) {
    // Null and hidden give the same false. A button that is active itself but sits under a hidden
    // parent counts as hidden too.
    if (!button || !button->GetGameObject().ActiveInHierarchy()) return false;
    button->Click();
    return true;
}

std::vector<platform::EventRecord> GameplaySceneRig::Events(const std::string& name) const {
    std::vector<platform::EventRecord> found;
    for (const auto& record : platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE)) {
        if (record.name == name) found.push_back(record);
    }
    return found;
}

std::vector<std::string> GameplaySceneRig::Checkpoints() const {
    std::vector<std::string> names;
    // A record without a checkpoint still adds an empty name, so positions match those of the
    // events.
    for (const auto& record : Events("funnel_user2")) names.push_back(record.parameters.value("checkpoint", ""));
    return names;
}

int GameplaySceneRig::LogCount(const std::string& fragment) const {
    int count = 0;
    // Counts lines, not occurrences: a line holding the fragment twice adds 1.
    for (const auto& line : engine::Log::Captured()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}
