/*
 * Checks the two parts of NotificationPopup: a toast that rises, fades and removes itself, and a
 * panel that fades in and stays until it is closed. The fade of either part lasts 0.8 s, and the
 * toast's rise lasts 1 s. The tests step to moments just before and after these ends, and
 * interrupt one run with another to show that a new call cancels what the earlier one had left to
 * do.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/NotificationPopup.h"
#include "tests/foundation/ui/UiFixture.h"

namespace {

class NotificationPopupTest : public UiFixture {
protected:
    // The step after Build lets the popup start, which is when both parts are hidden, so every
    // test begins with nothing on screen.
    void SetUp() override {
        UiFixture::SetUp();
        Enter("Main");
        toast = &NotificationPopup::Build(engine.CreateObject("Canvas").GetTransform());
        engine.Step();
    }

    engine::GameObject& ToastObject() { return toast->notification->GetGameObject(); }
    engine::GameObject& PanelObject() { return toast->popup->GetGameObject(); }
    float ToastAlpha() { return ToastObject().GetComponent<engine::CanvasGroup>()->alpha; }
    float PanelAlpha() { return PanelObject().GetComponent<engine::CanvasGroup>()->alpha; }

    NotificationPopup* toast = nullptr;
};

TEST_F(NotificationPopupTest, StartsWithBothPartsHiddenAndAToastRisesFadesAndGoes) {
    EXPECT_FALSE(ToastObject().ActiveSelf());
    EXPECT_FALSE(PanelObject().ActiveSelf());
    EXPECT_TRUE(NotificationPopup::HasInstance());

    toast->ShowNotification("Screenshot saved!");
    EXPECT_EQ(toast->messageNotification->Text(), "Screenshot saved!");
    EXPECT_TRUE(ToastObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
    engine.StepSeconds(0.5f, 0.05f);
    const float y = toast->notification->LocalPosition().y;
    EXPECT_GT(y, 150.0f);  // eased out: most of the way up by half time
    EXPECT_LT(y, 300.0f);
    engine.StepSeconds(0.35f, 0.05f);  // the fade is over at 0.8 s
    EXPECT_FLOAT_EQ(ToastAlpha(), 0.0f);
    // At 0.85 s the toast is already invisible but still active. It goes only when the rise ends
    // at 1 s, with height 300.
    EXPECT_TRUE(ToastObject().ActiveSelf());
    engine.StepSeconds(0.2f, 0.05f);
    EXPECT_FLOAT_EQ(toast->notification->LocalPosition().y, 300.0f);
    EXPECT_FALSE(ToastObject().ActiveSelf());
}

TEST_F(NotificationPopupTest, ASecondMessageRestartsFromTheBottomWithItsText) {
    toast->ShowNotification("first");
    engine.StepSeconds(0.3f, 0.05f);
    toast->ShowNotification("second");
    EXPECT_EQ(toast->messageNotification->Text(), "second");
    EXPECT_FLOAT_EQ(toast->notification->LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
    // 1.15 s after the first message but only 0.85 s after the second. If the first run had not
    // been cancelled, its end would have hidden the toast by now.
    engine.StepSeconds(0.85f, 0.05f);  // past the first one's end
    EXPECT_TRUE(ToastObject().ActiveSelf());
    engine.StepSeconds(0.2f, 0.05f);
    EXPECT_FALSE(ToastObject().ActiveSelf());
}

TEST_F(NotificationPopupTest, PanelFadesInAndItsCloseButtonFadesItOut) {
    toast->ShowNotification("toast");
    engine.Step(0.05f);
    // Clears the panel first, so the full alpha checked later must come from the fade in.
    PanelObject().GetComponent<engine::CanvasGroup>()->alpha = 0.0f;
    toast->ShowPopup("Hello");
    EXPECT_EQ(toast->messagePopup->Text(), "Hello");
    EXPECT_TRUE(PanelObject().ActiveSelf());
    // Opening the panel makes a running toast invisible at once.
    EXPECT_FLOAT_EQ(ToastAlpha(), 0.0f);
    engine.StepSeconds(0.85f, 0.05f);
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);

    toast->hidePopupBtn->Click();
    engine.StepSeconds(0.4f, 0.05f);
    EXPECT_TRUE(PanelObject().ActiveSelf());
    // Halfway through the 0.8 s fade out. The reopening must also cancel the deactivation at its
    // end, or the panel would vanish within the next second.
    toast->ShowPopup("Back");  // reopened while closing: stays
    engine.StepSeconds(1.0f, 0.05f);
    EXPECT_TRUE(PanelObject().ActiveSelf());
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);
    toast->HidePopup();
    engine.StepSeconds(0.85f, 0.05f);
    EXPECT_FALSE(PanelObject().ActiveSelf());
}

TEST_F(NotificationPopupTest, AToastWithoutItsPartsIsLoggedAndSkipped) {
    // A component added by hand has none of the parts that Build wires up, so the message can only
    // be logged.
    engine::GameObject& bare = engine.CreateObject("Bare");
    NotificationPopup& empty = bare.AddComponent<NotificationPopup>();
    empty.ShowNotification("lost");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "No toast to show: lost"), 1);
}

}  // namespace
