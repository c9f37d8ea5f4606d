/*
 * Counts how many frames the renderer really draws while the engine steps on. The fixture builds a
 * canvas with one panel that has an image, a label and a group, lets the first drawing settle, and
 * then each test changes something and reads DrawnOver. Setting an equal value should cost
 * nothing, a real change one frame, and a running tween a frame per step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {
namespace {

// A window's engine: it draws only frames in which something drawn changed.
class ChangedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Screen::SetSize(100, 200);
        engine.SetDrawEveryFrame(false);
        engine.SetDrawWhenChanged(true);
        renderer.AddPass(std::make_unique<UiRenderPass>(engine));
        auto& root = engine.CreateObject<RectTransform>("Canvas");
        root.AddComponent<Canvas>();
        auto& object = engine.CreateObject<RectTransform>("Panel", &root.GetTransform());
        // CreateObject<RectTransform> gives the object this kind of transform, so the cast finds
        // it; the tests use the pointer without a null check.
        rect = dynamic_cast<RectTransform*>(&object.GetTransform());
        image = &object.AddComponent<Image>();
        label = &object.AddComponent<Label>();
        label->SetText("Hello");
        group = &object.AddComponent<CanvasGroup>();
        // Building the scene counts as a change. These frames draw it, so the tests start from a
        // picture that is up to date.
        engine.StepFrames(2);
    }
    // The screen size is static and would carry over into other tests.
    void TearDown() override { Screen::Reset(); }

    // Frames drawn over the next few frames.
    long DrawnOver(int frames) {
        const long before = renderer.FramesRendered();
        engine.StepFrames(frames);
        return renderer.FramesRendered() - before;
    }

    Engine engine;
    // Takes the engine, so it must be declared after it; it is also destroyed before it.
    Renderer renderer{engine};
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(ChangedFrameTest, AStaticSceneDrawsNoNewFrameEvenWhenTheSameValuesAreSetAgain) {
    EXPECT_EQ(DrawnOver(30), 0);
    rect->SetAnchoredPosition(rect->AnchoredPosition());
    rect->SetSizeDelta(rect->SizeDelta());
    image->SetColor(image->GetColor());
    label->SetText("Hello");
    group->SetAlpha(group->Alpha());
    rect->GetGameObject().SetActive(true);
    EXPECT_EQ(DrawnOver(5), 0);
}

TEST_F(ChangedFrameTest, EachKindOfChangeDrawsOneFrame) {
    // The order matters, as all entries act on one scene: "shown" undoes "hidden", and "destroyed"
    // looks up the object that "made" created.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { rect->SetAnchoredPosition({5, 5}); }},
        {"resized", [&] { rect->SetSizeDelta({20, 30}); }},
        {"scaled", [&] { rect->SetLocalScale({2, 2, 1}); }},
        {"recoloured", [&] { image->SetColor(Color(1, 0, 0)); }},
        {"faded", [&] { group->SetAlpha(0.5f); }},
        {"retexted", [&] { label->SetText("Bye"); }},
        {"new picture", [&] { image->SetPicture("Other"); }},
        {"hidden", [&] { rect->GetGameObject().SetActive(false); }},
        {"shown", [&] { rect->GetGameObject().SetActive(true); }},
        {"disabled", [&] { image->SetEnabled(false); }},
        {"made", [&] { engine.CreateObject<RectTransform>("More", rect); }},
        {"destroyed", [&] { engine.Destroy(rect->Find("More")->GetGameObject()); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // Five frames are stepped for one change, so a change that kept asking for frames would
        // fail as well as one that asked for none.
        EXPECT_EQ(DrawnOver(5), 1);
    }
}

TEST_F(ChangedFrameTest, ARunningTweenDrawsEveryFrameUntilItEnds) {
    UiTweens::AnchorPos(*rect, {40, 0}, 0.5f);
    // The ten frames have to fit into the tween's 0.5 seconds, or the last ones would have nothing
    // to draw.
    EXPECT_EQ(DrawnOver(10), 10);
    engine.StepSeconds(1.0f);
    EXPECT_EQ(DrawnOver(10), 0);
}

TEST_F(ChangedFrameTest, AFrameAskedForIsDrawnWhateverChanged) {
    engine.RequestDraw();
    // One request gives one frame, not one for each of the three steps.
    EXPECT_EQ(DrawnOver(3), 1);
    engine.SetDrawWhenChanged(false);
    rect->SetAnchoredPosition({9, 9});
    EXPECT_EQ(DrawnOver(3), 0) << "a headless run draws only the frames asked for";
}

}  // namespace
}  // namespace engine
