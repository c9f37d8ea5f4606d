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
#include "home/makeover/MakeoverScene.h"
#include "home/screen/HomeScene.h"
#include "ads/front/Advertisements.h"
#include "engine/device/AppFolders.h"
#include "platform/gallery/GallerySaver.h"
#include "platform/gallery/SimulatedGallerySaver.h"
#include "platform/share/ShareSheet.h"
#include "tests/support/TempFolder.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/foundation/ui/UiFakes.h"
#include "tests/support/FreshToolkit.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqLevelTracking.h"

// The recording ad bridge, whose rewarded videos can also be closed before the reward.
class HomeAdBridge : public RecordingAdBridge {
public:
    // The request is recorded either way. With `rewardsPay` off the base gets a null callback,
    // which it skips, so the video counts as shown but pays nothing.
    void ShowRewardedVideo(const std::string& position, std::function<void()> actionCompleted) override {
        RecordingAdBridge::ShowRewardedVideo(position, rewardsPay ? std::move(actionCompleted) : nullptr);
    }
    bool rewardsPay = true;
};

// A run of the game without its start-up: the persistent objects of the boot scene (scene changer,
// audio, the catalogue on the shipped data with its loading overlay, the find-opponent screen), the
// analytics module up, an ad bridge that records, and the real home scene.
class HomeBed : public ::testing::Test {
protected:
    void SetUp() override {
        vestique_test::FreshToolkit();
        // Cache and pictures go into the fixture's temporary folder, so a run leaves nothing in
        // the real ones.
        engine::AppFolders::SetTemporaryCachePath(temp / "cache");
        auto gallery = std::make_unique<platform::SimulatedGallerySaver>();
        gallery->SetPicturesFolder(temp / "Pictures");
        platform::GallerySaver::Use(std::move(gallery));
        platform::ShareSheet::Use(std::make_unique<platform::SimulatedShareSheet>());
        engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
        // A fixed seed makes random picks repeat from run to run.
        engine::Random::Seed(7);
        engine.Scenes().AddToBuild("Boot", [this] { Persistent(); });
        engine.Scenes().AddToBuild("Main", [this] { HomeScene::Build(engine); });
        engine.Scenes().AddToBuild("Gameplay", [this] { PlaceholderScene::Build(engine, "Gameplay"); });
        // Called through the virtual method when the scene loads, so a derived fixture's version
        // is used.
        engine.Scenes().AddToBuild("SelfCare", [this] { BuildMakeover(); });
    }

    // Boots the persistent objects, then enters the home through the scene changer.
    void Boot() {
        // Loading "Boot" again would build a second set of persistent objects, so later calls do
        // nothing.
        if (booted_) return;
        engine.Scenes().LoadScene("Boot");
        // This frame starts the new objects before the SceneChanger is asked to load anything.
        engine.Step();
        booted_ = true;
    }
    void EnterHome() {
        Boot();
        SceneChanger::Instance().LoadScene("Main");
        engine.Step();
    }
    // Does not boot by itself: Boot or EnterHome must have run, as the SceneChanger is created
    // there.
    void Load(const std::string& scene) {
        SceneChanger::Instance().LoadScene(scene);
        engine.Step();
    }
    // Override to put something else in the "SelfCare" scene.
    virtual void BuildMakeover() { MakeoverScene::Build(engine); }

    std::string Active() { return engine.Scenes().GetActiveScene().name; }
    // The object of that name, active or not; "A/B/C" walks down from A by child names.
    engine::GameObject* Object(const std::string& path) const {
        // For "A/B/C" the slash is at 1, so `first` is "A". The loop then takes "B" (from 2,
        // length 1) and moves to the slash at 3, then takes "C" (from 4 to the end) and stops.
        // Without a slash the loop is skipped and the named object itself is returned.
        const std::size_t slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (engine::Transform* transform : engine.FindAll<engine::Transform>(true)) {
            if (transform->GetGameObject().Name() != first) continue;
            engine::Transform* found = transform;
            std::size_t at = slash;
            while (found && at != std::string::npos) {
                const std::size_t next = path.find('/', at + 1);
                found = found->Find(path.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
                at = next;
            }
            // A failed walk goes on to the next object named like the first part, so several
            // objects may share that name; null comes back when none of them has the whole path.
            if (found) return &found->GetGameObject();
        }
        return nullptr;
    }
    // The path must lead to an object that carries a T; a failed expectation prints the path.
    template <typename T>
    T& Find(const std::string& path) {
        engine::GameObject* object = Object(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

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
            // Overwritten at each match, so the last record in the log wins.
            if (record.name == name) found = record.parameters;
        }
        return found;
    }

    // Declared first and so destroyed last, which keeps the folder in place while the engine and
    // the other members go.
    vestique_test::TempFolder temp;
    engine::Engine engine;
    platform::PlatformDriver driver;
    HomeAdBridge bridge;
    // Null until Boot has run, like `levelTracking`.
    LoadingPKMode* findOpponent = nullptr;
    NqToolKit::NqLevelTracking* levelTracking = nullptr;

private:
    engine::GameObject& Keep(const std::string& name) {
        engine::GameObject& object = engine.CreateObject(name);
        engine.DontDestroyOnLoad(object);
        return object;
    }
    // Runs as the builder of the "Boot" scene; all it creates with Keep is still there once "Main"
    // or another scene replaces it.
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
        // The persistent find-opponent screen, as the boot scene makes it.
        findOpponent = &LoadingPKMode::Build(engine);
        // The overlay and this screen are both handed over before Boot steps the frame that starts
        // the AssetsManager.
        assets.loadingPKMode = findOpponent;
    }

    bool booted_ = false;
};
