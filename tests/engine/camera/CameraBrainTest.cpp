/*
 * Checks how CameraBrain picks one live VirtualCamera and copies its position, rotation and lens
 * to the real camera. Virtual cameras enter and leave a per-engine live list as they are enabled,
 * disabled, moved or destroyed, and the brain chooses from that list by priority when the engine
 * steps. Tests therefore change the scene first, step, and only then read the camera. The later
 * tests cover blending, scene changes and a brain that arrives after its cameras.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/LiveVirtualCameras.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

class CameraBrainTest : public ::testing::Test {
protected:
    // Camera and brain sit on the same object, tagged as the main camera. The doll is the target
    // the follow test aims at and is placed off centre, so that a missing offset would show.
    void SetUp() override {
        auto& object = engine.CreateObject("Main Camera");
        object.SetTag(Camera::kMainCameraTag);
        camera = &object.AddComponent<Camera>();
        brain = &object.AddComponent<CameraBrain>();
        doll = &engine.CreateObject("doll").GetTransform();
        doll->SetPosition({2, 0, 30});
    }
    VirtualCamera& AddVirtual(const std::string& name, int priority, float fov) {
        auto& vcam = engine.CreateObject(name).AddComponent<VirtualCamera>();
        vcam.SetPriority(priority);
        vcam.SetFieldOfView(fov);
        return vcam;
    }
    Engine engine;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    Transform* doll = nullptr;
};

TEST_F(CameraBrainTest, MainCameraIsTheEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::Main(), camera);
    auto& other = engine.CreateObject("other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // The other camera is enabled but has no tag yet, so no main camera is left.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    other.GetGameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), &other);
    // Until SetAspect gives it a value, the aspect follows the screen's width and height.
    EXPECT_FLOAT_EQ(other.Aspect(), static_cast<float>(Screen::Width()) / Screen::Height());
    other.SetAspect(0.75f);
    EXPECT_FLOAT_EQ(other.Aspect(), 0.75f);
}

TEST_F(CameraBrainTest, HighestPriorityLiveVirtualCameraDrivesTheCameraAndTiesGoToTheLatest) {
    auto& low = AddVirtual("low", 5, 40);
    auto& high = AddVirtual("high", 20, 85);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 85);
    high.GetGameObject().SetActive(false);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
    // Same priority as low, but it went live later, so it wins.
    auto& tie = AddVirtual("tie", 5, 50);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &tie);
    engine.Destroy(tie.GetGameObject());
    // Destroy takes effect at the end of a frame, so the brain can first choose without the lost
    // camera in the second.
    engine.StepFrames(2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
}

TEST_F(CameraBrainTest, FollowKeepsTheOffsetAndLookAtTurnsTowardTheTarget) {
    auto& vcam = AddVirtual("follow", 10, 60);
    vcam.SetFollow(doll);
    vcam.SetLookAt(doll);
    vcam.SetFollowOffset({0, 5, -5});
    engine.Step();
    // The doll at (2, 0, 30) plus the offset (0, 5, -5). From there the doll is 5 below and 5
    // ahead, which gives the pitch of 45 degrees and no yaw.
    EXPECT_EQ(camera->GetTransform().Position(), (Vector3{2, 5, 25}));
    EXPECT_NEAR(camera->GetTransform().EulerAngles().x, 45, 0.01f);
    EXPECT_NEAR(camera->GetTransform().EulerAngles().y, 0, 0.01f);
    // The doll lands in the middle of the picture.
    const Vector3 onScreen = camera->WorldToScreenPoint(doll->Position());
    EXPECT_NEAR(onScreen.x, Screen::Width() * 0.5f, 0.01f);
    EXPECT_NEAR(onScreen.y, Screen::Height() * 0.5f, 0.01f);
    doll->SetPosition({-3, 0, 40});
    engine.Step();
    // The offset is applied afresh from the new place: (-3, 0, 40) + (0, 5, -5).
    EXPECT_EQ(camera->GetTransform().Position(), (Vector3{-3, 5, 35}));
    // A destroyed target is let go of: the camera stays where it was.
    engine.DestroyImmediate(doll->GetGameObject());
    engine.Step();
    // The virtual camera must drop the pointer by itself; nothing in the test clears the target.
    EXPECT_EQ(vcam.Follow(), nullptr);
    EXPECT_EQ(camera->GetTransform().Position(), (Vector3{-3, 5, 35}));
}

TEST_F(CameraBrainTest, SwitchBlendsOverTheDefaultBlendOnGameTime) {
    auto& wide = AddVirtual("wide", 10, 80);
    engine.Step();
    // Set only after the first camera has been taken, so the blend under test is the switch from
    // wide to close.
    brain->SetDefaultBlend(1.0f);
    auto& close = AddVirtual("close", 20, 40);
    close.GetTransform().SetPosition({10, 0, 0});
    engine.StepSeconds(0.5f, 0.05f);
    EXPECT_TRUE(brain->IsBlending());
    // Halfway between the lenses of 80 and 40; in the same way the x position is halfway between 0
    // and 10.
    EXPECT_NEAR(camera->FieldOfView(), 60, 0.5f);  // eased: halfway at half time
    EXPECT_NEAR(camera->GetTransform().Position().x, 5, 0.1f);
    engine.MutableClock().timeScale = 0.0f;
    // A full second is more than the rest of the blend, so it would have ended here if it ran on
    // unscaled time.
    engine.StepSeconds(1.0f, 0.05f);
    EXPECT_TRUE(brain->IsBlending());  // paused with the game
    engine.MutableClock().timeScale = 1.0f;
    // With the 0.5 from before the pause this makes 1.1 seconds, past the blend's length of 1, and
    // the lens then matches exactly.
    engine.StepSeconds(0.6f, 0.05f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
    // The lens can be changed at any time and the camera takes it the same frame.
    close.SetFieldOfView(65);
    engine.Step();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 65);
    (void)wide;
}

TEST_F(CameraBrainTest, VirtualCamerasJoinAndLeaveTheLiveListAsTheyAreEnabledDisabledAndDestroyed) {
    // Asks for the list anew at each call, so the count is that of the moment.
    auto live = [this] { return LiveVirtualCameras::For(engine).Cameras().size(); };
    auto& base = AddVirtual("base", 5, 30);
    auto& parent = engine.CreateObject("rig");
    auto& nested = engine.CreateObject("nested", &parent.GetTransform()).AddComponent<VirtualCamera>();
    nested.SetPriority(8);
    nested.SetFieldOfView(45);
    engine.Step();
    EXPECT_EQ(live(), 2u);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &nested);
    // One step of the story: the change to make, then the active camera and the number of live
    // ones expected after it.
    struct Case {
        const char* what;
        std::function<void()> change;
        VirtualCamera* expected;
        std::size_t live;
    };
    // The rows build on each other and must keep their order; moving nested out, for example,
    // matters only because the row before switched its parent off.
    const std::vector<Case> cases = {
        {"component disabled", [&] { nested.SetEnabled(false); }, &base, 1},
        {"component enabled again", [&] { nested.SetEnabled(true); }, &nested, 2},
        {"parent deactivated", [&] { parent.SetActive(false); }, &base, 1},
        {"moved out of the inactive parent", [&] { nested.GetTransform().SetParent(nullptr); }, &nested, 2},
        {"moved back under it", [&] { nested.GetTransform().SetParent(&parent.GetTransform()); }, &base, 1},
        {"parent active again", [&] { parent.SetActive(true); }, &nested, 2},
        // On a tie the one live last wins: base goes live again after nested.
        {"tie, then base re-enabled", [&] {
             // Both now have priority 5. Nested stayed live throughout, so base, leaving and
             // coming back, is the newer one and wins.
             nested.SetPriority(5);
             base.SetEnabled(false);
             base.SetEnabled(true);
         }, &base, 2},
        {"base destroyed", [&] { engine.Destroy(base.GetGameObject()); }, &nested, 1},
        {"parent destroyed", [&] { engine.Destroy(parent); }, nullptr, 0},
    };
    for (const Case& c : cases) {
        c.change();
        engine.StepFrames(2);  // a destroy lands at the end of the first
        EXPECT_EQ(live(), c.live) << c.what;
        // The last row leaves no live camera and expects null; there only the live count is
        // checked.
        if (c.expected) {
            EXPECT_EQ(brain->ActiveVirtualCamera(), c.expected) << c.what;
            EXPECT_FLOAT_EQ(camera->FieldOfView(), c.expected->Lens().fieldOfView) << c.what;
        }
    }
}

TEST_F(CameraBrainTest, AnUnloadedScenesVirtualCamerasLeaveAndTheNextScenesJoin) {
    // The camera and its brain were made outside both scenes and would go with the first load;
    // kept alive, the same brain must cope with each scene's cameras.
    engine.DontDestroyOnLoad(camera->GetGameObject());
    engine.Scenes().AddToBuild("Near", [this] { AddVirtual("near", 10, 35); });
    engine.Scenes().AddToBuild("Far", [this] { AddVirtual("far", 10, 75); });
    engine.Scenes().LoadScene("Near");
    engine.Step();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 35);
    engine.Scenes().LoadScene("Far");
    engine.Step();
    // A count of 1 shows that the near camera left the list with its scene. As both have priority
    // 10, a leftover would compete with the new one.
    EXPECT_EQ(LiveVirtualCameras::For(engine).Cameras().size(), 1u);
    EXPECT_EQ(brain->ActiveVirtualCamera()->GetGameObject().Name(), "far");
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 75);
}

// Stands outside the fixture, whose SetUp would create the brain first. Here the virtual camera is
// already live for a frame when the brain appears, so the brain cannot rely on being told of it as
// it joins.
TEST(CameraBrainLateTest, ABrainAddedAfterItsVirtualCamerasFindsThem) {
    Engine engine;
    auto& vcam = engine.CreateObject("early").AddComponent<VirtualCamera>();
    vcam.SetFieldOfView(33);
    engine.Step();
    auto& object = engine.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Camera>();
    auto& brain = object.AddComponent<CameraBrain>();
    engine.StepFrames(2);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &vcam);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 33);
}

}  // namespace
}  // namespace engine
