/*
 * Forwards the battle's outside requests to whichever persistent holder serves them, looking the
 * holder up at each call instead of keeping a pointer to it. Most operations are static and hold
 * no state; only the find-opponent pair depends on the struct's own pointer. When a service is
 * absent, analytics calls and hiding do nothing, while a missing overlay, popup, rewarded-video
 * bridge or opponent screen is logged.
 */
#include "battle/flow/BattleServices.h"

#include <utility>

#include "ads/bridge/IAdBridge.h"
#include "foundation/app/IAdBridgeHolder.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/ui/PopupSettingsGamePlay.h"
#include "foundation/ui/UIManager.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqLevelTracking.h"

namespace {
constexpr const char* kClass = "GamePlayManager";
}

void BattleServices::ShowInterstitial(const std::string& placement, std::function<void()> onCompleted) {
    IAdBridgeHolder::ShowInterstitial(placement, std::move(onCompleted));
}

void BattleServices::ShowRewarded(const std::string& placement, std::function<void()> onEarned) {
    if (IAdBridge* bridge = IAdBridgeHolder::FindBridge()) {
        bridge->ShowRewardedVideo(placement, std::move(onEarned));
        return;
    }
    // onEarned is dropped here without being called, so a caller must not rely on it to resume the
    // game.
    DebugExtensions::LogError(kClass, "No ad bridge for the rewarded video " + placement);
}

void BattleServices::LogEvent(const std::string& eventName) {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LogEvent(eventName);
}

void BattleServices::LogEvent(const std::string& eventName, const std::string& param, int value) {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LogEvent(eventName, param, value);
}

void BattleServices::LogEvent(const std::string& eventName, const std::string& param, const std::string& value) {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LogEvent(eventName, param, value);
}

void BattleServices::Funnel(const std::string& checkpoint) {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->FunnelUser(checkpoint);
}

void BattleServices::LevelEnd(bool win, int coinsIn) {
    auto* tracking = NqToolKit::NqLevelTracking::Instance();
    if (!tracking) return;
    // The coins go into the open record before LogLevelEnd closes the level. They are added to
    // what the record already holds: 20 plus a coinsIn of 50 gives 70.
    if (NqToolKit::LevelEvent* record = tracking->eventLevelPlay()) record->resourceIn += coinsIn;
    tracking->LogLevelEnd(win ? NqToolKit::LevelTrackingResult::win : NqToolKit::LevelTrackingResult::lose);
}

void BattleServices::LoadScene(const std::string& sceneName) { ISceneChanger::Load(sceneName); }

void BattleServices::ShowLoadingOverlay() {
    // HasInstance is asked first, so a missing manager and an unset overlay both end as null and
    // share one branch.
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
    // The choice is set before the screen is shown, so it opens already knowing which opponent to
    // look for.
    findOpponent->SetRandomOpponent(randomOpponent);
    findOpponent->Show(false);
}

void BattleServices::HideFindOpponent() const {
    // Hiding a screen that isn't there already has the wanted result, so nothing is logged.
    if (findOpponent) findOpponent->Hide();
}
