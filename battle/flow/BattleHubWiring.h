/*
 * Carries the battle scene's screens as one plain value, to be read field by field or as a list.
 * Screens() turns the differently typed pointers into their common IBattleScreen base, so code
 * that treats all screens alike needs no list of its own. The struct owns none of them: the
 * pointers are raw and the engine objects are weak references.
 */
#pragma once

#include <array>

#include "battle/flow/IBattleScreen.h"
#include "battle/flow/IItemSelectorPopup.h"
#include "battle/flow/ILiveStreamPanel.h"
#include "battle/flow/IPopupEndGame.h"
#include "battle/flow/IPopupHeartProcess.h"
#include "battle/flow/IPopupMakePerfect.h"
#include "battle/flow/IPopupPicker.h"
#include "battle/flow/IPopupShowBannerCity.h"
#include "battle/flow/IPopupSpecialItem.h"
#include "battle/flow/IPupupUnlockRank.h"
#include "battle/flow/IScorePopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"

// What the battle scene hands its screen hub: every popup and panel, the dimmer behind them and the
// settings button. The hub holds exactly these fields, so a new screen is added here once.
struct BattleHubWiring {
    engine::WeakRef<engine::GameObject> canvas;
    engine::WeakRef<engine::GameObject> canvasBackground;
    // A screen the scene leaves out stays null, so check a field before calling through it.
    IPopupPicker* popupPicker = nullptr;
    ILiveStreamPanel* panelLiveStream = nullptr;
    IScorePopup* scorePopup = nullptr;
    IPopupMakePerfect* popupMakePerfect = nullptr;
    IPopupSpecialItem* popupSpecialItem = nullptr;
    IItemSelectorPopup* popupPoseSelector = nullptr;
    IItemSelectorPopup* popupAttackSelector = nullptr;
    IPopupEndGame* popupEndGame = nullptr;
    IPopupHeartProcess* popupHeartProcess = nullptr;
    IBattleScreen* popupUnlockNewCity = nullptr;
    IPupupUnlockRank* popupUnlockRank = nullptr;
    IPopupShowBannerCity* popupShowBannerCity = nullptr;
    IBattleScreen* popupIdolCalling = nullptr;
    IBattleScreen* popupRewardRanking = nullptr;
    IBattleScreen* popupUnlockNewTheme = nullptr;
    IBattleScreen* popupRankProcess = nullptr;
    engine::WeakRef<engine::Button> settingsButton;

    // Must match the list in Screens(), now 16 pointers: a larger count would leave null entries
    // at the end, a smaller one would not compile.
    static constexpr std::size_t ScreenCount = 16;
    // Every screen above, in field order.
    std::array<IBattleScreen*, ScreenCount> Screens() const {
        // Unset screens stay in the list as null.
        return {popupPicker,       panelLiveStream,    scorePopup,          popupMakePerfect,
                popupSpecialItem,  popupPoseSelector,  popupAttackSelector, popupEndGame,
                popupHeartProcess, popupUnlockNewCity, popupUnlockRank,     popupShowBannerCity,
                popupIdolCalling,  popupRewardRanking, popupUnlockNewTheme, popupRankProcess};
    }
};
