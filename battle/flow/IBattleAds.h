#pragma once

#include <functional>
#include <string>

// The game's ad bridge as the battle uses it.
class IBattleAds {
public:
    virtual ~IBattleAds() = default;
    // The completion runs when the ad closes, or at once when none can be shown.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> onCompleted) = 0;
};
