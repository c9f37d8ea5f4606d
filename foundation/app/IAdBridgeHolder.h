#pragma once

#include <functional>
#include <string>

class IAdBridge;

// The persistent start-up object that holds the game's ad bridge; the bridge is absent until the
// remote configuration is done.
class IAdBridgeHolder {
public:
    virtual ~IAdBridgeHolder() = default;
    virtual IAdBridge* adsController() = 0;

    // The bridge of the holder in the loaded scenes; none without a holder or before the bridge exists.
    static IAdBridge* FindBridge();
    // Through the bridge; while it is absent no interstitial can show, so the action runs at once.
    static void ShowInterstitial(const std::string& position, std::function<void()> actionCallBack);
};
