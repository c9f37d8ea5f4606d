/*
 * Checks how a button manages its listeners, when it lets a click through and which changes a
 * toggle reports. The tests build their controls on a canvas with the fixture's helpers, act on
 * them, then compare a log or counter that the listeners fill, so both the order and the number of
 * calls matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine::uitest {
namespace {

class ButtonTest : public UiTest {};

TEST_F(ButtonTest, ListenersCanBeRemovedOneByOneOrReplacedAltogether) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& button = MakeRect("Button", canvas.GetTransform()).GetGameObject().AddComponent<Button>();
    std::vector<std::string> heard;
    const int first = button.AddListener([&heard] { heard.push_back("first"); });
    button.AddListener([&heard] { heard.push_back("second"); });

    button.Click();
    // The handle from AddListener picks out one listener, so the next click logs just "second".
    button.RemoveListener(first);
    button.Click();
    button.ReplaceListeners([&heard] { heard.push_back("third"); });
    button.Click();
    button.ReplaceListeners([&heard] { heard.push_back("fourth"); });
    button.Click();

    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second", "third", "fourth"}));
}

TEST_F(ButtonTest, AClickRunsNothingWhileTheButtonCannotAct) {
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& button = MakeButton("Button", canvas.GetTransform(), {}, {100, 100}, clicks);

    button.SetInteractable(false);
    button.Click();
    button.SetInteractable(true);
    button.GetGameObject().SetActive(false);
    button.Click();
    button.GetGameObject().SetActive(true);
    button.Click();
    // The first click is stopped by the interactable flag, the second by the inactive object.
    EXPECT_EQ(clicks, 1);
    button.OnClick().Invoke();  // raising the event itself ignores the state, as a forwarded click does
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ToggleReportsOnlyRealChanges) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Toggle", canvas.GetTransform());
    rect.GetGameObject().AddComponent<Image>();
    auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
    std::vector<bool> values;
    toggle.OnValueChanged().Add([&values](bool on) { values.push_back(on); });

    toggle.SetIsOn(true);  // already on
    events->Tap(540, 960);
    // The tap has turned the toggle off. Turning it back on silently makes the next SetIsOn(false)
    // a real change; otherwise one false would be logged, not two.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(values, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace engine::uitest
