/*
 * Builds the objects of both tutorials and connects them to their spotlight components. Overlay
 * makes the part the two share: a holder with the component, a panel under it and the mask inside
 * the panel. Build then adds the hands and speech bubbles, which start as children of the canvas
 * and are moved under the panel by the spotlights when they are used.
 */
#include "home/screen/TutorialLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/screen/HomeLook.h"
#include "home/screen/Tutorial.h"
#include "home/screen/TutorialSelfCare.h"

namespace {

using Look = HomeLook;

// The overlay (off) with its mask on the spotlight's holder object, which stays on to run its routines.
template <typename SpotlightT>
SpotlightT& Overlay(const char* name, engine::Transform& canvas) {
    engine::RectTransform& holder = Widgets::Page(name, canvas);
    auto& spotlight = holder.GetGameObject().AddComponent<SpotlightT>();
    engine::RectTransform& panel = Widgets::Page("UnmaskedPanel", holder);
    auto& overlay = panel.GetGameObject().AddComponent<engine::CutoutOverlay>();
    // The hole starts with no size; the spotlight routine gives it the target's position and size
    // later.
    engine::RectTransform& mask = Widgets::Rect("Unmask", panel, {{0, 0}, {0, 0}});
    auto& cutout = mask.GetGameObject().AddComponent<engine::CutoutMask>();
    overlay.SetMask(&cutout);
    spotlight.unmask = &cutout;
    spotlight.unmaskedPanel = &panel.GetGameObject();
    panel.GetGameObject().SetActive(false);
    return spotlight;
}

// The hand's object is the point placed on the target; its picture points at it from below right,
// so the target's caption stays readable.
engine::Transform& Hand(const char* name, engine::Transform& parent) {
    engine::RectTransform& point = Widgets::Rect(name, parent, Look::HandPointBox);
    engine::Image& hand = Widgets::Picture("HandPicture", point, Look::HandBox, Look::Hand);
    // The hand lies over the button it points at, so its picture must not catch the taps meant for
    // that button.
    hand.raycastTarget = false;
    point.GetGameObject().SetActive(false);
    return point;
}

// Like the hand, a bubble ignores taps and starts hidden. Its text box has the bubble's own size,
// so the caption can use the whole area.
engine::Transform& Bubble(const char* name, const char* text, engine::Transform& parent) {
    engine::Image& bubble = Widgets::Picture(name, parent, Look::ChatBox, Look::Panel);
    bubble.SetPicture("");
    bubble.raycastTarget = false;
    Widgets::Text("Text", bubble.GetTransform(), {{0, 0}, Look::ChatBox.size}, text, 34, Look::Text);
    bubble.GetGameObject().SetActive(false);
    return bubble.GetTransform();
}

}  // namespace

TutorialLayout TutorialLayout::Build(engine::Transform& pkCanvas, engine::Transform& makeoverCanvas) {
    // The layout carries plain pointers to components that live on the objects built here; it does
    // not own them, and they must not be used after those objects are destroyed.
    TutorialLayout layout;
    auto& pk = Overlay<HomeScreen::Tutorial>("Tutorial", pkCanvas);
    pk.battleBtnHand = &Hand("BattleBtnHand", pkCanvas);
    pk.playBtnHand = &Hand("PlayBtnHand", pkCanvas);
    layout.tutorial = &pk;
    auto& makeover = Overlay<SelfCare::TutorialSelfCare>("TutorialSelfCare", makeoverCanvas);
    makeover.hand = &Hand("Hand", makeoverCanvas);
    makeover.chatBody = &Bubble("ChatBody", "Make your body shine!", makeoverCanvas);
    makeover.chatSkinCare = &Bubble("ChatSkinCare", "Now care for your face!", makeoverCanvas);
    layout.tutorialSelfCare = &makeover;
    return layout;
}
