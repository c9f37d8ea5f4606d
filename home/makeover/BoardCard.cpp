/*
 * Drives a card's buttons and marks from what the derived card answers for Owned, Applied and Key.
 * Bind resets the whole card for its record, so it can run again after each change, while OnTry
 * only moves the highlight.
 */
#include "home/makeover/BoardCard.h"

#include "home/makeover/SelfCareDollController.h"

namespace SelfCare {

void BoardCard::SetBackground(bool selected) {
    if (engine::Image* back = background.Get()) back->SetPicture(selected ? selectedSprite : normalSprite);
    if (engine::GameObject* mark = selectedMark.Get()) mark->SetActive(selected);
}

void BoardCard::OnTry(const std::string& currentAnim) { SetBackground(currentAnim == Key()); }

void BoardCard::OnEnable() {
    // A card not yet bound has no record for Applied to judge, so it keeps its background.
    if (hasRecord_) SetBackground(Applied());
}

void BoardCard::Offer(const engine::WeakRef<engine::Button>& button, BoardCard& card, void (BoardCard::*action)()) {
    engine::Button* shown = button.Get();
    if (!shown) return;
    shown->GetGameObject().SetActive(true);
    // Replacing the listeners keeps one action per button however often the card is bound; the
    // weak reference makes a press after the card's end do nothing.
    shown->ReplaceListeners([self = engine::WeakRef<BoardCard>(&card), action] {
        if (BoardCard* alive = self.Get()) (alive->*action)();
    });
}

void BoardCard::Bind(const std::string& sprite) {
    // Set before the activation below, so that an OnEnable it triggers already counts the card as
    // bound.
    hasRecord_ = true;
    GetGameObject().SetActive(true);
    if (engine::Image* picture = icon.Get()) picture->SetPicture(sprite);
    for (const auto* button : {&tryButton, &applyButton, &adsButton}) {
        if (engine::Button* b = button->Get()) b->RemoveAllListeners();
    }
    if (engine::Button* b = applyButton.Get()) b->GetGameObject().SetActive(false);
    if (engine::Button* b = adsButton.Get()) b->GetGameObject().SetActive(false);
    if (engine::GameObject* mark = checkedGameObject.Get()) mark->SetActive(Applied());
    Offer(tryButton, *this, &BoardCard::Try);
    // An unowned card offers the video, an owned one not in use offers apply, and an applied one
    // shows neither, only its mark and the try button.
    if (!Owned()) {
        Offer(adsButton, *this, &BoardCard::Video);
    } else if (!Applied()) {
        Offer(applyButton, *this, &BoardCard::Apply);
    }
}

void BoardCard::PlayOnDoll() const {
    if (SelfCareDollController* controller = SelfCareDollController::Instance()) controller->Action(Key());
}

}  // namespace SelfCare
