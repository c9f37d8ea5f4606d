#pragma once

#include <functional>
#include <string>

// What the game's screens ask of the game's ad bridge.
class IAdBridge {
public:
    virtual ~IAdBridge() = default;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    // actionCallBack runs when the interstitial closes, or at once when none is shown.
    virtual void ShowInterstitial(const std::string& position, std::function<void()> actionCallBack) = 0;
};
