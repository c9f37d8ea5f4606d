#pragma once

#include <functional>

// The settings popups hold the game still while they are open; closing passes through an
// interstitial, and the game goes on only once that is over.
class SettingsPause {
public:
    static constexpr const char* ClosePlacement = "inter_setting_close";

    static void Begin();
    // hide runs when the interstitial is over (at once when none is shown), then the time scale is 1.
    static void EndAfterInterstitial(std::function<void()> hide);
};
