/*
 * Forwards game events to analytics, level tracking, ads, toasts and sounds. Analytics, tracking
 * and the ad bridge for rewarded videos are looked up on each call and tested for null, so callers
 * need no checks of their own. Coin amounts pass through OpenRecord, which decides whether there
 * is a level record to add them to.
 */
#include "battle/progression/GameCalls.h"

#include "ads/bridge/IAdBridge.h"
#include "ads/front/Advertisements.h"
#include "engine/log/Log.h"
#include "foundation/app/IAdBridgeHolder.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/ui/NotificationPopup.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqLevelTracking.h"

namespace {

// Returns the record to add coins to, or null after logging the amount that is lost. An empty
// levelName counts as no open level, so a record object that exists but has no level is refused as
// well.
NqToolKit::LevelEvent* OpenRecord(const char* what, int amount) {
    NqToolKit::NqLevelTracking* tracking = NqToolKit::NqLevelTracking::Instance();
    NqToolKit::LevelEvent* record = tracking ? tracking->eventLevelPlay() : nullptr;
    if (!record || record->levelName.empty()) {
        engine::Log::Warning(std::string("[GameCalls] No open level record for ") + what + " " +
                             std::to_string(amount));
        return nullptr;
    }
    return record;
}

}  // namespace

void GameCalls::Event(const std::string& name) {
    // Without analytics the event is dropped silently; nothing is queued for later.
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LogEvent(name);
}

void GameCalls::Event(const std::string& name, const std::string& parameter, const std::string& value) {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LogEvent(name, parameter, value);
}

void GameCalls::Event(const std::string& name, const std::string& parameter, int value) {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LogEvent(name, parameter, value);
}

void GameCalls::Funnel(const std::string& checkpoint) {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->FunnelUser(checkpoint);
}

void GameCalls::LoadingStart() {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LoadingStart();
}

void GameCalls::MakeoverLevelStart(int visit, int coins) {
    if (auto* tracking = NqToolKit::NqLevelTracking::Instance()) {
        tracking->LogLevelStart(visit, NqToolKit::LevelTrackingMode::Makeover, coins, 0);
    }
}

void GameCalls::LevelEndWin() {
    if (auto* tracking = NqToolKit::NqLevelTracking::Instance()) tracking->LogLevelEnd(NqToolKit::LevelTrackingResult::win);
}

void GameCalls::ResourceOut(int amount) {
    // Amounts add up over the level: 30 and then 20 leave resourceOut 50 higher. The field gives
    // the direction, so the amount paid out is passed as a positive number.
    if (NqToolKit::LevelEvent* record = OpenRecord("coins out", amount)) record->resourceOut += amount;
}

void GameCalls::ResourceIn(int amount) {
    if (NqToolKit::LevelEvent* record = OpenRecord("coins in", amount)) record->resourceIn += amount;
}

void GameCalls::Interstitial(const std::string& placement, std::function<void()> then) {
    // The callback is handed on and not run here, so when it runs is up to the holder.
    IAdBridgeHolder::ShowInterstitial(placement, std::move(then));
}

void GameCalls::Rewarded(const std::string& placement, std::function<void()> onReward) {
    // Without a bridge onReward is dropped uncalled, so a caller must not depend on it to restore
    // its own state, such as a disabled button.
    if (IAdBridge* bridge = IAdBridgeHolder::FindBridge()) {
        bridge->ShowRewardedVideo(placement, std::move(onReward));
        return;
    }
    engine::Log::Warning("[GameCalls] No ad bridge yet: the video " + placement + " is not shown");
}

void GameCalls::ForceBanner() { Advertisements::Instance().ForceShowBanner(); }

void GameCalls::Toast(const std::string& message) { NotificationPopup::Instance().ShowNotification(message); }

void GameCalls::Sound(const std::string& name) { AssetsManager::PlaySound2D(name); }
