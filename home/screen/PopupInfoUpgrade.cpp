/*
 * Turns the saved heart and experience bonus levels into percents on each showing, by way of the
 * upgrade curves, and writes them as text. Closing goes through an interstitial call whose
 * callback hides the popup.
 */
#include "home/screen/PopupInfoUpgrade.h"

#include "battle/progression/GameCalls.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/ui/ButtonBinding.h"

void PopupInfoUpgrade::Start() { ButtonBinding::Bind(closeButton, *this, &PopupInfoUpgrade::Close); }

void PopupInfoUpgrade::Close() {
    GameCalls::Click();
    // A weak reference is captured, so the callback does nothing if the popup is gone by then.
    GameCalls::Interstitial("inter_info_close", [self = engine::WeakRef<PopupInfoUpgrade>(this)] {
        if (PopupInfoUpgrade* popup = self.Get()) popup->Hide();
    });
}

void PopupInfoUpgrade::Show(bool usingBG) {
    BaseUI::Show(usingBG);
    // Without the assets the popup still opens, with its labels left as they were.
    if (!AssetsManager::HasInstance()) return;
    const AssetsManager& assets = AssetsManager::Instance();
    const auto heart = assets.upgradeBodyData.GetIncreasePercent(PlayerPrefsData::HeartPercentAdditionalLevel());
    const auto exp = assets.skincareData.GetIncreasePercent(PlayerPrefsData::ExpPercentAdditionalLevel());
    if (engine::Label* label = heartPercent.Get()) label->SetText("+" + std::to_string(heart) + "%");
    if (engine::Label* label = expPercent.Get()) label->SetText("+" + std::to_string(exp) + "%");
}
