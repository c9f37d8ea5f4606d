/*
 * Offers a button that asks the running battle to make the look perfect, for as long as a bar
 * takes to drain. ShowPopupPopupMakePerfect refills the bar, hooks the button, starts the drain
 * and shows the screen; the end of the drain hides it again.
 */
#include "battle/popups/PopupMakePerfect.h"

#include "battle/flow/GamePlayManager.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"

void PopupMakePerfect::ShowPopupPopupMakePerfect() {
    engine::Image* bar = process.Get();
    if (bar) bar->SetFillAmount(1.0f);
    if (engine::Button* button = makePerfectBtn.Get()) {
        button->AddListener([] {
            AssetsManager::PlaySound2D("Click_sfx");
            // The battle is looked up at the click, not captured, so a click after it has ended
            // only plays the sound.
            if (GamePlayManager* battle = GamePlayManager::Instance()) battle->MakePerfect();
        });
    }
    // Without a bar the popup still shows, but no timer hides it.
    if (bar) {
        engine::WeakRef<PopupMakePerfect> self(this);
        engine::UiTweens::FillAmount(*bar, 0.0f, static_cast<float>(ConfigGame::processTimeSpecialItem))
            ->SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (PopupMakePerfect* popup = self.Get()) popup->Hide();
            });
    }
    BaseUI::Show(false);
}

PopupMakePerfect& PopupMakePerfect::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupMakePerfect>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    popup.makePerfectBtn =
        &Widgets::PaddedButton("MakePerfectBtn", screen.GetTransform(), {{0, -500}, L::WideButton}, L::Video,
                "Make perfect");
    popup.process = &Widgets::Fill("Process", screen.GetTransform(), {{0, -600}, {420, 24}}, L::BarFill);
    screen.SetActive(false);
    return popup;
}
