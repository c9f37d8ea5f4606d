#include "battle/flow/BattleServices.h"

#include <utility>

#include "foundation/app/IAdBridgeHolder.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/ui/PopupSettingsGamePlay.h"
#include "foundation/ui/UIManager.h"

namespace {
constexpr const char* kClass = "GamePlayManager";
}

void BattleServices::ShowInterstitial(const std::string& placement, std::function<void()> onCompleted) {
    IAdBridgeHolder::ShowInterstitial(placement, std::move(onCompleted));
}

void BattleServices::LoadScene(const std::string& sceneName) { ISceneChanger::Load(sceneName); }

void BattleServices::ShowLoadingOverlay() {
    LoadingScreen* overlay = AssetsManager::HasInstance() ? AssetsManager::Instance().loadingScreen.Get() : nullptr;
    if (!overlay) {
        DebugExtensions::LogWarning(kClass, "No loading overlay to show");
        return;
    }
    overlay->Show(false);
}

void BattleServices::ShowSettings() {
    PopupSettingsGamePlay* popup = UIManager::HasInstance() ? UIManager::Instance().popupSettings.Get() : nullptr;
    if (!popup) {
        DebugExtensions::LogError("GamePlayUI", "No settings popup to open");
        return;
    }
    popup->Show(false);
}

void BattleServices::ShowFindOpponent(bool randomOpponent) const {
    if (!findOpponent) {
        DebugExtensions::LogError(kClass, "No find-opponent screen to start a battle");
        return;
    }
    findOpponent->SetRandomOpponent(randomOpponent);
    findOpponent->Show(false);
}

void BattleServices::HideFindOpponent() const {
    if (findOpponent) findOpponent->Hide();
}
