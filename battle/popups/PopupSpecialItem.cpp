#include "battle/popups/PopupSpecialItem.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/scenes/BattleUi.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/tween/UiTweens.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EventDispatcher.h"

void PopupSpecialItem::ShowPopupSpecialItem(const SpecialPosition& specialPosition) {
    engine::WeakRef<PopupSpecialItem> self(this);
    if (engine::Button* tryOn = tryButton.Get()) {
        tryOn->ReplaceListeners([specialPosition] {
            if (GamePlayManager* battle = GamePlayManager::Instance()) {
                battle->Player().TryOn(specialPosition.armor, specialPosition.position);
            }
        });
    }
    if (engine::Button* apply = applyButton.Get()) {
        apply->ReplaceListeners([self, specialPosition] {
            GamePlayUI* ui = GamePlayManager::Hub();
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

void PopupSpecialItem::Hide() {
    BaseUI::Hide();
    // A reward earned after the timer closed the offer dresses the doll but judges nothing again.
    if (_judged) return;
    _judged = true;
    if (GamePlayManager* battle = GamePlayManager::Instance()) battle->Jugdes();
    EventDispatcher::Instance().PostEvent(EventID::HidePoseSelector);
}

PopupSpecialItem& PopupSpecialItem::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = BattleUi::PopupScreen<PopupSpecialItem>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Transform& root = screen.GetTransform();
    engine::Image& card = BattleUi::Panel("Card", root, {700, 600}, {0, -500}, L::Card);
    BattleUi::Text("Title", card.GetTransform(), "Special item", {0, 230}, L::BodyFont, L::Ink);
    popup.preview = &BattleUi::Panel("Preview", card.GetTransform(), L::IconSize, {0, 60}, L::Card);
    popup.tryButton = &BattleUi::Button("TryButton", card.GetTransform(), "Try", L::SmallButton, {-170, -150}, L::Quiet);
    popup.applyButton =
        &BattleUi::VideoButton("ApplyButton", card.GetTransform(), "Apply", L::SmallButton, {170, -150}, L::Video);
    popup.process = &BattleUi::Fill("Process", card.GetTransform(), {600, 24}, {0, -260}, L::BarFill);
    screen.SetActive(false);
    return popup;
}
