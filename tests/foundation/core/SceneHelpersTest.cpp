/*
 * Runs the scene-side helpers against a live engine: zone bounds, scroll positions, angle
 * conversion, skeleton playback and tint, number tweens, layers, and the components that adjust a
 * camera reference, a canvas scaler or a canvas sorting layer. The tests create objects directly
 * on the fixture's engine and do not load its two scenes. Helpers that act over time, and
 * components that do their work inside the engine loop, show their result after the engine has
 * been stepped. Failures are checked through the captured log, so several tests count error
 * messages as well as values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/core/CanvasSortingLayer.h"
#include "foundation/core/CustomExtensions.h"
#include "foundation/core/Helpers.h"
#include "foundation/core/LookAtCamera.h"
#include "foundation/core/MyFunc.h"
#include "foundation/core/QCanvasScaler.h"
#include "tests/foundation/core/SceneFixture.h"

using engine::Log;
using engine::LogLevel;
using engine::RectTransform;
using engine::Vector3;

namespace {

class SceneHelpersTest : public SceneFixture {
protected:

    // Creating the object with RectTransform as its type argument is what makes the static_cast
    // valid: the object's transform is then a RectTransform, though GetTransform returns the base
    // type.
    RectTransform& Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
        auto& rect = static_cast<RectTransform&>(engine.CreateObject<RectTransform>(name, parent).GetTransform());
        rect.SetSizeDelta(size);
        return rect;
    }
    // Makes a new object per call, so one test can probe several positions without moving an
    // earlier point.
    engine::Transform& Point(const Vector3& at) {
        engine::Transform& point = engine.CreateObject("Point").GetTransform();
        point.SetPosition(at);
        return point;
    }
    // Smallest data the duration tests need: one slot and one animation of 2.5 seconds with no
    // timelines.
    static std::shared_ptr<const engine::SkeletonData> Doll() {
        auto data = std::make_shared<engine::SkeletonData>("Doll");
        data->AddSlot("body");
        data->AddAnimation({"Dance/Dance1", 2.5f, {}});
        return data;
    }
};

// A 100 by 100 zone centred on (200, 300) spans x 150 to 250 and y 250 to 350, edges included. Its
// depth is zero, so a point at z = -1 is outside although x and y match the centre.
TEST_F(SceneHelpersTest, ZoneBoundsHoldEveryCornerOfATurnedRectangle) {
    RectTransform& zone = Rect("Zone", nullptr, {100.0f, 100.0f});
    zone.SetPosition({200.0f, 300.0f, 0.0f});
    const Bounds straight = Helpers::GetBounds(zone);
    EXPECT_EQ(straight.center, Vector3(200.0f, 300.0f, 0.0f));
    EXPECT_EQ(straight.extents, Vector3(50.0f, 50.0f, 0.0f));
    EXPECT_TRUE(Helpers::IsWithinZone(Point({250.0f, 250.0f, 0.0f}), zone));  // on the edge
    EXPECT_FALSE(Helpers::IsWithinZone(Point({251.0f, 300.0f, 0.0f}), zone));
    EXPECT_FALSE(Helpers::IsWithinZone(Point({200.0f, 300.0f, -1.0f}), zone));

    // Turned by 135 degrees the first corner holds the largest x or y; it must count.
    zone.SetLocalEulerAngles({0.0f, 0.0f, 135.0f});
    // The half diagonal is 50 * sqrt(2), about 70.7, so the turned bounds reach x 270.7 and y
    // 370.7. These points lie 65 from the centre: outside the straight bounds of 50, inside the
    // turned ones. One point per side catches a corner left out of the minimum or the maximum.
    for (const Vector3& at : {Vector3{265.0f, 300.0f}, Vector3{135.0f, 300.0f}, Vector3{200.0f, 365.0f},
                              Vector3{200.0f, 235.0f}}) {
        EXPECT_TRUE(Helpers::IsWithinZone(Point(at), zone)) << at.x << "," << at.y;
    }
}

TEST_F(SceneHelpersTest, BoundsInAnotherSpaceAndScrollingToCentre) {
    RectTransform& view = Rect("Scroll", nullptr, {100.0f, 200.0f});
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    RectTransform& content = Rect("Content", &view, {100.0f, 600.0f});
    scroll.content = &content;
    RectTransform& item = Rect("Item", &content, {100.0f, 50.0f});
    item.SetAnchoredPosition({0.0f, 100.0f});

    // A null item gives default bounds instead of being dereferenced.
    EXPECT_EQ(CustomExtensions::TransformBoundsTo(nullptr, view), Bounds{});
    const Bounds inView = CustomExtensions::TransformBoundsTo(&item, view);
    EXPECT_EQ(inView.center, Vector3(0.0f, 100.0f, 0.0f));
    // Content of 600 in a view of 200 leaves 400 to scroll, and centred content stands at 0.5. A
    // distance of -100 is therefore -100 / 400 = -0.25, and bringing the item, 100 above the
    // centre, into the middle needs 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(CustomExtensions::NormalizeScrollDistance(scroll, 1, -100.0f), -0.25f);
    EXPECT_FLOAT_EQ(CustomExtensions::GetNormalizeScroll(scroll, item), 0.75f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);  // only read

    // Unlike GetNormalizeScroll, this moves the content, so the item's centre measured in view
    // space ends at 0.
    CustomExtensions::ScrollToCenter(scroll, item);
    EXPECT_NEAR(CustomExtensions::TransformBoundsTo(&item, view).center.y, 0.0f, 1e-3f);

    // Centring would need 0.5 + 290 / 400 = 1.225, which is held to 1.
    item.SetAnchoredPosition({0.0f, 290.0f});  // beyond the top of the range
    CustomExtensions::ScrollToCenter(scroll, item);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
}

TEST_F(SceneHelpersTest, ScrollDistanceOfContentThatFitsOrOfAnUnknownAxisIsZero) {
    RectTransform& view = Rect("Scroll", nullptr, {100.0f, 200.0f});
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    // Without content its length counts as 0, so the hidden length is 0 - 100 = -100 and the
    // result carries a negative sign.
    EXPECT_FLOAT_EQ(CustomExtensions::NormalizeScrollDistance(scroll, 0, 30.0f), 30.0f / -100.0f);  // no content
    scroll.content = &Rect("Content", &view, {100.0f, 200.0f});
    // Content as tall as the view hides nothing: 200 - 200 = 0. The result is 0 instead of a
    // division by zero, which would otherwise reach the scroll position through ScrollToCenter.
    EXPECT_EQ(CustomExtensions::NormalizeScrollDistance(scroll, 1, 30.0f), 0.0f);
    CustomExtensions::ScrollToCenter(scroll, Rect("Item", scroll.content, {10.0f, 10.0f}));
    EXPECT_EQ(Log::Count(LogLevel::Error, ""), 0);
    // An axis the helper does not know also gives 0, but it is logged with its number.
    EXPECT_EQ(CustomExtensions::NormalizeScrollDistance(scroll, 3, 30.0f), 0.0f);
    EXPECT_EQ(Log::Count(LogLevel::Error, "no axis 3"), 1);
}

TEST_F(SceneHelpersTest, EulerAnglesComeBackPositive) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Negative inputs come back as the same turn in positive degrees, for example -45 as 360 - 45
    // = 315. The tolerance covers rounding on the way through the quaternion.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{30, 200, -45}, {30, 200, 315}},
                          Case{{-10, 0, 0}, {350, 0, 0}}, Case{{0, -90, 0}, {0, 270, 0}}}) {
        const Vector3 angles = CustomExtensions::ToEulerAngles(engine::Quaternion::Euler(c.euler));
        EXPECT_NEAR(angles.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(angles.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(angles.z, c.expected.z, 1e-3f);
    }
    // The x, y and z parts are copied as they are and w is dropped; no angles are computed here.
    EXPECT_EQ(CustomExtensions::ToVector3({0.1f, 0.2f, 0.3f, 0.9f}), Vector3(0.1f, 0.2f, 0.3f));
}

TEST_F(SceneHelpersTest, SkeletonDurationsReloadAndTint) {
    // Both helpers accept a null skeleton, and the duration is then 0.
    EXPECT_EQ(CustomExtensions::GetDurationAnimation(nullptr, "Dance/Dance1"), 0.0f);
    CustomExtensions::ReloadSkeleton(nullptr);
    // The component exists but has no data until Initialize, so the lookup reports the object by
    // name and returns 0.
    auto& doll = engine.CreateObject("Doll").AddComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(CustomExtensions::GetDurationAnimation(&doll, "Dance/Dance1"), 0.0f);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Doll has no skeleton data"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, ""), 3);

    ASSERT_TRUE(doll.Initialize(Doll()));
    EXPECT_FLOAT_EQ(CustomExtensions::GetDurationAnimation(&doll, "Dance/Dance1"), 2.5f);
    // An unknown animation also returns 0; the log is what tells it from an animation of no
    // length.
    EXPECT_EQ(CustomExtensions::GetDurationAnimation(&doll, "Dance/Dance9"), 0.0f);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Animation not found: Dance/Dance9"), 1);

    // A dark tint is set first so that the reset to white can be seen.
    doll.GetSkeleton()->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
    CustomExtensions::ReloadSkeleton(&doll);
    EXPECT_EQ(doll.GetSkeleton()->GetColor(), engine::Color::White());

    // The tween starts from the white left by the reload. Halfway through its 0.5 seconds green
    // lies strictly between 1 and 0; after 0.55 seconds in all it has ended exactly on the target
    // colour.
    Helpers::DOColor(doll, {1.0f, 0.0f, 0.0f, 1.0f}, 0.5f);
    engine.StepSeconds(0.25f);
    EXPECT_LT(doll.GetSkeleton()->GetColor().g, 1.0f);
    EXPECT_GT(doll.GetSkeleton()->GetColor().g, 0.0f);
    engine.StepSeconds(0.3f);
    EXPECT_EQ(doll.GetSkeleton()->GetColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(SceneHelpersTest, TweenNumberWaitsHalfASecondThenCountsToTheEnd) {
    auto& text = engine.CreateObject<RectTransform>("Coins").AddComponent<engine::Label>();
    MyFunc::TweenNumber(1000, 3000, text, "+", 1.0f);
    // At 0.45 seconds the delay still runs. At 1.0 the count is under way, and at 1.6 it is past
    // its end at 0.5 + 1.0 = 1.5, where 3000 reads as 3.0K behind the prefix.
    engine.StepSeconds(0.45f);
    EXPECT_EQ(text.Text(), "");
    engine.StepSeconds(0.55f);
    EXPECT_NE(text.Text(), "");
    EXPECT_NE(text.Text(), "+3.0K");
    EXPECT_EQ(text.Text().front(), '+');
    engine.StepSeconds(0.6f);
    EXPECT_EQ(text.Text(), "+3.0K");
}

TEST_F(SceneHelpersTest, ChangeLayersReachesEveryDescendant) {
    engine::GameObject& root = engine.CreateObject("Root");
    engine::GameObject& child = engine.CreateObject("Child", &root.GetTransform());
    engine::GameObject& grandchild = engine.CreateObject("Grandchild", &child.GetTransform());
    engine::GameObject& other = engine.CreateObject("Other");
    // The grandchild shows that the change goes deeper than direct children, and the unrelated
    // object that it stays inside the given tree.
    MyFunc::ChangeLayers(root, 5);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(child.Layer(), 5);
    EXPECT_EQ(grandchild.Layer(), 5);
    EXPECT_EQ(other.Layer(), 0);
}

TEST_F(SceneHelpersTest, LookAtCameraFindsTheMainCameraOrSaysSo) {
    auto& looker = engine.CreateObject("Sign").AddComponent<LookAtCamera>();
    // The lookup happens during the step, not when the component is added.
    engine.Step();
    EXPECT_FALSE(looker.mainCamera);
    EXPECT_EQ(Log::Count(LogLevel::Error,
                         "Main camera not found! Make sure there is a camera tagged as 'MainCamera'."),
              1);

    // The camera must carry the tag before the next step, because the second sign looks it up
    // there. The error count staying at 1 also shows that the first sign does not report again.
    engine::GameObject& cameraObject = engine.CreateObject("Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& second = engine.CreateObject("Sign2").AddComponent<LookAtCamera>();
    engine.Step();
    EXPECT_EQ(second.mainCamera.Get(), &camera);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Main camera not found!"), 1);
}

TEST_F(SceneHelpersTest, CanvasScalerMatchesHeightOnTabletsAndWidthOnPhones) {
    struct Case {
        int width;
        int height;
        float match;
    };
    // Width over height is 0.5625, 0.75 and 0.45 in turn; the widest shape matches height (1) and
    // the other two match width (0).
    for (const Case& c : {Case{1080, 1920, 0.0f}, Case{1200, 1600, 1.0f}, Case{540, 1200, 0.0f}}) {
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject& canvas = engine.CreateObject<RectTransform>("Canvas");
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        // Starting from 0.5 makes either outcome a visible change.
        scaler.matchWidthOrHeight = 0.5f;
        canvas.AddComponent<QCanvasScaler>();
        engine.Step();
        EXPECT_EQ(scaler.matchWidthOrHeight, c.match) << c.width << "x" << c.height;
    }
    // With no scaler on its object the component logs the object's name.
    engine.CreateObject("Bare").AddComponent<QCanvasScaler>();
    engine.Step();
    EXPECT_EQ(Log::Count(LogLevel::Error, "[QCanvasScaler] No canvas scaler on Bare"), 1);
}

TEST_F(SceneHelpersTest, CanvasSortsJustBelowItsRenderer) {
    auto& doll = engine.CreateObject("Doll").AddComponent<engine::SkeletonAnimation>();
    doll.SetSortingLayerName("Stage");
    doll.SetSortingOrder(5);
    engine::GameObject& hud = engine.CreateObject<RectTransform>("Hud");
    auto& canvas = hud.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    // The canvas takes the renderer's layer name and its order minus one: 5 becomes 4.
    hud.AddComponent<CanvasSortingLayer>().meshRenderer = &doll;
    engine.Step();
    EXPECT_EQ(canvas.sortingLayerName, "Stage");
    EXPECT_EQ(canvas.sortingOrder, 4);

    // A renderer that is not drawn in the scene, or no canvas: nothing changes.
    auto& label = engine.CreateObject<RectTransform>("Label").AddComponent<engine::Label>();
    engine::GameObject& other = engine.CreateObject<RectTransform>("Other");
    auto& otherCanvas = other.AddComponent<engine::Canvas>();
    // A label is accepted as a reference but does not count as a scene renderer, so this canvas
    // keeps its layer. The sprite below fails for the other reason, a missing canvas, which makes
    // two errors.
    other.AddComponent<CanvasSortingLayer>().meshRenderer = &label;
    auto& sprite = engine.CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
    engine.CreateObject("NoCanvas").AddComponent<CanvasSortingLayer>().meshRenderer = &sprite;
    engine.Step();
    EXPECT_EQ(otherCanvas.sortingLayerName, "Default");
    EXPECT_EQ(Log::Count(LogLevel::Error, "Mesh Renderer or Canvas component is missing!"), 2);
}

}  // namespace
