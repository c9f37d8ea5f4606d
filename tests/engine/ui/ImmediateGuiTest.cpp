/*
 * Tests immediate-mode controls, which a behaviour declares again in each OnGUI call instead of
 * keeping as objects. Taps go in through Input, an engine step runs OnGUI, and the buttons' return
 * values drive the counters. The controls of the last pass can then be looked up by text, and
 * ImmediateGuiPass draws them scaled to its target.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiBehaviour.h"
#include "engine/ui/ImmediateGuiPass.h"
#include "tests/support/RecordingRenderContext.h"

namespace engine {
namespace {

// Two overlapping buttons and a label; counts the presses of each button.
class TwoButtons : public GuiBehaviour {
public:
    int first = 0;
    int second = 0;
    bool showSecond = true;

protected:
    void OnGUI(ImmediateGui& gui) override {
        gui.Label({0, 0, 200, 20}, "Title");
        if (gui.Button({0, 20, 100, 50}, "First")) ++first;
        // The && short-circuits: with showSecond false the button is not declared at all, so it is
        // missing from that pass.
        if (showSecond && gui.Button({50, 20, 100, 50}, "Second")) ++second;
    }
};

class ImmediateGuiTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(540, 960); }

    Engine engine;
    // Members are initialised in declaration order, so engine has to stay above input and gui,
    // which both use it.
    Input input{engine};
    TwoButtons& gui = engine.CreateObject("Gui").AddComponent<TwoButtons>();
};

TEST_F(ImmediateGuiTest, AButtonIsPressedOnlyInTheFrameATapLandsOnItAndATapPressesOneButton) {
    struct Case {
        Vector2 tap;
        int first;
        int second;
    };
    const Case cases[] = {
        {{10, 30}, 1, 0},
        {{140, 60}, 0, 1},
        {{75, 40}, 1, 0},  // on both: the first declared takes it
        {{300, 300}, 0, 0},
        {{10, 10}, 0, 0},  // on the label
    };
    for (const Case& c : cases) {
        gui.first = gui.second = 0;
        input.Tap(c.tap.x, c.tap.y);
        engine.Step();
        // No tap is queued for this step; a press that outlived its frame would raise a counter to
        // 2.
        engine.Step();
        EXPECT_EQ(gui.first, c.first) << c.tap.x << "," << c.tap.y;
        EXPECT_EQ(gui.second, c.second) << c.tap.x << "," << c.tap.y;
    }
}

TEST_F(ImmediateGuiTest, TheLastPassKeepsTheControlsForDrawingAndForFindingThem) {
    engine.Step();
    ASSERT_EQ(gui.LastPass().Controls().size(), 3u);
    const ImmediateGui::Control* second = gui.LastPass().Find("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->area, (Rect{50, 20, 100, 50}));
    gui.showSecond = false;
    engine.Step();
    EXPECT_EQ(gui.LastPass().Find("Second"), nullptr);

    // Drawn over a target twice the screen's size, in the target's pixels.
    RecordingRenderContext target(1080, 1920);
    ImmediateGuiPass pass(engine);
    pass.Render(target);
    const RecordingRenderContext::Call* first = target.Find("First");
    ASSERT_NE(first, nullptr);
    // The scale is 1080 / 540 = 2, which turns {0, 20, 100, 50} into {0, 40, 200, 100}.
    EXPECT_EQ(first->area, (Rect{0, 40, 200, 100}));
    EXPECT_NE(target.Find("Title"), nullptr);

    gui.GetGameObject().SetActive(false);
    target.Clear();
    // No step has run since the object was deactivated, so its controls must vanish without
    // waiting for another OnGUI.
    pass.Render(target);
    EXPECT_TRUE(target.Calls().empty());
}

}  // namespace
}  // namespace engine
