/*
 * Extends the spotlight with a hand that first rides on its target and with delayed speech
 * bubbles. When the routine's wait ends it calls PlaceHandAfterWait, which parents the hand to the
 * target and raises it to the overlay HandRideSeconds later. The bubbles are likewise set at their
 * anchor's origin and then moved under the overlay with their position kept.
 */
#include "home/screen/TutorialSelfCare.h"

#include "engine/core/GameObject.h"

namespace SelfCare {

engine::Transform* TutorialSelfCare::Overlay() const {
    engine::GameObject* panel = unmaskedPanel.Get();
    return panel ? &panel->GetTransform() : nullptr;
}

void TutorialSelfCare::ParentAtZero(engine::Transform& item, engine::Transform& anchor) {
    item.SetParent(&anchor, false);
    item.SetLocalPosition({0, 0, 0});
}

void TutorialSelfCare::ShowTutorial(engine::RectTransform* target) {
    // A new target takes over from one the spotlight is still on its way to.
    if (showing_) StopRoutine(*showing_);
    showing_ = StartRoutine(YieldShowTutorial(target, hand, true));
    if (target && hand) PlaceAt(*hand, *target);
}

void TutorialSelfCare::SetHand(engine::Transform* newHand, engine::RectTransform& target) {
    if (!newHand) return;
    // Recorded before RaiseHand runs, so DeActive can already hide the hand during the ride.
    _currentHand = newHand;
    ParentAtZero(*newHand, target);
    // While it rides, the hand is a child of the target and can be destroyed with it, so the
    // delayed call checks it again.
    engine::WeakRef<engine::Transform> riding(newHand);
    InvokeLater(HandRideSeconds, [this, riding] {
        if (engine::Transform* shown = riding.Get()) RaiseHand(*shown);
    });
}

void TutorialSelfCare::SetChatBody(engine::Transform* anchor) {
    engine::WeakRef<engine::Transform> at(anchor);
    // The bubble is switched on at its anchor after 0.5 seconds and joins the overlay at about
    // 0.6, taking along any movement of the anchor in between.
    InvokeLater(ChatDelay, [this, at] {
        engine::Transform* bubble = chatBody.Get();
        if (!bubble || !at) return;
        bubble->GetGameObject().SetActive(true);
        ParentAtZero(*bubble, *at);
        InvokeLater(ChatSettle, [this] {
            if (engine::Transform* settled = chatBody.Get(); settled && Overlay()) settled->SetParent(Overlay(), true);
        });
    });
}

void TutorialSelfCare::SetChatSkinCare(engine::Transform* anchor) {
    engine::WeakRef<engine::Transform> at(anchor);
    // The order differs from the body bubble: this one joins the overlay right after it is placed,
    // at 0.5 seconds, and is switched on at about 0.6.
    InvokeLater(ChatDelay, [this, at] {
        engine::Transform* bubble = chatSkinCare.Get();
        if (!bubble || !at) return;
        ParentAtZero(*bubble, *at);
        if (Overlay()) bubble->SetParent(Overlay(), true);
        InvokeLater(ChatSettle, [this] {
            if (engine::Transform* shown = chatSkinCare.Get()) shown->GetGameObject().SetActive(true);
        });
    });
}

void TutorialSelfCare::ChatBodyActive(bool active) {
    if (engine::Transform* bubble = chatBody.Get()) bubble->GetGameObject().SetActive(active);
}

void TutorialSelfCare::ChatSkinCareActive(bool active) {
    if (engine::Transform* bubble = chatSkinCare.Get()) bubble->GetGameObject().SetActive(active);
}

}  // namespace SelfCare
