#pragma once

#include <functional>
#include <string>

// What the game's screens ask of the game's ad bridge; a screen's test stands a recorder in its place.
class IAdBridge {
public:
    virtual ~IAdBridge() = default;
    // The continuation runs when the interstitial closes, or at once when none is shown.
    virtual void ShowInterstitial(const std::string& position, std::function<void()> actionCallBack) = 0;
    // The reward action runs only when the reward is earned.
    virtual void ShowRewardedVideo(const std::string& position, std::function<void()> actionCompleted) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};
