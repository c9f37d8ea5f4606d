/*
 * Checks two layout helpers on real rect transforms: one that centres a child on a parent with a
 * margin, and one that captures a camera's picture while a decor view is held at scale one. The
 * scene fixture supplies the engine, and the cast is needed because GetTransform returns the base
 * transform type.
 */
#include "foundation/app/Utilities.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/foundation/core/SceneFixture.h"

namespace {

class UtilitiesTest : public SceneFixture {};

TEST_F(UtilitiesTest, StretchCentresTheRectOnItsParentsWorldPointWithAMarginAndKeepsItThere) {
    auto& parent = static_cast<engine::RectTransform&>(
        engine.CreateObject<engine::RectTransform>("Decor").GetTransform());
    parent.SetPosition({30, 40, 0});
    parent.SetSizeDelta({200, 300});
    auto& child = static_cast<engine::RectTransform&>(
        engine.CreateObject<engine::RectTransform>("Photo").GetTransform());

    Utilities::SetAndStretchToParentSize(child, parent);
    EXPECT_EQ(child.Parent(), &parent);
    // The parent's 200 by 300 plus 800 across and 400 down gives 1000 by 700.
    EXPECT_EQ(child.Size(), (engine::Vector2{1000, 700}));
    EXPECT_EQ(child.Pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(child.AnchorMin(), (engine::Vector2{0.5f, 0.5f}));
    // Position is the world point, so after reparenting it must equal the parent's 30 and 40, not
    // zero.
    EXPECT_FLOAT_EQ(child.Position().x, 30.0f);
    EXPECT_FLOAT_EQ(child.Position().y, 40.0f);
}

TEST_F(UtilitiesTest, CaptureWithADecorViewRendersItAtScaleOneAndPutsItsScaleBack) {
    engine::GameObject& cameraObject = engine.CreateObject("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    auto& decor = static_cast<engine::RectTransform&>(
        engine.CreateObject<engine::RectTransform>("Decor").GetTransform());
    decor.SetLocalScale({0.5f, 0.5f, 1.0f});
    auto& frame = static_cast<engine::RectTransform&>(
        engine.CreateObject<engine::RectTransform>("Frame", &decor).GetTransform());

    engine::Vector3 scaleDuring;
    int width = 0;
    // The scale is sampled inside the callback, since by the time the call returns it is back at
    // 0.5. The callback has to run before CameraCapture returns, because the checks follow without
    // a frame in between.
    Utilities::CameraCapture(camera, &decor, [&](engine::Texture2D texture) {
        scaleDuring = decor.LocalScale();
        width = texture.Width();
    });
    EXPECT_EQ(scaleDuring, (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(decor.LocalScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(frame.Size(), (engine::Vector2{900, 500}));
}

}  // namespace
