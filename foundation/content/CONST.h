/*
 * Gathers compile-time numbers, key strings and text tags under one name, so that callers share a
 * single spelling of each.
 */
#pragma once

#include "foundation/content/MinMaxRange.h"

// The game's fixed constants.
struct CONST {
    static constexpr int CANVAS_WIDTH = 1920;
    static constexpr int CANVAS_HEIGHT = 1080;
    static constexpr int SCREEN_WIDTH = 0;
    static constexpr int SCREEN_HEIGHT = 0;
    static constexpr float CANVAS_SCALE = 0.01f;

    static constexpr int BASE_COIN_PK = 30;
    static constexpr int BASE_VIEW = 80;
    // Inline const rather than constexpr like its neighbours: one object shared by every
    // translation unit, built by the MinMaxRange initialiser from 10 and 15.
    static inline const MinMaxRange BASE_INCREASE_VIEW{10, 15};
    static constexpr int BASE_LIKE = 150;
    static constexpr int BASE_INCREASE_LIKE = 20;
    static constexpr int BASE_INCREASE_HEART_STEP = 3;
    static constexpr int STAR_ADDINITION_ADS = 20;

    static constexpr const char* PLAYER_PREF_SAVE_GAME_DATA = "SaveGameData";
    static constexpr const char* PLAYER_PREF_SETTING_DATA = "SettingData";
    static constexpr const char* PLAYER_PREF_USER_DATA = "UserData";

    // Markup tags meant to sit inside longer text; the name after the equals sign selects the
    // sprite.
    static constexpr const char* COIN_SPITE = "<sprite name=coin>";
    static constexpr const char* STAR_SPITE = "<sprite name=star>";
    static constexpr const char* HEART_SPITE = "<sprite name=heart>";
    static constexpr const char* SHARE_SPITE = "<sprite name=share>";

    // The armor of an empty slot.
    static constexpr const char* DEFAULT = "default";
    // The empty text; NULL itself is taken by the language.
    static constexpr const char* NULL_TEXT = "";

    // Plain character pointers: comparing two with == compares addresses, so convert one side to
    // std::string first.
    static constexpr const char* GAMEPLAY = "Gameplay";
    static constexpr const char* MAIN = "Main";
    static constexpr const char* SELFCARE = "SelfCare";
};
