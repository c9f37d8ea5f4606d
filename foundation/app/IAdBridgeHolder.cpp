#include "foundation/app/IAdBridgeHolder.h"

#include "engine/core/Engine.h"

IAdBridge* IAdBridgeHolder::FindBridge() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    IAdBridgeHolder* holder = engine::Engine::Current().FindFirst<IAdBridgeHolder>();
    return holder ? holder->adsController() : nullptr;
}
