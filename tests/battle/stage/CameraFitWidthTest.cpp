/*
 * Checks how the player and fly-over cameras adapt their fields of view to the screen shape, and
 * how zooms write to the virtual camera. Each test builds a StageRig for a given size, runs one
 * frame, then starts zooms on CameraFitWidth and reads the virtual camera's lens at chosen times.
 */
#include <gtest/gtest.h>

#include "tests/battle/stage/StageRig.h"

namespace {

// The factor is 9/16 divided by width/height, and k holds it at 1 or more for the player camera.
// 720 by 1560 gives 0.5625 / 0.4615 = 1.21875, so 85 becomes 103.59375. 768 by 1024 gives 0.75: k
// stays 1, but the fly-over takes the raw factor, 85 * 0.75 = 63.75.
struct ScreenCase {
    const char* shape;
    int width;
    int height;
    float k;
    float initial, zoom, judges;  // the player camera's fields of view
    float overview;
};

// 9:16, 9:19.5 and 3:4 (a tablet).
const ScreenCase kScreens[] = {
    {"9:16", 540, 960, 1.0f, 85.0f, 65.0f, 70.0f, 85.0f},
    {"9:19.5", 720, 1560, 1.21875f, 103.59375f, 79.21875f, 85.3125f, 103.59375f},
    {"3:4", 768, 1024, 1.0f, 85.0f, 65.0f, 70.0f, 63.75f},
};

void ZoomAndSettle(StageRig& rig, void (CameraFitWidth::*zoom)()) {
    (rig.fit->*zoom)();
    rig.engine.StepSeconds(0.5f + 0.05f);  // a zoom takes 0.5 s
}

TEST(CameraFitWidthTest, FieldsOfViewFollowTheScreenShapeAndTabletsKeepTheStageSize) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.shape);
        // Made inside the loop: the rig sets the screen size before its scene is built and resets
        // it when it goes, so shapes don't mix.
        StageRig rig(c.width, c.height);
        rig.Load();
        rig.engine.Step();
        EXPECT_NEAR(rig.fit->WidthFactor(), c.k, 1e-5f);
        EXPECT_NEAR(rig.fit->Lens().fieldOfView, c.initial, 1e-3f);
        EXPECT_NEAR(rig.overviewCamera->FieldOfView(), c.overview, 1e-3f) << "no tablet rule on the fly-over";
        EXPECT_FLOAT_EQ(rig.virtualCamera->Lens().fieldOfView, StageRig::VirtualCameraFov)
            << "the virtual camera keeps its lens until the first zoom";

        ZoomAndSettle(rig, &CameraFitWidth::ZoomIn);
        EXPECT_NEAR(rig.virtualCamera->Lens().fieldOfView, c.zoom, 1e-3f);
        ZoomAndSettle(rig, &CameraFitWidth::ZoomInJugdes);
        EXPECT_NEAR(rig.virtualCamera->Lens().fieldOfView, c.judges, 1e-3f);
        ZoomAndSettle(rig, &CameraFitWidth::ZoomOut);
        EXPECT_NEAR(rig.virtualCamera->Lens().fieldOfView, c.initial, 1e-3f);
    }
}

TEST(CameraFitWidthTest, AZoomIsLinearOnGameTimeAndWritesTheWholeLens) {
    StageRig rig(540, 960);
    rig.Load();
    rig.engine.Step();
    engine::LensSettings lens = rig.virtualCamera->Lens();
    // A marker that differs from the fit's own copy, to show whether a zoom writes only the field
    // of view or the whole lens.
    lens.nearClipPlane = 2.0f;
    rig.virtualCamera->SetLens(lens);

    rig.fit->ZoomIn();
    rig.engine.StepSeconds(0.25f);
    EXPECT_NEAR(rig.virtualCamera->Lens().fieldOfView, 75.0f, 0.7f) << "halfway from 85 to 65";
    EXPECT_FLOAT_EQ(rig.virtualCamera->Lens().nearClipPlane, rig.fit->Lens().nearClipPlane)
        << "the lens copy taken at creation replaces the virtual camera's whole lens";

    engine::Time::SetTimeScale(0.0f);
    // Longer than the 0.25 seconds the zoom has left, so a zoom on real time would have finished.
    rig.engine.StepSeconds(1.0f);
    EXPECT_NEAR(rig.virtualCamera->Lens().fieldOfView, 75.0f, 0.7f) << "stands still while the game is paused";
    engine::Time::SetTimeScale(1.0f);
    rig.engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(rig.virtualCamera->Lens().fieldOfView, 65.0f);
}

TEST(CameraFitWidthTest, ARunningZoomIsNotStoppedByTheNextOne) {
    StageRig rig(540, 960);
    rig.Load();
    rig.engine.Step();
    rig.fit->ZoomIn();
    rig.engine.StepSeconds(0.25f);
    rig.fit->ZoomOut();  // both write until each ends; the later one writes last each frame
    rig.engine.StepSeconds(0.3f);
    // The first zoom is now 0.55 seconds old and past its end, the second 0.3 seconds into its
    // 0.5. The next 0.3 seconds finish the second, which leaves 85.
    const float whileBoth = rig.virtualCamera->Lens().fieldOfView;
    EXPECT_GT(whileBoth, 65.0f);
    EXPECT_LT(whileBoth, 85.0f);
    rig.engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(rig.virtualCamera->Lens().fieldOfView, 85.0f);
}

}  // namespace
