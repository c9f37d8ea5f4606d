/*
 * Follows the stage cameras through a battle start on game time: the fly-over past its anchors,
 * the handover to the follow camera, then the focus moves and zooms between dolls. The tests step
 * the engine to a mark and compare positions, angles and lenses with the places StageRig sets up.
 * The fake battle in the rig supplies the focus point and records when the controller calls back.
 * Most marks lie just before or just after an event, so a shift in timing shows up as a failure.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/battle/stage/StageRig.h"

namespace {

constexpr float kTolerance = 0.05f;

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Marks for RunTo count from start, not from the previous mark, so they must rise: RunTo(2.5)
// after RunTo(1.0) runs 1.5 seconds more, and a mark already passed runs no frame. The 1e-6 keeps
// rounding in the summed frame times from costing an extra frame.
class CameraControllerTest : public ::testing::Test {
protected:
    // Loads the scene and starts the fly-over as the battle does when it starts.
    void StartBattle() {
        rig.Load();
        start = rig.Now();
        rig.overview->SetCameraOverview();
    }
    // Steps until the game time since the start reaches the mark.
    void RunTo(double seconds) {
        while (rig.Now() - start < seconds - 1e-6) rig.engine.Step();
    }
    bool OverviewOn() const { return rig.overview->GetGameObject().ActiveSelf(); }
    bool PlayerCameraOn() const { return rig.playerCamera->GetGameObject().ActiveSelf(); }

    // A 9:16 screen has a width factor of 1, so the fields of view below are the plain 65, 70 and
    // 85.
    StageRig rig{540, 960};
    double start = 0;
};

TEST_F(CameraControllerTest, TheFlyOverPassesItsAnchorsOnTimeAndHandsOverAfterEightSeconds) {
    StartBattle();
    EXPECT_TRUE(OverviewOn());
    EXPECT_FALSE(PlayerCameraOn());
    engine::Transform& camera = rig.overview->cameraTransform();
    // Taken as a copy, since the transform behind camera moves on with the fly-over.
    const engine::Vector3 home = camera.Position();

    RunTo(1.0);
    ExpectNear(camera.Position(), home, "holds for the first second");
    RunTo(2.5);
    ExpectNear(camera.Position(), rig.anchors[0]->Position(), "first anchor");
    EXPECT_NEAR(camera.EulerAngles().x, CameraOverview::TiltAngle, kTolerance);
    RunTo(3.5);
    ExpectNear(camera.Position(), rig.anchors[2]->Position(), "third anchor; the second is not used");
    RunTo(4.0);
    // Halfway through a linear one-second tilt the angle is half of the full one: 17.5 lies midway
    // between 35 and 0.
    EXPECT_NEAR(camera.EulerAngles().x, 17.5f, 0.6f) << "tilting back linearly over a second";
    RunTo(6.5);
    ExpectNear(camera.Position(), rig.anchors[3]->Position(), "fourth anchor");
    EXPECT_NEAR(camera.EulerAngles().x, 0.0f, kTolerance);

    // 7.9 and 8.05 close in on the handover from both sides: nothing may have happened at the
    // first, everything at the second.
    RunTo(7.9);
    EXPECT_TRUE(OverviewOn());
    EXPECT_TRUE(rig.battle.idolCalls.empty());
    RunTo(8.05);
    EXPECT_FALSE(OverviewOn());
    EXPECT_TRUE(PlayerCameraOn());
    EXPECT_EQ(rig.virtualCamera->Follow(), rig.battle.centerPoint);
    EXPECT_EQ(rig.virtualCamera->LookAt(), rig.battle.centerPoint);
    // These two stop the test on a wrong count, so the index below can't read an empty list.
    ASSERT_EQ(rig.battle.screen.bannerHides.size(), 1u);
    ASSERT_EQ(rig.battle.idolCalls.size(), 1u);
    EXPECT_NEAR(rig.battle.idolCalls[0] - start, 8.0, 0.02);

    // Four more seconds would show a second handover or a restarted fly-over.
    RunTo(12.0);
    EXPECT_EQ(rig.battle.idolCalls.size(), 1u) << "no way back to the fly-over";
    EXPECT_FALSE(OverviewOn());
}

TEST_F(CameraControllerTest, AThemeChangedOnTheBannerHoldsTheFollowCameraOneSecondMore) {
    // Set before the fly-over starts, so the flag holds at whatever moment the controller reads
    // it.
    rig.battle.changeTheme = true;
    StartBattle();
    // 8.5 lies between the usual handover at 8 and the delayed one at 9, so an ignored flag fails
    // here.
    RunTo(8.5);
    EXPECT_TRUE(rig.battle.idolCalls.empty());
    EXPECT_TRUE(OverviewOn());
    RunTo(9.05);
    ASSERT_EQ(rig.battle.idolCalls.size(), 1u);
    EXPECT_NEAR(rig.battle.idolCalls[0] - start, 9.0, 0.02);
    EXPECT_TRUE(PlayerCameraOn());
}

TEST_F(CameraControllerTest, TheFollowCameraFramesTheFocusPoint) {
    StartBattle();
    RunTo(8.1);
    // One more frame after the handover lets the main camera take up the follow camera's view
    // before the point is projected. The expected 270, 480 is the middle of the 540 by 960 screen.
    rig.engine.Step();
    const engine::Vector3 focus = rig.battle.centerPoint->Position();
    const engine::Vector3 seen = rig.playerCamera->WorldToScreenPoint(focus);
    EXPECT_NEAR(seen.x, 270.0f, 0.5f);
    EXPECT_NEAR(seen.y, 480.0f, 0.5f);
}

TEST_F(CameraControllerTest, SwitchingToADollZoomsInAndMovesTheFocusToItsX) {
    StartBattle();
    RunTo(8.1);
    engine::Transform& focus = *rig.battle.centerPoint;
    rig.controller->SwitchTargetCamera(*rig.opponent);
    // Half of the 0.5 second move. Out-quad has covered 0.75 of the way from 0 to 1.5, about
    // 1.125, while a linear move would be at 0.75; the bound of 0.9 tells them apart.
    rig.engine.StepSeconds(0.25f);
    // The library's default ease (out-quad) is past the linear halfway mark at half time.
    EXPECT_GT(focus.Position().x, 0.75f * 1.2f);
    EXPECT_LT(focus.Position().x, 1.5f);
    // 0.25 + 0.3 passes the 0.5 second end, so the exact end values can be compared.
    rig.engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(focus.Position().x, 1.5f);
    EXPECT_FLOAT_EQ(rig.virtualCamera->Lens().fieldOfView, 65.0f);

    // The judge variant moves the focus in the same way but stops at 70 instead of 65.
    rig.controller->SwitchTargetCameraJudge(*rig.player);
    rig.engine.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(focus.Position().x, -1.5f);
    EXPECT_FLOAT_EQ(rig.virtualCamera->Lens().fieldOfView, 70.0f);
}

TEST_F(CameraControllerTest, SwitchingToTheCentreZoomsOutAndMovesTheFocusBackToZeroLinearly) {
    StartBattle();
    RunTo(8.1);
    engine::Transform& focus = *rig.battle.centerPoint;
    rig.controller->SwitchTargetCamera(*rig.player);
    rig.engine.StepSeconds(0.55f);
    // Passing the focus point itself asks for the centre: x goes to 0 and doesn't stay at the
    // point's own -1.5.
    rig.controller->SwitchTargetCamera(focus);
    rig.engine.StepSeconds(0.25f);
    // Unlike the move to a doll, this one is linear: halfway from -1.5 to 0 is -0.75, and the lens
    // is midway from 65 to 85.
    EXPECT_NEAR(focus.Position().x, -0.75f, 0.05f);
    EXPECT_NEAR(rig.virtualCamera->Lens().fieldOfView, 75.0f, 0.7f);
    rig.engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(focus.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(rig.virtualCamera->Lens().fieldOfView, 85.0f);
}

TEST_F(CameraControllerTest, TheFocusKeepsPaceWithTheFollowedDollAndTakesItsXWhileMovingX) {
    StartBattle();
    rig.engine.Step();
    engine::Transform& focus = *rig.battle.centerPoint;
    rig.player->SetPosition({-1.5f, 0, 4});
    rig.engine.Step();
    ExpectNear(focus.Position(), {0, 1, 4}, "the player's z from the start; own x and y");

    rig.centre->SetFollowOpponent();
    // With movingX set the focus copies the doll's x as well as its z; y stays its own 1 in both
    // modes.
    rig.centre->movingX = true;
    rig.opponent->SetPosition({2.5f, 0, 9});
    rig.engine.Step();
    ExpectNear(focus.Position(), {2.5f, 1, 9}, "the opponent's x and z");

    // The zoom-out runs, but the followed doll's x wins over the x tween each frame.
    rig.controller->SwitchTargetCamera(focus);
    // Checked in every frame, because a single frame in which the tween wrote last would be lost
    // in a check at the end.
    for (int frame = 0; frame < 40; ++frame) {
        rig.engine.Step();
        ASSERT_FLOAT_EQ(focus.Position().x, 2.5f) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(rig.fit->Lens().fieldOfView, 85.0f);

    rig.centre->movingX = false;
    rig.centre->SetFollowPlayer();
    // The x tween has to be over by now: still running, it would pull 2.5 towards 0 as soon as
    // movingX is off.
    rig.engine.Step();
    ExpectNear(focus.Position(), {2.5f, 1, 4}, "back on the player's z, keeping its x");
}

TEST_F(CameraControllerTest, AMissingAnchorIsLoggedAndTheBattleStillGoesOn) {
    // Spelled out instead of calling StartBattle, because the anchor has to go after the load but
    // before the fly-over starts.
    rig.Load();
    start = rig.Now();
    rig.engine.Destroy(rig.anchors[2]->GetGameObject());
    // Gives the destruction a frame to take effect. From here anchors[2] must not be read.
    rig.engine.Step();
    rig.overview->SetCameraOverview();
    EXPECT_TRUE(engine::Log::Contains("[CameraOverview] A fly-over anchor is missing"));
    RunTo(8.05);
    EXPECT_EQ(rig.battle.idolCalls.size(), 1u);
    ExpectNear(rig.overview->cameraTransform().Position(), rig.anchors[3]->Position(), "fourth anchor");
}

}  // namespace
