#pragma once

#include <functional>
#include <string>

#include "ads/bridge/IAdBridge.h"
#include "ads/settings/AdEventData.h"
#include "ads/settings/AdPaidData.h"
#include "toolkit/analytics/AdsTrackingEvent.h"

// The game's single door to the ads: starts the ad front, passes every ad event of the front on to
// analytics under its ad kind, and wraps the game's plain actions into the front's callbacks.
// Made once, when the remote configuration is done; it never unsubscribes.
class RkMobileAdImplement : public IAdBridge {
public:
    RkMobileAdImplement();
    RkMobileAdImplement(const RkMobileAdImplement&) = delete;
    RkMobileAdImplement& operator=(const RkMobileAdImplement&) = delete;

    void ShowInterstitial(const std::string& position, std::function<void()> actionCallBack) override;
    void ShowRewardedVideo(const std::string& position, std::function<void()> actionCompleted) override;
    void ShowBanner() override;
    void HideBanner() override;
    // The app-open ad without its timing rules; the action runs when it closes or at once.
    void ShowAppOpen(const std::string& position, std::function<void()> actionCompleted);
    void ShowBannerCollap();

    // Revenue is reported by the front; the bridge only notes it.
    static void HandlePaidImpress(const std::string& platform, const std::string& adType, const AdPaidData& paidData);

private:
    static void InitAdEvents();
};
