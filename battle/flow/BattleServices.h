#pragma once

#include <functional>
#include <string>

#include "battle/flow/IBattleAds.h"
#include "battle/flow/IBattleScreen.h"
#include "battle/flow/IFindOpponentScreen.h"
#include "battle/flow/ISceneChanger.h"

// The objects that live across scenes and that the battle uses; none of them is owned. A battle
// without one of them still plays: see each member.
struct BattleServices {
    static constexpr const char* MainScene = "Main";

    // None: every interstitial completes at once, as when none is ready.
    IBattleAds* ads = nullptr;
    // None: the engine's scene manager loads the scene.
    ISceneChanger* sceneChanger = nullptr;
    IBattleScreen* loadingOverlay = nullptr;
    IFindOpponentScreen* findOpponent = nullptr;
    // The in-game settings popup, which stops the game's time while it is open.
    IBattleScreen* settingsPopup = nullptr;

    void ShowInterstitial(const std::string& placement, std::function<void()> onCompleted) const;
    void LoadScene(const std::string& sceneName) const;
    // The find-opponent screen; randomOpponent false fights the same opponent again.
    void ShowFindOpponent(bool randomOpponent) const;
    void HideFindOpponent() const;
};
