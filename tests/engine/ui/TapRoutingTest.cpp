/*
 * Tests which object receives a tap and what the tap then does. The fixture's event object finds
 * the topmost target under a point, taking account of sibling order, canvas order, groups, clips,
 * scale and cutouts, and hands the tap to a button or an input field. Most tests stack two buttons
 * and use the lower and upper counters to see which one acted. The last two follow an input field
 * from gaining focus, through typing, to the single report that ends its edit.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine::uitest {
namespace {

// The screen is 1080x1920 pixels with no scaler, so canvas units are pixels and the centre is
// (540, 960) in tap coordinates as well.
class TapRoutingTest : public UiTest {
protected:
    // Returns what Tap reports: the object that took the tap, or null when nothing did.
    GameObject* TapCentre() { return events->Tap(540, 960); }
    int lower = 0;
    int upper = 0;
};

TEST_F(TapRoutingTest, TheLaterSiblingOnTopTakesTheTapAndAChildLabelPassesItToItsButton) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton("Lower", canvas.GetTransform(), {}, {300, 300}, lower);
    Button& top = MakeButton("Upper", canvas.GetTransform(), {}, {100, 100}, upper);
    // The caption lies over the button as its child, so the centre tap has to pass from the label
    // up to the button.
    MakeRect("Caption", top.GetTransform()).GetGameObject().AddComponent<Label>().SetText("Play");

    EXPECT_EQ(TapCentre(), &top.GetGameObject());
    // 120 is outside the top button's half width of 50 but inside the lower one's 150.
    EXPECT_EQ(events->Tap(540 + 120, 960), &canvas.GetTransform().GetChild(0)->GetGameObject());
    EXPECT_EQ(events->Tap(10, 10), nullptr);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

TEST_F(TapRoutingTest, ANonInteractableButtonOnTopSwallowsTheTap) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton("Lower", canvas.GetTransform(), {}, {300, 300}, lower);
    MakeButton("Upper", canvas.GetTransform(), {}, {300, 300}, upper).SetInteractable(false);

    TapCentre();
    EXPECT_EQ(upper, 0);
    // The disabled button still blocks: the tap must not fall through to the one beneath.
    EXPECT_EQ(lower, 0);
}

// A button shrunk away (scale 0, as a tween leaves it) is gone for taps too: it must not catch
// every tap on the screen.
TEST_F(TapRoutingTest, AButtonScaledToNothingCatchesNoTap) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton("Lower", canvas.GetTransform(), {}, {300, 300}, lower);
    Button& shrunk = MakeButton("Upper", canvas.GetTransform(), {400, 800}, {100, 100}, upper);
    shrunk.GetTransform().SetLocalScale({0, 0, 0});

    EXPECT_EQ(TapCentre(), &canvas.GetTransform().GetChild(0)->GetGameObject());
    // Canvas y runs up and tap y runs down, so the button's offset of (400, 800) is added to x and
    // taken from y.
    EXPECT_EQ(events->Tap(540 + 400, 960 - 800), nullptr);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 0);
}

TEST_F(TapRoutingTest, CanvasSortingOrderDecidesWhichCanvasIsOnTopWhateverTheCreationOrder) {
    // The popups canvas is made first but has the higher order, so creation order and sorting
    // order disagree.
    Canvas& popups = MakeCanvas("Popups", 10);
    Canvas& hub = MakeCanvas("Hub", 0);
    MakeButton("PopupButton", popups.GetTransform(), {}, {200, 200}, upper);
    MakeButton("HubButton", hub.GetTransform(), {}, {200, 200}, lower);

    TapCentre();
    EXPECT_EQ(upper, 1);
    // Now below the hub's 0, with both canvases still active.
    popups.sortingOrder = -1;
    TapCentre();
    EXPECT_EQ(lower, 1);
    popups.GetGameObject().SetActive(false);
    // The order is high again but the canvas is inactive, so the hub must still take the tap.
    popups.sortingOrder = 10;
    TapCentre();
    EXPECT_EQ(lower, 2);
}

TEST_F(TapRoutingTest, CanvasGroupsLetTapsThroughOrKeepTheirButtonsFromActing) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton("Lower", canvas.GetTransform(), {}, {300, 300}, lower);
    RectTransform& panel = MakeRect("Panel", canvas.GetTransform(), {}, {400, 400});
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    Button& upperButton = MakeButton("Upper", panel, {}, {300, 300}, upper);

    // The panel's button becomes transparent to taps, and the one behind the panel gets this one.
    group.blocksRaycasts = false;
    TapCentre();
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 0);

    group.blocksRaycasts = true;
    // The group blocks again but may not act: the tap stops at the upper button, which does
    // nothing, and a direct Click is refused as well. Both counters stay as they were.
    group.interactable = false;
    TapCentre();
    upperButton.Click();
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 0);

    group.interactable = true;
    TapCentre();
    EXPECT_EQ(upper, 1);
}

TEST_F(TapRoutingTest, ClippedContentOutsideItsViewportCannotBeTapped) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& viewport = MakeRect("Viewport", canvas.GetTransform(), {}, {200, 200});
    viewport.GetGameObject().AddComponent<RectClip>();
    // The cell spans 50 to 150 above the centre and the viewport ends at 100, so the taps at 120
    // and 80 fall on either side of the clip edge.
    MakeButton("Cell", viewport, {0, 100}, {100, 100}, upper);  // half above the viewport's top edge

    events->Tap(540, 960 - 120);  // inside the cell, outside the viewport
    EXPECT_EQ(upper, 0);
    events->Tap(540, 960 - 80);  // inside both
    EXPECT_EQ(upper, 1);
}

TEST_F(TapRoutingTest, ASpotlightOverlayPassesTapsInItsHoleAndCatchesTheRest) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeButton("Play", canvas.GetTransform(), {}, {200, 100}, upper);
    MakeButton("Shop", canvas.GetTransform(), {0, -600}, {200, 100}, lower);
    RectTransform& overlayRect = MakeRect("Overlay", canvas.GetTransform());
    overlayRect.StretchToParent();
    auto& overlay = overlayRect.GetGameObject().AddComponent<CutoutOverlay>();
    // The same place and size as the Play button, so the hole exposes exactly that button.
    RectTransform& maskRect = MakeRect("Mask", overlayRect, {}, {200, 100});
    overlay.SetMask(&maskRect.GetGameObject().AddComponent<CutoutMask>());

    TapCentre();
    EXPECT_EQ(upper, 1);
    // Shop sits at canvas y -600, which is 600 further down in tap coordinates. It is under the
    // overlay but outside the hole.
    events->Tap(540, 960 + 600);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(events->RaycastAt(540, 960 + 600), &overlay);
    // Without an active mask there is no hole, so the overlay covers Play too and its count stays
    // at 1.
    maskRect.GetGameObject().SetActive(false);
    TapCentre();
    EXPECT_EQ(upper, 1);
}

TEST_F(TapRoutingTest, TappedFieldTakesFilteredTextAndEndsItsEditWhenTheTapGoesElsewhere) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& fieldRect = MakeRect("Name", canvas.GetTransform(), {}, {400, 100});
    fieldRect.GetGameObject().AddComponent<Image>();
    auto& field = fieldRect.GetGameObject().AddComponent<InputField>();
    field.characterLimit = 5;
    // Returning U'\0' drops the character; any other value is what gets inserted.
    field.AddCharacterFilter([](const std::string&, int, char32_t c) { return c == U'!' ? U'\0' : c; });
    std::string ended;
    field.OnEndEdit().Add([&ended](const std::string& text) { ended = text; });

    // Nothing has focus yet, so this text must not reach the field.
    events->Type("ignored");
    TapCentre();
    // The '!' is filtered out and does not use up the limit: A, n, é, e and 1 make five, and the 2
    // is refused. The limit counts characters, since é alone takes two bytes in UTF-8.
    events->Type("Ané!e12");
    EXPECT_EQ(field.Text(), "Anée1");
    events->Tap(10, 10);
    EXPECT_EQ(ended, "Anée1");
    EXPECT_FALSE(field.IsFocused());
}

// Backspace takes whole characters however many bytes they have; the caret shows only while the
// field is being edited; Return, Escape and the field going away each end the edit once.
TEST_F(TapRoutingTest, FocusedFieldShowsACaretTakesBackspacesAndEndsOnItsKeys) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& fieldRect = MakeRect("Name", canvas.GetTransform(), {}, {400, 100});
    fieldRect.GetGameObject().AddComponent<Image>();
    auto& field = fieldRect.GetGameObject().AddComponent<InputField>();
    auto& shown = MakeRect("Text", fieldRect).GetGameObject().AddComponent<Label>();
    // The label lies over the field's image; with this off, the tap reaches the field rather than
    // the text.
    shown.raycastTarget = false;
    field.textComponent = &shown;
    std::vector<std::string> ended;
    field.OnEndEdit().Add([&ended](const std::string& text) { ended.push_back(text); });

    // No key: the field is hidden mid-edit.
    const std::optional<KeyCode> endings[] = {KeyCode::Return, KeyCode::Escape, std::nullopt};
    for (const std::optional<KeyCode>& ending : endings) {
        // Each round starts from an empty record, so the comparison below proves that this ending
        // reported exactly once.
        ended.clear();
        field.SetTextWithoutNotify("");
        TapCentre();
        ASSERT_EQ(events->Focused(), &field);
        events->Type("a\nЖ\xF0\x9F\x98\x80");
        EXPECT_EQ(shown.Text(), "aЖ\xF0\x9F\x98\x80|") << "no line break in a one-line field";
        events->PressKey(KeyCode::Backspace);
        EXPECT_EQ(field.Text(), "aЖ") << "the 4-byte character goes whole";
        if (ending) {
            events->PressKey(*ending);
        } else {
            fieldRect.GetGameObject().SetActive(false);
        }
        EXPECT_EQ(ended, std::vector<std::string>{"aЖ"});
        EXPECT_EQ(events->Focused(), nullptr);
        EXPECT_EQ(shown.Text(), "aЖ") << "no caret once the edit is over";
        // With the edit over, neither the letter nor the Return may have an effect; a second entry
        // in the record would mean the edit ended twice.
        events->Type("b");
        events->PressKey(KeyCode::Return);
        EXPECT_EQ(field.Text(), "aЖ");
        EXPECT_EQ(ended.size(), 1u);
        // The hidden-field round leaves the object inactive; for the other endings this changes
        // nothing.
        fieldRect.GetGameObject().SetActive(true);
    }
    field.SetTextWithoutNotify("");
    TapCentre();
    for (int i = 0; i < 3; ++i) events->PressKey(KeyCode::Backspace);
    EXPECT_EQ(field.Text(), "") << "backspace on an empty field does nothing";
    // Its listener's record goes with this test: the edit ends here, not when the field is destroyed.
    events->PressKey(KeyCode::Return);
}

}  // namespace
}  // namespace engine::uitest
