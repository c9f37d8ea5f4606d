/*
 * Offers one special item for a limited time, to try on freely or to keep for a rewarded video.
 * ShowPopupSpecialItem binds both buttons to the given item, freezes the doll and starts the bar.
 * The offer ends in Rewarded, which equips the item, or in TimeUp, which returns the doll to its
 * current skin. Both pass through Hide, which has the battle judge the look, and two flags keep
 * these endings from repeating each other's work.
 */
#include "battle/popups/PopupSpecialItem.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/tween/UiTweens.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EventDispatcher.h"

void PopupSpecialItem::ShowPopupSpecialItem(const SpecialPosition& specialPosition) {
    engine::WeakRef<PopupSpecialItem> self(this);
    if (engine::Button* tryOn = tryButton.Get()) {
        // The item is captured by value, because the click comes after this call has returned and
        // the caller's reference may no longer be valid.
        tryOn->ReplaceListeners([specialPosition] {
            if (GamePlayManager* battle = GamePlayManager::Instance()) {
                battle->Player().TryOn(specialPosition.armor, specialPosition.position);
            }
        });
    }
    if (engine::Button* apply = applyButton.Get()) {
        apply->ReplaceListeners([self, specialPosition] {
            GamePlayUI* ui = GamePlayManager::Hub();
            // The likes are given for the click itself, before the video and whether or not it is
            // watched to the end.
            if (ui && ui->panelLiveStream) ui->panelLiveStream->IncreaseLikes(ApplyLikes);
            BattleServices::ShowRewarded(VideoPlacement, [self, specialPosition] {
                if (PopupSpecialItem* popup = self.Get()) popup->Rewarded(specialPosition);
            });
        });
    }
    engine::Image* bar = process.Get();
    if (bar) bar->SetFillAmount(1.0f);
    if (engine::Image* picture = preview.Get()) picture->SetPicture(specialPosition.preview);
    const float seconds = static_cast<float>(ConfigGame::processTimeSpecialItem);
    // The doll is frozen for the same number of seconds as the bar runs.
    if (GamePlayManager* battle = GamePlayManager::Instance()) battle->FreezeDoll(seconds, TopicType::Accessory);
    if (bar) {
        auto fill = engine::UiTweens::FillAmount(*bar, 0.0f, seconds);
        fill->SetEase(engine::Ease::Linear);
        fill->OnComplete([self] {
            if (PopupSpecialItem* popup = self.Get()) popup->TimeUp();
        });
    }
    BaseUI::Show(false);
}

void PopupSpecialItem::Rewarded(const SpecialPosition& specialPosition) {
    AssetsManager::PlaySound2D("ClothsUp_sfx");
    AssetsManager::PlaySound2D("Equip");
    // Set before Hide so that a bar still draining finds the flag in TimeUp and does not reset the
    // skin over the item just equipped.
    _isHide = true;
    GamePlayManager* battle = GamePlayManager::Instance();
    if (battle) {
        battle->applySpecial = true;
        battle->Player().Equip(specialPosition.armor, specialPosition.position, true);
    }
    Hide();
}

void PopupSpecialItem::TimeUp() {
    if (_isHide) return;
    Hide();
    if (GamePlayManager* battle = GamePlayManager::Instance()) battle->Player().SetCurrentSkin();
}

// Closes the view on each call but judges only on the first. If the bar empties during the video,
// TimeUp's call judges; the reward's later call stops at the check.
void PopupSpecialItem::Hide() {
    BaseUI::Hide();
    // A reward earned after the timer closed the offer dresses the doll but judges nothing again.
    if (_judged) return;
    // Set before the battle and the event listeners are called, so a Hide coming back from either
    // of them cannot judge twice.
    _judged = true;
    if (GamePlayManager* battle = GamePlayManager::Instance()) battle->Jugdes();
    EventDispatcher::Instance().PostEvent(EventID::HidePoseSelector);
}

PopupSpecialItem& PopupSpecialItem::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupSpecialItem>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Transform& root = screen.GetTransform();
    engine::Image& card = Widgets::Panel("Card", root, {{0, -500}, {700, 600}}, L::Card);
    Widgets::Line("Title", card.GetTransform(), "Special item", {0, 230}, L::BodyFont, L::Ink);
    popup.preview = &Widgets::Panel("Preview", card.GetTransform(), {{0, 60}, L::IconSize}, L::Card);
    popup.tryButton = &Widgets::PaddedButton("TryButton", card.GetTransform(), {{-170, -150}, L::SmallButton}, L::Quiet,
            "Try");
    popup.applyButton =
        &Widgets::VideoButton("ApplyButton", card.GetTransform(), {{170, -150}, L::SmallButton}, L::Video, "Apply");
    popup.process = &Widgets::Fill("Process", card.GetTransform(), {{0, -260}, {600, 24}}, L::BarFill);
    screen.SetActive(false);
    return popup;
}
