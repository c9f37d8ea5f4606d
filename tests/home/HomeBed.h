#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/popups/LoadingPKMode.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/SceneChanger.h"
#include "foundation/app/scenes/PlaceholderScene.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/VEvents.h"
#include "home/screen/HomeScene.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/foundation/ui/UiFakes.h"
#include "tests/support/FreshToolkit.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqLevelTracking.h"

// A run of the game without its start-up: the persistent objects of the boot scene (scene changer,
// audio, the catalogue on the shipped data with its loading overlay, the find-opponent screen), the
// analytics module up, an ad bridge that records, and the real home scene.
class HomeBed : public ::testing::Test {
protected:
    void SetUp() override {
        vestique_test::FreshToolkit();
        engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
        DataManager::ResetInstance();
        VEvents::Reset();
        ConfigGame::Reset();
        engine::Random::Seed(7);
        platform::EventLog::Clear();
        engine.Scenes().AddToBuild("Boot", [this] { Persistent(); });
        engine.Scenes().AddToBuild("Main", [this] { HomeScene::Build(engine); });
        engine.Scenes().AddToBuild("Gameplay", [this] { PlaceholderScene::Build(engine, "Gameplay"); });
        engine.Scenes().AddToBuild("SelfCare", [this] { BuildMakeover(); });
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        DataManager::ResetInstance();
    }

    // Boots the persistent objects, then enters the home through the scene changer.
    void EnterHome() {
        if (!booted_) {
            engine.Scenes().LoadScene("Boot");
            engine.Step();
            booted_ = true;
        }
        SceneChanger::Instance().LoadScene("Main");
        engine.Step();
    }
    void Load(const std::string& scene) {
        SceneChanger::Instance().LoadScene(scene);
        engine.Step();
    }
    virtual void BuildMakeover() { PlaceholderScene::Build(engine, "SelfCare"); }

    std::string Active() { return engine.Scenes().GetActiveScene().name; }
    template <typename T>
    T& Find(const std::string& name) {
        engine::GameObject* object = engine.Find(name);
        EXPECT_NE(object, nullptr) << name;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
    engine::GameObject* Object(const std::string& name) const { return engine.Find(name); }

    static std::vector<platform::EventRecord> Records() {
        return platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE);
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& record : Records()) names.push_back(record.name);
        return names;
    }
    static int Count(const std::string& name) {
        const std::vector<std::string> names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // The parameters of the last event of that name; null when none was sent.
    static nlohmann::ordered_json Last(const std::string& name) {
        nlohmann::ordered_json found;
        for (const auto& record : Records()) {
            if (record.name == name) found = record.parameters;
        }
        return found;
    }

    engine::Engine engine;
    platform::PlatformDriver driver;
    RecordingAdBridge bridge;
    LoadingPKMode* findOpponent = nullptr;
    NqToolKit::NqLevelTracking* levelTracking = nullptr;

private:
    engine::GameObject& Keep(const std::string& name) {
        engine::GameObject& object = engine.CreateObject(name);
        engine.DontDestroyOnLoad(object);
        return object;
    }
    void Persistent() {
        Keep("SceneChanger").AddComponent<SceneChanger>();
        Keep("AudioManager").AddComponent<AudioManager>();
        auto& assets = Keep("AssetsManager").AddComponent<AssetsManager>();
        assets.loadingScreen = &LoadingScreen::Build(engine);
        Keep("MainController").AddComponent<FakeAdHolder>().bridge = &bridge;
        engine::GameObject& module = Keep("NqFirebase");
        auto& analytics = module.AddComponent<NqToolKit::NqAnalytics>();
        analytics.IsFirebaseInitialized = true;
        analytics.EnableAnalytics = true;
        levelTracking = &module.AddComponent<NqToolKit::NqLevelTracking>();
        engine::GameObject& screen = Keep("LoadingPKMode");
        findOpponent = &screen.AddComponent<LoadingPKMode>();
        findOpponent->playerName = engine.CreateObject("PlayerName", &screen.GetTransform()).AddComponent<engine::Label>();
        findOpponent->opponentName =
            engine.CreateObject("OpponentName", &screen.GetTransform()).AddComponent<engine::Label>();
        screen.SetActive(false);
        assets.loadingPKMode = findOpponent;
    }

    bool booted_ = false;
};
