#pragma once

class ICanvasBackground;

// How screens reach the battle screen's dimmer.
class BattleDimmer {
public:
    static constexpr const char* GameplayScene = "Gameplay";

    // The battle screen of the loaded scenes; none outside the battle.
    static ICanvasBackground* Find();
    // Outside the battle there is no dimmer: logged, nothing switched.
    static void SwitchOn();
    // Only while the active scene is the battle's.
    static void SwitchOffInBattle();
};
