#include "foundation/ui/PopupSettingsGamePlay.h"

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "foundation/app/IAdBridgeHolder.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DelayCall.h"
#include "foundation/ui/ButtonBinding.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/ui/PolicyPage.h"
#include "foundation/ui/SettingsPause.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqLevelTracking.h"

namespace {

LoadingScreen* SharedLoadingScreen() {
    return AssetsManager::HasInstance() ? AssetsManager::Instance().loadingScreen.Get() : nullptr;
}

}  // namespace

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
    IAdBridgeHolder::ShowInterstitial(HomePlacement, [self = engine::WeakRef<PopupSettingsGamePlay>(this)] {
        if (PopupSettingsGamePlay* popup = self.Get()) popup->LoadHomeScene();
    });
}

void PopupSettingsGamePlay::Show(bool usingBG) {
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LogEvent(OpenEvent);
    BaseUI::Show(usingBG);
    ShowSwitchPictures();
    SettingsPause::Begin();
}

void PopupSettingsGamePlay::Hide() {
    SettingsPause::EndAfterInterstitial([self = engine::WeakRef<PopupSettingsGamePlay>(this)] {
        if (PopupSettingsGamePlay* popup = self.Get()) popup->BaseUI::Hide();
    });
}

void PopupSettingsGamePlay::ToggleSound() {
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
    AssetsManager::PlaySound2D("Click_sfx");
    ShowSwitchPictures();
}

void PopupSettingsGamePlay::LoadHomeScene() {
    if (engine::Engine::Current().Scenes().GetActiveScene().name == MakeoverScene) EndMakeoverLevel();
    Hide();
    if (LoadingScreen* overlay = SharedLoadingScreen()) overlay->Show(false);
    // Both wait on game time, so they count only once the closing interstitial is over.
    DelayCall::Call(LoadHomeDelay, [] { ISceneChanger::Load(HomeScene); });
    DelayCall::Call(HideLoadingDelay, [] {
        if (LoadingScreen* overlay = SharedLoadingScreen()) overlay->Hide();
    });
}

void PopupSettingsGamePlay::EndMakeoverLevel() {
    if (NqToolKit::NqLevelTracking* tracking = NqToolKit::NqLevelTracking::Instance())
        tracking->LogLevelEnd(NqToolKit::LevelTrackingResult::win);
}
