#pragma once

#include <any>

#include "engine/core/Component.h"
#include "foundation/core/EventCallback.h"
#include "foundation/core/EventID.h"

// The event bus's operations offered to any scene component; the component itself is not used.
class EventDispatcherExtension {
public:
    static void RegisterListener(const engine::Component& listener, EventID eventID, const EventCallback& callback);
    static void PostEvent(const engine::Component& sender, EventID eventID, const std::any& param);
    static void PostEvent(const engine::Component& sender, EventID eventID);
};
