/*
 * Presents the battle's theme as a banner that grows into view and then pulses, with a button that
 * changes the theme for a rewarded video. Show loads the picture and name, shrinks the banner and
 * its light to nothing and schedules Grow. Change waits for the reward, then has the level reload
 * its theme, loads the banner again and takes the button away.
 */
#include "battle/popups/PopupShowBannerCity.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GameLevelManager.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTween.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EnumInfo.h"

void PopupShowBannerCity::Show(bool usingBG) {
    engine::WeakRef<PopupShowBannerCity> self(this);
    if (engine::Button* change = changeBtn.Get()) {
        // Replacing the listeners keeps one click handler however often the banner is shown; added
        // ones would each start a video.
        change->ReplaceListeners([self] {
            if (PopupShowBannerCity* popup = self.Get()) popup->Change();
        });
    }
    BattleServices::Funnel("show_city_banner_screen");
    LoadBanner();
    // Both start at scale zero so that Grow has something to enlarge. With GrowDelay 0.1 and
    // GrowDuration 0.5, they reach full size about 0.6 seconds after Show.
    if (engine::Image* picture = banner.Get()) picture->GetTransform().SetLocalScale(engine::Vector3{});
    if (engine::GameObject* shine = light.Get()) shine->GetTransform().SetLocalScale(engine::Vector3{});
    BattleTimers::After(*this, GrowDelay, &PopupShowBannerCity::Grow);
    BaseUI::Show(usingBG);
}

void PopupShowBannerCity::Grow() {
    if (engine::Image* picture = banner.Get()) {
        engine::Transform& shown = picture->GetTransform();
        // The endless pulse starts only once the growth has completed, since both tweens drive the
        // same scale.
        engine::Tweens::Scale(shown, 1.0f, GrowDuration)->SetEase(engine::Ease::InOutQuart).OnComplete([&shown] {
            AssetsManager::PlaySound2D("Newbanner_sfx");
            engine::Tweens::PunchScale(shown, {0.05f, 0.05f, 0.05f}, 1.0f, 1, 1.0f)
                ->SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::OutSine);
        });
    }
    if (engine::GameObject* shine = light.Get()) {
        engine::Tweens::Scale(shine->GetTransform(), 1.0f, GrowDuration)->SetEase(engine::Ease::InOutQuart);
    }
}

void PopupShowBannerCity::LoadBanner() {
    // The theme may be missing, with no assets loaded or no data for it. The picture then stays as
    // it was and the label falls back to the configured theme's name.
    const ThemeData* theme = AssetsManager::HasInstance() ? AssetsManager::Instance().GetThemeData(ConfigGame::themeItemType) : nullptr;
    if (engine::Image* picture = banner.Get()) {
        if (theme) picture->SetPicture(theme->cover, picture->NativeSize());
        picture->GetGameObject().SetActive(true);
    }
    if (engine::Label* text = textMesh.Get()) text->SetText(EnumName(theme ? theme->theme : ConfigGame::themeItemType));
}

void PopupShowBannerCity::Change() {
    GamePlayManager* battle = GamePlayManager::Instance();
    if (battle) battle->changeTheme = true;
    engine::WeakRef<PopupShowBannerCity> self(this);
    BattleServices::ShowRewarded(VideoPlacement, [self] {
        // The popup can be gone when the video ends; in that case the level's theme is not
        // reloaded either.
        PopupShowBannerCity* popup = self.Get();
        if (!popup) return;
        const GamePlayManager* running = GamePlayManager::Instance();
        // The reload comes before LoadBanner, which reads the configured theme afresh and would
        // otherwise show the one from before.
        if (GameLevelManager* level = running ? running->gameLevelManager.Get() : nullptr) level->ReLoadLevelTheme();
        popup->LoadBanner();
        popup->HideChangeButton();
    });
}

void PopupShowBannerCity::HideChangeButton() {
    if (engine::Button* change = changeBtn.Get()) change->GetGameObject().SetActive(false);
}

PopupShowBannerCity& PopupShowBannerCity::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupShowBannerCity>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Transform& root = screen.GetTransform();
    engine::Image& light = Widgets::Decor("Light", root, {{0, 300}, {900, 900}}, L::Light);
    popup.light = &light.GetGameObject();
    popup.banner = &Widgets::Panel("Banner", root, {{0, 300}, L::BannerSize}, L::Card);
    popup.textMesh = &Widgets::Line("Theme", root, "", {0, 60}, L::TitleFont, L::Ink);
    popup.changeBtn = &Widgets::VideoButton("ChangeBtn", root, {{0, -100}, L::WideButton}, L::Video, "Change theme");
    screen.SetActive(false);
    return popup;
}
