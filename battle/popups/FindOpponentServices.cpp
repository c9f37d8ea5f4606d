/*
 * Passes the find-opponent screen's calls on to the analytics and ad services. Each call looks its
 * service up afresh, so one that comes up later is used without rewiring, and the shared instance
 * holds no state.
 */
#include "battle/popups/FindOpponentServices.h"

#include "ads/bridge/IAdBridge.h"
#include "ads/front/Advertisements.h"
#include "foundation/app/IAdBridgeHolder.h"
#include "toolkit/analytics/NqAnalytics.h"

void FindOpponentServices::Funnel(const std::string& checkpoint) {
    if (auto* analytics = NqToolKit::NqAnalytics::Instance()) analytics->FunnelUser(checkpoint);
}

void FindOpponentServices::HideBanner() {
    if (IAdBridge* bridge = IAdBridgeHolder::FindBridge()) bridge->HideBanner();
}

void FindOpponentServices::ShowBannerCollap() { Advertisements::Instance().ShowBannerCollap(); }

FindOpponentServices& FindOpponentServices::Shared() {
    static FindOpponentServices services;
    return services;
}
