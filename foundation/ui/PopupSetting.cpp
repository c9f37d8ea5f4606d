#include "foundation/ui/PopupSetting.h"

#include "foundation/ui/PolicyPage.h"
#include "foundation/ui/SettingsPause.h"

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
        if (PopupSetting* popup = self.Get()) popup->BasePopup::Hide();
    });
}
