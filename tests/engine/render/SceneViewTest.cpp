/*
 * Checks how SceneView maps world points to pixels and back, for both kinds of lens and for a
 * turned camera, against positions worked out by hand.
 */
#include "engine/render/SceneView.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST(SceneViewTest, OrthographicMapsHalfTheSizeToHalfTheHeight) {
    SceneView::Lens lens;
    lens.orthographic = true;
    // Half the visible height: 10 units fill 960 pixels, 96 a unit at any depth. World y points up
    // and pixel y down, so y = 5 lands on row 0.
    lens.orthographicSize = 5;
    const SceneView view({0, 0, -10}, {}, lens, 540, 960);
    ExpectNear(*view.WorldToPixel({0, 0, 0}), {270, 480});
    ExpectNear(*view.WorldToPixel({0, 5, 0}), {270, 0});
    ExpectNear(*view.WorldToPixel({1, -1, 3}), {270 + 96, 480 + 96});
    EXPECT_FLOAT_EQ(view.PixelsPerUnitAt({0, 0, 50}), 96);
}

TEST(SceneViewTest, PerspectiveShrinksWithDepthAndDropsPointsBehind) {
    SceneView::Lens lens;
    lens.fieldOfView = 90;
    const SceneView view({0, 0, 0}, {}, lens, 500, 1000);
    // At depth 10 a 90-degree view spans 20 units of height.
    EXPECT_NEAR(view.PixelsPerUnitAt({0, 0, 10}), 50, 0.01f);
    // At 50 pixels a unit, 10 units right of the centre is 250 + 500 = 750 and 10 units up is 500
    // - 500 = 0.
    ExpectNear(*view.WorldToPixel({10, 10, 10}), {750, 0});
    EXPECT_FALSE(view.WorldToPixel({0, 0, -1}).has_value());
    // A pixel stands for a whole line of points, so the way back needs the depth as well.
    const Vector3 back = view.PixelToWorld({750, 0}, 10);
    EXPECT_NEAR(back.x, 10, 0.01f);
    EXPECT_NEAR(back.y, 10, 0.01f);
    EXPECT_NEAR(back.z, 10, 0.01f);
}

TEST(SceneViewTest, YawAndPitchTurnTheForwardAxis) {
    SceneView::Lens lens;
    // A yaw of 90 turns forward from +z to +x, and the pitch of 90 below turns it to -y; a point 5
    // units that way has depth 5.
    const SceneView yawed({0, 0, 0}, {0, 90, 0}, lens, 100, 100);
    ExpectNear(*yawed.WorldToPixel({5, 0, 0}), {50, 50});
    EXPECT_NEAR(yawed.Depth({5, 0, 0}), 5, 0.001f);
    const SceneView pitched({0, 0, 0}, {90, 0, 0}, lens, 100, 100);
    EXPECT_NEAR(pitched.Depth({0, -5, 0}), 5, 0.001f);
}

}  // namespace
}  // namespace engine
