#pragma once

#include <any>
#include <map>
#include <vector>

#include "foundation/core/EventCallback.h"
#include "foundation/core/EventID.h"
#include "foundation/core/Singleton.h"

// The event bus: listeners by event id, each called with one untyped argument.
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    // Appends the callback to the id's list; the same callback twice runs twice.
    void RegisterListener(EventID eventID, const EventCallback& callback);
    // Runs the id's callbacks in registration order; an id whose list is empty loses its entry.
    void PostEvent(EventID eventID, const std::any& param = {});
    // Removes the latest registration of the callback; the entry stays, possibly empty.
    void RemoveListener(EventID eventID, const EventCallback& callback);
    void RemoveAllListener(EventID eventID);
    void ClearAllListener();

    void OnDestroy() override;

private:
    std::map<EventID, std::vector<EventCallback>> _listeners;
};
