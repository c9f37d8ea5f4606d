#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/PointerGestures.h"

namespace engine::uitest {
namespace {

using vestique_test::Drag;
using vestique_test::ScreenCentre;
using vestique_test::StepUntilSettled;

// A clipped 400 x 400 list at the screen's centre whose 400 x 2000 content starts at its top, with
// a button 100 units below that top.
class PointerRoutingTest : public UiTest {
protected:
    void MakeList(float referenceWidth = 0) {
        Canvas& canvas = MakeCanvas("Canvas");
        if (referenceWidth > 0) {
            auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
            scaler.referenceResolution = {referenceWidth, referenceWidth * 16 / 9};
        }
        canvas.Refresh();
        RectTransform& view = MakeRect("View", canvas.GetTransform(), {}, {400, 400});
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectClip>();
        content = &MakeRect("Content", view, {}, {400, 2000});
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        button = &MakeButton("Item", *content, {0, 900}, {300, 100}, clicks);
    }
    // How far the content's top has moved up from the viewport's top, in viewport units.
    float Scrolled() const { return scroll->ContentBounds().YMax() - scroll->ViewBounds().YMax(); }
    float Room() const { return scroll->ContentBounds().height - scroll->ViewBounds().height; }
    Vector2 Centre() const { return ScreenCentre(*scroll); }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// The threshold is in canvas units: the same move in screen pixels drags a canvas drawn at half
// size and is a steady finger on one drawn at full size.
TEST_F(PointerRoutingTest, APressThatMovesPastTheThresholdDragsTheListAndClicksNothing) {
    struct Case {
        float referenceWidth;  // 0: one unit per pixel
        float movedPixels;
        bool clicked;
        float scrolledUnits;
    };
    const Case cases[] = {
        {0, 8, true, 0},
        {0, 30, false, 30},
        {2160, 8, false, 16},
        {2160, 4, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reference " << c.referenceWidth << ", moved " << c.movedPixels);
        for (Canvas* old : engine.FindAll<Canvas>()) engine.DestroyImmediate(old->GetGameObject());
        clicks = 0;
        MakeList(c.referenceWidth);
        const Vector2 at = ScreenCentre(*button);
        Drag(engine, *events, at, at - Vector2{0, c.movedPixels}, 2);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        EXPECT_NEAR(Scrolled(), c.scrolledUnits, 0.01f);
    }
}

TEST_F(PointerRoutingTest, AButtonFiresOnReleaseOverItselfOnly) {
    Canvas& canvas = MakeCanvas("Canvas");
    Button& lone = MakeButton("Lone", canvas.GetTransform(), {}, {200, 200}, clicks);
    const Vector2 at = ScreenCentre(lone);
    events->PointerDown(at.x, at.y);
    EXPECT_EQ(clicks, 0) << "nothing fires on the press";
    EXPECT_EQ(events->PointerUp(at.x + 300, at.y), nullptr);
    EXPECT_EQ(clicks, 0) << "released off the button";
    // With no list to drag, a wandering finger that comes back still clicks.
    events->PointerDown(at.x, at.y);
    events->PointerMove(at.x + 300, at.y);
    events->PointerMove(at.x + 5, at.y);
    EXPECT_EQ(events->PointerUp(at.x + 5, at.y), &lone.GetGameObject());
    EXPECT_EQ(clicks, 1);
    events->PointerDown(at.x, at.y);
    events->PointerCancel();
    EXPECT_EQ(events->PointerUp(at.x, at.y), nullptr);
    EXPECT_EQ(clicks, 1) << "a cancelled press clicks nothing";
    EXPECT_EQ(events->Tap(at.x, at.y), &lone.GetGameObject());
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, AFlingGlidesOnSlowsDownAndSettlesExactlyAtTheEnd) {
    MakeList();
    const Vector2 at = Centre();
    // A quick flick up: 600 pixels in five frames, the finger leaving the list on the way.
    Drag(engine, *events, at + Vector2{0, 190}, at - Vector2{0, 410}, 5);
    const float released = Scrolled();
    EXPECT_NEAR(released, 600, 0.01f);
    EXPECT_GT(scroll->velocity.y, 1000);
    float furthest = released;
    float previousSpeed = scroll->velocity.y;
    bool slowing = true;
    for (int frame = 0; frame < 20; ++frame) {
        engine.Step(1.0f / 60);
        furthest = std::max(furthest, Scrolled());
        if (scroll->velocity.y > 0 && Scrolled() < Room()) slowing = slowing && scroll->velocity.y <= previousSpeed;
        previousSpeed = scroll->velocity.y;
    }
    EXPECT_GT(furthest, released + 300) << "it glides on after the finger lifts";
    EXPECT_TRUE(slowing);
    StepUntilSettled(engine, *scroll);
    EXPECT_FLOAT_EQ(Scrolled(), Room()) << "at rest inside its end";
    EXPECT_EQ(scroll->velocity, Vector2{});
    // Flung hard past its end, it overshoots by less than the view and springs back.
    Drag(engine, *events, at + Vector2{0, 190}, at - Vector2{0, 190}, 2);
    float overshoot = 0;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(1.0f / 60);
        overshoot = std::max(overshoot, Scrolled() - Room());
    }
    EXPECT_GT(overshoot, 0);
    EXPECT_LT(overshoot, scroll->ViewBounds().height);
    const int frames = StepUntilSettled(engine, *scroll);
    EXPECT_LT(frames, 1200) << "it comes to rest";
    EXPECT_FLOAT_EQ(Scrolled(), Room());
    const Rect still = scroll->ContentBounds();
    engine.StepFrames(10);
    EXPECT_EQ(scroll->ContentBounds().y, still.y);
}

TEST_F(PointerRoutingTest, PulledPastItsTopItStretchesLessThanTheFingerAndSpringsBack) {
    MakeList();
    const Vector2 at = Centre();
    events->PointerDown(at.x, at.y - 150);
    for (float y = at.y - 140; y <= at.y + 150; y += 10) {
        events->PointerMove(at.x, y);
        engine.Step();
    }
    EXPECT_LT(Scrolled(), 0);
    EXPECT_GT(Scrolled(), -300 * 0.6f);
    engine.StepFrames(30);
    EXPECT_LT(Scrolled(), 0) << "held, it stays stretched";
    events->PointerUp(at.x, at.y + 150);
    StepUntilSettled(engine, *scroll);
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(PointerRoutingTest, APressCatchesAGlidingList) {
    MakeList();
    const Vector2 at = Centre();
    Drag(engine, *events, at + Vector2{0, 150}, at - Vector2{0, 150}, 3);
    engine.Step();
    ASSERT_GT(scroll->velocity.y, 0);
    events->PointerDown(at.x, at.y);
    EXPECT_EQ(scroll->velocity, Vector2{});
    const float caught = Scrolled();
    engine.StepFrames(10);
    EXPECT_FLOAT_EQ(Scrolled(), caught);
    events->PointerUp(at.x, at.y);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRoutingTest, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
    MakeList();
    const Vector2 at = Centre();
    events->Wheel(at.x, at.y, {0, 1});
    EXPECT_FLOAT_EQ(Scrolled(), 0) << "already at its top";
    events->Wheel(at.x, at.y, {0, -2});
    EXPECT_FLOAT_EQ(Scrolled(), 2 * scroll->scrollSensitivity);
    events->Wheel(at.x + 400, at.y, {0, -1});
    EXPECT_FLOAT_EQ(Scrolled(), 2 * scroll->scrollSensitivity) << "not over the list";
    events->Wheel(at.x, at.y, {0, -100});
    EXPECT_FLOAT_EQ(Scrolled(), Room());
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(Scrolled(), Room());
}

// A list whose viewport draws nothing, on a panel: between its cells a press or the wheel lands on
// the panel behind and still reaches the list; beside the list, the panel takes them.
TEST_F(PointerRoutingTest, BetweenItsCellsTheListIsReachedThroughWhatLiesBehindIt) {
    MakeList();
    scroll->GetGameObject().GetComponent<Image>()->SetEnabled(false);
    engine.FindAll<Canvas>().front()->GetGameObject().AddComponent<Image>();
    const Vector2 gap = Centre();  // below the one button
    ASSERT_EQ(events->ScrollViewAt(gap.x, gap.y), scroll);
    EXPECT_EQ(events->ScrollViewAt(gap.x + 300, gap.y), nullptr);
    events->Wheel(gap.x, gap.y, {0, -1});
    EXPECT_FLOAT_EQ(Scrolled(), scroll->scrollSensitivity);
    Drag(engine, *events, gap, gap - Vector2{0, 50}, 2);
    EXPECT_NEAR(Scrolled(), scroll->scrollSensitivity + 50, 0.01f);
}

}  // namespace
}  // namespace engine::uitest
