/*
 * Tests the city stage and two small camera and material components. For the city, the fixture
 * fills the asset catalogue with two marked environments, LoadStage builds a scene around a
 * CityLoadManager and runs one frame, and the tests then look at what the manager showed or hung
 * under the sky point. The last two tests need no catalogue and use a bare engine with recording
 * fakes.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "battle/stage/CameraUI.h"
#include "battle/stage/CityLoadManager.h"
#include "battle/stage/DisableBackfaceCulling.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/save/PlayerPrefsData.h"
#include "tests/battle/flow/BattleContent.h"
#include "tests/battle/stage/StageFakes.h"

namespace {

class CityStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattleContent::ResetRun();
        assets = &BattleContent::StartCatalogue(engine);
        for (const char* name : {"SkyNight", "SkySunset"}) {
            engine::GameObject& environment = engine.CreateObject(name);
            // The catalogue refers to these objects, and LoadStage loads a scene afterwards, so
            // they have to survive the load.
            engine::DontDestroyOnLoad(environment);
            environment.AddComponent<engine::SpriteRenderer>(std::string(name) + "Dome");
            // The offset and the inactive flag are marks: a copy that drops children, their
            // positions or their hidden state can be told from a full one.
            engine::GameObject& cloud = engine.CreateObject("Cloud", &environment.GetTransform());
            cloud.GetTransform().SetLocalPosition({1, 2, 3});
            cloud.SetActive(false);
            assets->environments.emplace_back(environment.GetTransform());
        }
    }

    // The building that is shown or hidden is a separate object from the one carrying
    // CityBuilding, so hiding it leaves the component active.
    CityBuilding& AddBuilding(CityType type) {
        engine::GameObject& building = engine.CreateObject("Building");
        CityBuilding& city = engine.CreateObject("City").AddComponent<CityBuilding>();
        city.type = type;
        city.prefab = building;
        return city;
    }

    // The city stage as the scene builds it: the manager starts once the scene runs.
    CityLoadManager& LoadStage(std::vector<CityBuilding*> buildings) {
        CityLoadManager* manager = nullptr;
        // The builder captures the local manager and buildings by reference, so this scene may
        // only be loaded while LoadStage is running.
        engine.Scenes().AddToBuild("Gameplay", [&] {
            sky = &engine.CreateObject("SkyPoint").GetTransform();
            manager = &engine.CreateObject("CityLoadManager").AddComponent<CityLoadManager>();
            manager->skyPoint = sky;
            for (CityBuilding* building : buildings) manager->cityBuildings.emplace_back(building);
        });
        engine.Scenes().LoadScene("Gameplay");
        // The manager starts in this frame and spawns its first environment, so sky already has
        // one child when the catalogue isn't empty.
        engine.Step();
        return *manager;
    }

    engine::Engine engine;
    AssetsManager* assets = nullptr;
    engine::Transform* sky = nullptr;
};

TEST_F(CityStageTest, OnlyTheStoredCurrentCitysBuildingShows) {
    PlayerPrefsData::SetCurrentCity(CityType::Paris);
    // Loaded with no buildings, which are added afterwards so that the scene change can't remove
    // them. Setup is then called by hand, as the manager's start has already passed.
    CityLoadManager& manager = LoadStage({});
    CityBuilding& usa = AddBuilding(CityType::USA);
    CityBuilding& paris = AddBuilding(CityType::Paris);
    manager.cityBuildings = {usa, paris};
    manager.Setup();
    EXPECT_FALSE(usa.prefab->ActiveSelf());
    EXPECT_TRUE(paris.prefab->ActiveSelf());

    PlayerPrefsData::SetCurrentCity(CityType::Japan);
    // A repeated Setup must also switch off what the last one showed: the Paris building was
    // active until here.
    manager.Setup();
    EXPECT_FALSE(usa.prefab->ActiveSelf());
    EXPECT_FALSE(paris.prefab->ActiveSelf()) << "no building of the current city: none shows";
}

TEST_F(CityStageTest, OneEnvironmentCopyHangsUnderTheSkyPointAtOneAndAHalf) {
    LoadStage({});
    ASSERT_EQ(sky->ChildCount(), 1);
    engine::Transform& copy = *sky->GetChild(0);
    const std::string name = copy.GetGameObject().Name();
    EXPECT_TRUE(name == "SkyNight" || name == "SkySunset") << name;
    EXPECT_EQ(copy.LocalScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(copy.GetGameObject().ActiveInHierarchy());
    ASSERT_NE(copy.GetGameObject().GetComponent<engine::SpriteRenderer>(), nullptr);
    // The sprite carries the name of its environment, which shows that component values came along
    // and belong to the stage that was drawn.
    EXPECT_EQ(copy.GetGameObject().GetComponent<engine::SpriteRenderer>()->Sprite(), name + "Dome");
    ASSERT_EQ(copy.ChildCount(), 1);
    EXPECT_EQ(copy.GetChild(0)->LocalPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_FALSE(copy.GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_EQ(assets->environments[0]->ChildCount(), 1) << "the catalogue's own stages stay as they are";
    // Still without a parent: the original was copied, not moved under the sky point.
    EXPECT_EQ(assets->environments[0]->GetTransform().Parent(), nullptr);
}

TEST_F(CityStageTest, TheEnvironmentIsDrawnUniformly) {
    CityLoadManager& manager = LoadStage({});
    // Seeded after the load, because the manager's start has already made a draw. The fixed seed
    // makes the counts the same on each run.
    engine::Random::Seed(11);
    std::map<std::string, int> draws;
    for (int i = 0; i < 400; ++i) {
        manager.SpawnEnvironment();
        // Copies pile up under the sky point, so the newest is the last child.
        engine::Transform& last = *sky->GetChild(sky->ChildCount() - 1);
        ++draws[last.GetGameObject().Name()];
    }
    // An even draw gives about 200 of 400 with a standard deviation of 10, so 150 leaves a wide
    // margin and still catches a lopsided choice.
    EXPECT_GT(draws["SkyNight"], 150);
    EXPECT_GT(draws["SkySunset"], 150);
}

TEST_F(CityStageTest, NoEnvironmentOrNoSkyPointSpawnsNothing) {
    // Emptied before the load, since the spawn happens in the stage's first frame.
    assets->environments.clear();
    CityLoadManager& manager = LoadStage({});
    EXPECT_EQ(sky->ChildCount(), 0);
    EXPECT_TRUE(engine::Log::Contains("[CityLoadManager] No environment to spawn"));
    // Both are missing now, and the sky point is still reported, although the list is empty too.
    manager.skyPoint.Reset();
    manager.SpawnEnvironment();
    EXPECT_TRUE(engine::Log::Contains("[CityLoadManager] No sky point for the environment"));
}

TEST(StageCameraUiTest, TheUiCameraBecomesTheInterfaceCanvassWorldCamera) {
    engine::Engine engine;
    engine::Canvas& canvas = engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
    FakeCanvasHost host;
    // Set before the frame in which CameraUI starts and asks the host for its canvas.
    host.canvas = &canvas;
    engine::GameObject& object = engine.CreateObject("CameraUI");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    object.AddComponent<CameraUI>().Bind(&host);
    engine.Step();
    EXPECT_EQ(canvas.worldCamera, &camera);
}

TEST(StageCameraUiTest, BackfaceCullingIsTurnedOffOnTheRenderersMaterial) {
    engine::Log::SetEchoToStderr(false);
    // No fixture clears the log here, and the count of exactly one error depends on an empty
    // capture.
    engine::Log::ClearCaptured();
    engine::Engine engine;
    FakeMaterialRenderer renderer;
    engine.CreateObject("Mesh").AddComponent<DisableBackfaceCulling>().rend = &renderer;
    // Left without a renderer: it should log one error and not keep the other object from being
    // handled.
    engine.CreateObject("Unset").AddComponent<DisableBackfaceCulling>();
    engine.Step();
    // Comparing the whole list also rules out a second write or another property.
    EXPECT_EQ(renderer.ints, (std::vector<std::pair<std::string, int>>{{"_Cull", 0}}));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Disable backface culling"), 1);
}

}  // namespace
