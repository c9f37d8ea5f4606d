/*
 * Deals shuffled entries onto a fixed row of buttons and runs the time limit for choosing one. Lay
 * creates the buttons and the bar, Setup fills the buttons, and Show drains the bar and then calls
 * the subclass's TimeUp.
 */
#include "battle/popups/PopupItemSelector.h"

#include <algorithm>

#include "battle/scenes/GameplayLook.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/Helpers.h"

void PopupItemSelector::Setup(std::vector<ItemSelectorInfo>& infos) {
    // Hiding every button first keeps unused ones out of sight: with 4 buttons and 3 entries, the
    // fourth stays hidden.
    for (const auto& button : buttons) {
        if (ItemSelector* selector = button.Get()) selector->GetGameObject().SetActive(false);
    }
    // This reorders the caller's own vector. When there are more entries than buttons, the shuffle
    // also decides which are left out.
    Helpers::Shuffle(infos);
    const std::size_t count = std::min(infos.size(), buttons.size());
    for (std::size_t i = 0; i < count; ++i) {
        ItemSelector* selector = buttons[i].Get();
        if (!selector) continue;
        selector->GetGameObject().SetActive(true);
        selector->Setup(infos[i]);
    }
}

void PopupItemSelector::Show(bool usingBG) {
    BaseUI::Show(usingBG);
    engine::Image* bar = process.Get();
    // The bar's tween is the timer, so without a bar no time-out comes.
    if (!bar) return;
    bar->SetFillAmount(1.0f);
    engine::WeakRef<PopupItemSelector> self(this);
    engine::UiTweens::FillAmount(*bar, 0.0f, static_cast<float>(ConfigGame::processTimeSpecialItem))
        ->SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (PopupItemSelector* popup = self.Get()) popup->TimeUp();
        });
}

void PopupItemSelector::Lay(PopupItemSelector& popup, engine::GameObject& screen, const char* title, int buttonCount) {
    using L = GameplayLook;
    engine::Image& card = Widgets::Panel("Card", screen.GetTransform(), {{0, -450}, {900, 700}}, L::Card);
    Widgets::Line("Title", card.GetTransform(), title, {0, 280}, L::BodyFont, L::Ink);
    for (int i = 0; i < buttonCount; ++i) popup.buttons.emplace_back(&ItemSelector::Build(card.GetTransform(), i));
    popup.process = &Widgets::Fill("Process", card.GetTransform(), {{0, -300}, {800, 24}}, L::BarFill);
    screen.SetActive(false);
}
