/*
 * Pays the coins of a newly reached rank and offers the same amount again for a video. Show pays
 * the plain reward as soon as the popup opens, so the OK button only closes it, while the video
 * callback adds the second share. Both buttons go on through Next, which picks the following
 * popup: a new theme if there is one, otherwise the rank ladder and the rank popup.
 */
#include "battle/progression/PopupRewardRanking.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTween.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/save/ResourcesManager.h"

namespace {
void Punch(engine::Transform& target) {
    engine::Tweens::PunchScale(target, {0.05f, 0.05f, 0.05f}, 1.0f, 1, 1.0f)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutSine);
}
}  // namespace

void PopupRewardRanking::Show(bool usingBG) {
    if (engine::ParticleSystem* fx = coinFx.Get()) fx->GetGameObject().SetActive(true);
    engine::Button* ok = okButton.Get();
    // Shrunk before the screen is shown, so the button is not seen until the timer at the end of
    // Show scales it up.
    if (ok) ok->GetTransform().SetLocalScale({});
    BaseUI::Show(usingBG);
    const RankData* rank = AssetsManager::HasInstance() ? AssetsManager::Instance().GetCurrentRank() : nullptr;
    // Kept as a member because the video callback needs the amount later; without a current rank
    // it is 0 and the payments add nothing.
    _reward = rank ? rank->coinReward : 0;
    if (engine::Label* label = rewardTMP.Get()) {
        label->SetText(std::to_string(_reward) + " <sprite name=coin>");
        Punch(label->GetTransform());
    }
    engine::WeakRef<PopupRewardRanking> self(this);
    if (engine::Button* x2 = x2Button.Get()) {
        Punch(x2->GetTransform());
        x2->ReplaceListeners([self] {
            // The ad can outlast the popup, so the callback checks the weak reference first and
            // neither pays nor moves on if the popup is gone.
            BattleServices::ShowRewarded(VideoPlacement, [self] {
                PopupRewardRanking* popup = self.Get();
                if (!popup) return;
                Next();
                // Adds to what Show has already paid: a reward of 50 gives 50 on opening and 50
                // here, 100 in all.
                ResourcesManager::AddCoin(popup->_reward);
                popup->Hide();
            });
        });
    }
    if (ok) {
        ok->ReplaceListeners([self] {
            PopupRewardRanking* popup = self.Get();
            if (!popup) return;
            popup->Hide();
            Next();
        });
    }
    // Paid here and not in the OK handler, so the player has the coins however the popup is left.
    ResourcesManager::AddCoin(_reward);
    // For the first OkDelay seconds the video button is the only one on view; OK then grows to
    // full size over half a second.
    BattleTimers::After(*this, OkDelay, [this] {
        if (engine::Button* shown = okButton.Get()) engine::Tweens::Scale(shown->GetTransform(), 1.0f, 0.5f);
    });
}

// Static because it needs only the hub and the assets, not the popup, which may already be hidden
// when it runs.
void PopupRewardRanking::Next() {
    GamePlayUI* ui = GamePlayManager::Hub();
    if (!ui) return;
    const bool theme = AssetsManager::HasInstance() && AssetsManager::Instance().GetThemeData();
    if (theme) {
        ui->ShowPopupUnlockNewTheme();
        return;
    }
    ui->ShowPopupRankProcess();
    ui->ShowPopupUnlockRank(false);
}

void PopupRewardRanking::Hide() {
    // The effect was only made active in Show; its burst is started here, as the popup closes.
    if (engine::ParticleSystem* fx = coinFx.Get()) fx->Play();
    // The dimmer stays for what comes next.
    if (GetGameObject().ActiveSelf()) HideViewOnly();
}

PopupRewardRanking& PopupRewardRanking::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupRewardRanking>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Image& card = Widgets::Panel("Card", screen.GetTransform(), {{}, {800, 800}}, L::Card);
    engine::Transform& root = card.GetTransform();
    Widgets::Line("Title", root, "Rank up!", {0, 300}, L::TitleFont, L::Ink);
    popup.rewardTMP = &Widgets::Line("RewardTMP", root, "", {0, 100}, L::TitleFont, L::Ink);
    popup.coinFx = &Widgets::Rect("CoinFx", root,
            {{0, 100}, {100, 100}}).GetGameObject().AddComponent<engine::ParticleSystem>();
    popup.x2Button = &Widgets::VideoButton("X2Button", root, {{0, -100}, L::WideButton}, L::Video, "x2");
    popup.okButton = &Widgets::PaddedButton("OkButton", root, {{0, -260}, L::SmallButton}, L::Apply, "OK");
    screen.SetActive(false);
    return popup;
}
