/*
 * Looks up the battle screen afresh on each call and forwards the dimmer switch to it, so no
 * pointer outlives a scene change.
 */
#include "foundation/ui/BattleDimmer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "foundation/ui/ICanvasBackground.h"

ICanvasBackground* BattleDimmer::Find() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    return engine::Engine::Current().FindFirst<ICanvasBackground>();
}

void BattleDimmer::SwitchOn() {
    if (ICanvasBackground* screen = Find()) {
        screen->ActiveCanvasBackground();
        return;
    }
    engine::Log::Error("A screen asked for the battle dimmer outside the battle");
}

void BattleDimmer::SwitchOffInBattle() {
    if (!engine::Engine::HasCurrent()) return;
    // Screens also hide outside the battle, so that case returns quietly, whereas SwitchOn logs an
    // error.
    if (engine::Engine::Current().Scenes().GetActiveScene().name != GameplayScene) return;
    if (ICanvasBackground* screen = Find()) screen->InactiveCanvasBackground();
}
