/*
 * Gives screens a way to the ad bridge without knowing who holds it, looking the holder up afresh
 * on each call.
 */
#include "foundation/app/IAdBridgeHolder.h"

#include "engine/core/Engine.h"
#include "ads/bridge/IAdBridge.h"

IAdBridge* IAdBridgeHolder::FindBridge() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    IAdBridgeHolder* holder = engine::Engine::Current().FindFirst<IAdBridgeHolder>();
    return holder ? holder->adsController() : nullptr;
}

void IAdBridgeHolder::ShowInterstitial(const std::string& position, std::function<void()> actionCallBack) {
    if (IAdBridge* bridge = FindBridge()) {
        bridge->ShowInterstitial(position, std::move(actionCallBack));
        return;
    }
    // Callers continue their flow in this action, so it must run without a bridge too; an empty
    // one is skipped.
    if (actionCallBack) actionCallBack();
}
