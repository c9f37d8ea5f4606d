/*
 * Runs the in-game settings popup, from its layout to the trip back to the home scene. Build makes
 * it hidden and Start binds the buttons. Opening refreshes the switch pictures and begins the
 * pause; closing goes through SettingsPause, which calls back to hide the view. The switches
 * change stored settings through the SettingSwitches base, and the home button goes through an
 * interstitial before the scene change is scheduled.
 */
#include "foundation/ui/PopupSettingsGamePlay.h"

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/view/UiView.h"
#include "foundation/app/IAdBridgeHolder.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DelayCall.h"
#include "foundation/ui/ButtonBinding.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/ui/PolicyPage.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/ui/SettingsPause.h"
#include "foundation/ui/SettingsPopupLook.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqLevelTracking.h"

namespace {

LoadingScreen* SharedLoadingScreen() {
    // Null when there is no assets manager or its overlay is gone. Checking HasInstance first
    // means Instance is not called without a manager, and callers simply skip the overlay.
    return AssetsManager::HasInstance() ? AssetsManager::Instance().loadingScreen.Get() : nullptr;
}

using Look = SettingsPopupLook;

}  // namespace

PopupSettingsGamePlay& PopupSettingsGamePlay::Build(engine::Transform& parent) {
    engine::GameObject& object = Widgets::Page("PopupSettings", parent).GetGameObject();
    auto& view = object.AddComponent<engine::UiView>();
    view.showDuration = ViewSeconds;
    view.hideDuration = ViewSeconds;
    // The show and hide animations must run while the game is paused, so they cannot depend on
    // game time.
    view.unscaledTime = true;
    Widgets::Backdrop("Dim", object.GetTransform(), Widgets::OverlayDim);
    engine::Transform& panel =
        Widgets::Picture("Panel", object.GetTransform(), {{}, Look::PanelSize}, Look::Panel).GetTransform();
    auto& popup = object.AddComponent<PopupSettingsGamePlay>();
    Widgets::Line("Title", panel, "Settings", Look::TitleAt, Look::TitleFont, Look::Ink, Widgets::WideLine);
    popup.btnClose = &Widgets::Button("BtnClose", panel, Look::CloseBox, Look::Button, "X", Look::CloseFont);
    // The last argument is the place in the row: -1, 0 and 1 put sound, music and vibration side
    // by side around the middle one.
    popup.btnSound = &Widgets::Switch("BtnSound", "Sound", panel, Look::Switches, -1);
    popup.btnMusic = &Widgets::Switch("BtnMusic", "Music", panel, Look::Switches, 0);
    popup.btnVibration = &Widgets::Switch("BtnVibration", "Vibration", panel, Look::Switches, 1);
    popup.btnHome = &Widgets::Button("BtnHome", panel, Look::HomeBox, Look::Button, "Home", Look::WideFont);
    popup.btnPolicy = &Widgets::Button("BtnPolicy", panel, Look::PolicyBox, Look::Button, "Privacy policy", Look::WideFont);
    popup.versionText = &Widgets::Line("Version", panel, "", Look::VersionAt, Look::VersionFont, engine::Color::White(),
            Widgets::WideLine);
    popup.onSoundSprite = {"sound_on"};
    popup.offSoundSprite = {"sound_off"};
    popup.onMusicSprite = {"music_on"};
    popup.offMusicSprite = {"music_off"};
    popup.onVibrationSprite = {"vibra_on"};
    popup.offVibrationSprite = {"vibra_off"};
    object.SetActive(false);
    return popup;
}

