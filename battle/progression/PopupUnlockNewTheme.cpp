/*
 * Announces an unlocked theme and makes it the one for the next battle by writing
 * ConfigGame::newTheme. Show fills the cover and the name, then starts the pulse, the sound and
 * the light. Hide is more than closing: it also opens the ranks ladder, so the get button passes
 * through the ladder on its way to the rank screen.
 */
#include "battle/progression/PopupUnlockNewTheme.h"

#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/progression/UnlockLight.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTween.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EnumInfo.h"

void PopupUnlockNewTheme::Start() { Bind(); }

// Guarded because both Start and Show call it; the light is spun and the listener set only the
// first time.
void PopupUnlockNewTheme::Bind() {
    if (_bound) return;
    _bound = true;
    UnlockLight::Spin(lightCircle);
    engine::WeakRef<PopupUnlockNewTheme> self(this);
    if (engine::Button* get = getButton.Get()) {
        get->ReplaceListeners([self] {
            // Hide comes first and opens the ladder; the rank screen is asked for after it, even
            // if the popup itself no longer exists.
            if (PopupUnlockNewTheme* popup = self.Get()) popup->Hide();
            if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupUnlockRank(false);
        });
    }
}

void PopupUnlockNewTheme::Show(bool /*usingBG*/) {
    Bind();
    BaseUI::Show(true);
    const ThemeData* unlocked = AssetsManager::HasInstance() ? AssetsManager::Instance().GetThemeData() : nullptr;
    // Without a theme the cover, the name and newTheme keep their earlier values, while the sound
    // and the light still play.
    if (unlocked) {
        if (engine::Image* cover = icon.Get()) cover->SetPicture(unlocked->cover, cover->NativeSize());
        if (engine::Label* name = theme.Get()) name->SetText(EnumName(unlocked->theme));
        ConfigGame::newTheme = unlocked->theme;
    }
    if (engine::Image* cover = icon.Get()) {
        // A loop count of -1 repeats without end, so the cover keeps pulsing gently.
        engine::Tweens::PunchScale(cover->GetTransform(), {0.05f, 0.05f, 0.05f}, 1.0f, 1, 1.0f)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::OutSine);
    }
    AssetsManager::PlaySound2D("LevelUp_sfx");
    UnlockLight::GrowIn(*this, lightCircle);
}

void PopupUnlockNewTheme::Hide() {
    // A popup that is already hidden must not open the ladder again.
    if (!GetGameObject().ActiveSelf()) return;
    HideViewOnly();
    if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupRankProcess();
}

PopupUnlockNewTheme& PopupUnlockNewTheme::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupUnlockNewTheme>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Transform& root = screen.GetTransform();
    engine::Image& light = Widgets::Decor("LightCircle", root, {{0, 200}, {1000, 1000}}, L::Light);
    popup.lightCircle = &light.GetGameObject();
    Widgets::Line("Title", root, "New theme!", {0, 700}, L::TitleFont, L::ButtonText);
    popup.icon = &Widgets::Panel("Icon", root, {{0, 200}, L::BannerSize}, L::Card);
    popup.theme = &Widgets::Line("Theme", root, "", {0, -60}, L::TitleFont, L::ButtonText);
    popup.getButton = &Widgets::PaddedButton("GetButton", root, {{0, -400}, L::WideButton}, L::Apply, "Get");
    screen.SetActive(false);
    return popup;
}
