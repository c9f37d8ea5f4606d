#pragma once

#include <functional>
#include <string>

// How the series picker, the home and the makeover reach the services around the game: analytics
// events and the level record, the ad bridge, the toast and the sound effects. A service that is not
// up yet is skipped (a rewarded video then pays nothing), with a warning where the player would miss
// something.
class GameCalls {
public:
    static void Event(const std::string& name);
    static void Event(const std::string& name, const std::string& parameter, const std::string& value);
    static void Event(const std::string& name, const std::string& parameter, int value);
    static void Funnel(const std::string& checkpoint);
    static void LoadingStart();

    // The makeover's level record: opened with the visit count and the coin balance, closed as a win.
    static void MakeoverLevelStart(int visit, int coins);
    static void LevelEndWin();
    // Coins paid out of or into the open record; without an open record the amount is logged and dropped.
    static void ResourceOut(int amount);
    static void ResourceIn(int amount);

    static void Interstitial(const std::string& placement, std::function<void()> then);
    static void Rewarded(const std::string& placement, std::function<void()> onReward);

    // The makeover keeps the banner on throughout.
    static void ForceBanner();

    static void Toast(const std::string& message);
    static void Sound(const std::string& name);
    static void Click() { Sound("Click_sfx"); }
};
