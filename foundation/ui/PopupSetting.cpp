/*
 * Runs the simple settings popup, which pauses the game while open. Show opens the popup and then
 * begins the pause; Hide hands the real closing to SettingsPause as a callback.
 */
#include "foundation/ui/PopupSetting.h"

#include "engine/ui/Label.h"
#include "foundation/ui/PolicyPage.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/ui/SettingsPause.h"

PopupSetting& PopupSetting::Build(engine::Transform& parent) {
    PopupSetting& popup = BuildFrame<PopupSetting>(parent, "PopupSetting");
    Widgets::Line("Title", popup.Body(), "Settings", {0, 250}, 72, Widgets::TitleInk, Widgets::WideLine);
    popup.BtnPolicy = &Widgets::Button("BtnPolicy", popup.Body(), {{0, -150}, {420, 140}}, Widgets::ButtonColor);
    return popup;
}

void PopupSetting::Start() {
    BasePopup::Start();
    if (engine::Button* policy = BtnPolicy.Get()) policy->AddListener(&PolicyPage::Open);
}

void PopupSetting::Show() {
    BasePopup::Show();
    SettingsPause::Begin();
}

void PopupSetting::Hide() {
    SettingsPause::EndAfterInterstitial([self = engine::WeakRef<PopupSetting>(this)] {
        // Naming BasePopup::Hide avoids the override, which would ask for the closing interstitial
        // again.
        if (PopupSetting* popup = self.Get()) popup->BasePopup::Hide();
    });
}