void PopupSettingsGamePlay::Start() {
    ButtonBinding::Bind(btnClose, *this, &PopupSettingsGamePlay::OnCloseClicked);
    ButtonBinding::Bind(btnHome, *this, &PopupSettingsGamePlay::OnHomeClicked);
    ButtonBinding::Bind(btnSound, *this, &PopupSettingsGamePlay::ToggleSound);
    ButtonBinding::Bind(btnMusic, *this, &PopupSettingsGamePlay::ToggleMusic);
    ButtonBinding::Bind(btnVibration, *this, &PopupSettingsGamePlay::ToggleVibration);
    ButtonBinding::Bind(btnPolicy, *this, &PopupSettingsGamePlay::TogglePolicy);
    if (engine::Label* label = versionText.Get()) label->SetText("Version " + engine::Application::Version());
}

void PopupSettingsGamePlay::OnCloseClicked() {
    AssetsManager::PlaySound2D("Click_sfx");
    Hide();
}

void PopupSettingsGamePlay::OnHomeClicked() {
    AssetsManager::PlaySound2D("Click_sfx");
    // The popup may be gone by the time the interstitial ends, so the callback holds it weakly and
    // then does nothing.
    IAdBridgeHolder::ShowInterstitial(HomePlacement, [self = engine::WeakRef<PopupSettingsGamePlay>(this)] {
        if (PopupSettingsGamePlay* popup = self.Get()) popup->LoadHomeScene();
    });
}

void PopupSettingsGamePlay::Show(bool usingBG) {
    // Opening does not depend on analytics; without an instance the event is dropped.
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LogEvent(OpenEvent);
    BaseUI::Show(usingBG);
    // Pictures are read from the stored settings at each opening, so a setting changed elsewhere
    // in the meantime shows correctly.
    ShowSwitchPictures();
    SettingsPause::Begin();
}

void PopupSettingsGamePlay::Hide() {
    SettingsPause::EndAfterInterstitial([self = engine::WeakRef<PopupSettingsGamePlay>(this)] {
        // Calls the base version by name; a plain Hide would come back to this override and start
        // the closing steps over.
        if (PopupSettingsGamePlay* popup = self.Get()) popup->BaseUI::Hide();
    });
}

void PopupSettingsGamePlay::ToggleSound() {
    // The setting is flipped before UpdateButtons, which draws the pictures from the stored
    // values; the other way round the old state would be shown.
    FlipSound();
    UpdateButtons();
}

void PopupSettingsGamePlay::ToggleMusic() {
    FlipMusic();
    UpdateButtons();
}

void PopupSettingsGamePlay::ToggleVibration() {
    FlipVibration();
    UpdateButtons();
}

void PopupSettingsGamePlay::TogglePolicy() { PolicyPage::Open(); }

void PopupSettingsGamePlay::UpdateButtons() {
    // Plays after the flip, so the click is requested with the new sound setting already applied.
    AssetsManager::PlaySound2D("Click_sfx");
    ShowSwitchPictures();
}

void PopupSettingsGamePlay::LoadHomeScene() {
    // Checked before the scene change is scheduled, while the active scene is still the one being
    // left.
    if (engine::Engine::Current().Scenes().GetActiveScene().name == MakeoverScene) EndMakeoverLevel();
    Hide();
    if (LoadingScreen* overlay = SharedLoadingScreen()) overlay->Show(false);
    // Both wait on game time, so they count only once the closing interstitial is over.
    DelayCall::Call(LoadHomeDelay, [] { ISceneChanger::Load(HomeScene); });
    // The load is due at 0.5 seconds and this at 2.0, which leaves 1.5 seconds of cover for the
    // change. The overlay is looked up again then, and nothing of this popup is captured, so the
    // call works even if the popup goes away with its scene.
    DelayCall::Call(HideLoadingDelay, [] {
        if (LoadingScreen* overlay = SharedLoadingScreen()) overlay->Hide();
    });
}

void PopupSettingsGamePlay::EndMakeoverLevel() {
    // Leaving the makeover scene for home is logged as a win; without a tracker nothing is logged.
    if (NqToolKit::NqLevelTracking* tracking = NqToolKit::NqLevelTracking::Instance())
        tracking->LogLevelEnd(NqToolKit::LevelTrackingResult::win);
}
