#pragma once

#include <functional>
#include <string>

#include "battle/flow/IFindOpponentScreen.h"

// What the battle uses outside its scene: the ad bridge, the scene changer, the loading overlay and
// the in-game settings popup through their persistent holders, and the find-opponent screen. A
// battle without one of them still plays: see each operation.
struct BattleServices {
    static constexpr const char* MainScene = "Main";

    // Not owned; none: no new battle can start, with a logged error.
    IFindOpponentScreen* findOpponent = nullptr;

    // Without a bridge the completion runs at once, as when no interstitial is ready.
    static void ShowInterstitial(const std::string& placement, std::function<void()> onCompleted);
    // The completion runs only when the reward is earned; without a bridge no reward is paid (logged).
    static void ShowRewarded(const std::string& placement, std::function<void()> onEarned);
    // The analytics front, when the toolkit runs.
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& param, int value);
    static void LogEvent(const std::string& eventName, const std::string& param, const std::string& value);
    static void Funnel(const std::string& checkpoint);
    // Coins earned in the open level record, then its end with the result.
    static void LevelEnd(bool win, int coinsIn);
    // Without a scene changer the engine loads the scene.
    static void LoadScene(const std::string& sceneName);
    static void ShowLoadingOverlay();
    // The in-game settings popup, which holds the game still while it is open.
    static void ShowSettings();
    // randomOpponent false fights the same opponent again.
    void ShowFindOpponent(bool randomOpponent) const;
    void HideFindOpponent() const;
};
