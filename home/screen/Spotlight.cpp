/*
 * Runs a spotlight as a routine: it switches the overlay on, shapes the hole after a target,
 * waits, then moves the hole and the hand there. Objects are held by weak references and looked up
 * again after the wait, since they may be destroyed meanwhile. _currentHand records the hand in
 * use, so that DeActive can hide it along with the panel.
 */
#include "home/screen/Spotlight.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"

engine::RectTransform* Spotlight::MaskRect() const {
    engine::CutoutMask* mask = unmask.Get();
    return mask ? dynamic_cast<engine::RectTransform*>(&mask->GetTransform()) : nullptr;
}

void Spotlight::Active() {
    if (engine::GameObject* panel = unmaskedPanel.Get()) panel->SetActive(true);
}

void Spotlight::SetBlocking(bool blocks) {
    engine::GameObject* panel = unmaskedPanel.Get();
    if (auto* overlay = panel ? panel->GetComponent<engine::CutoutOverlay>() : nullptr) overlay->raycastTarget = blocks;
}

void Spotlight::DeActive() {
    if (engine::Transform* hand = _currentHand.Get()) hand->GetGameObject().SetActive(false);
    if (engine::GameObject* panel = unmaskedPanel.Get()) panel->SetActive(false);
}

void Spotlight::PlaceAt(engine::Transform& hand, const engine::RectTransform& target) {
    hand.SetPosition(target.Position());
}

void Spotlight::RaiseHand(engine::Transform& hand) {
    _currentHand = &hand;
    if (engine::GameObject* panel = unmaskedPanel.Get()) hand.SetParent(&panel->GetTransform(), true);
    hand.SetAsLastSibling();
    hand.GetGameObject().SetActive(true);
}

engine::Routine Spotlight::YieldShowTutorial(engine::WeakRef<engine::RectTransform> target,
                                             engine::WeakRef<engine::Transform> hand, bool handAfterWait) {
    if (!target) co_return;
    Active();
    if (engine::RectTransform* mask = MaskRect()) {
        if (auto* picture = target->GetGameObject().GetComponent<engine::Image>()) {
            // unmask needs no check of its own here, because MaskRect gives a non-null result only
            // while the mask exists.
            unmask->SetPicture(picture->Picture());
        }
        // At zero size the hole stays closed through the wait. Sharing the target's pivot makes
        // equal positions line up both rectangles; otherwise the hole would sit beside the target.
        mask->SetSizeDelta({0, 0});
        mask->SetPivot(target->Pivot());
    }
    if (!handAfterWait && hand) RaiseHand(*hand);
    co_await engine::WaitSeconds{ShowDelay};
    engine::RectTransform* spotlit = target.Get();
    if (!spotlit) co_return;
    if (handAfterWait && hand) PlaceHandAfterWait(*hand, *spotlit);
    if (engine::RectTransform* mask = MaskRect()) {
        mask->SetPosition(spotlit->Position());
        engine::UiTweens::SizeDelta(*mask, spotlit->Size(), GrowDuration)->SetEase(engine::Ease::Linear);
    }
    // Placed last, because PlaceHandAfterWait may have given the hand a new parent and position.
    if (hand) PlaceAt(*hand, *spotlit);
}
