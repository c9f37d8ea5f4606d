#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/core/EventCallback.h"
#include "foundation/core/EventID.h"
#include "foundation/core/Singleton.h"

// The event bus: listeners by event id, each called with one untyped argument. A post walks the
// list without copying it, and a removal finds its registration without walking it: removed ones
// are marked and dropped in bulk.
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    // Appends the callback to the id's list; the same callback twice runs twice.
    void RegisterListener(EventID eventID, const EventCallback& callback);
    // Runs the id's callbacks in registration order; an id whose list is empty loses its entry.
    // Callbacks registered while it runs wait for the next post; those removed while it runs still run.
    void PostEvent(EventID eventID, const std::any& param = {});
    // Removes the latest registration of the callback; the entry stays, possibly empty.
    void RemoveListener(EventID eventID, const EventCallback& callback);
    void RemoveAllListener(EventID eventID);
    void ClearAllListener();

    void OnDestroy() override;

private:
    struct Listeners {
        struct Entry {
            EventCallback callback;
            bool removed = false;
            std::uint64_t removedAt = 0;  // the number of posts begun by then
        };
        std::vector<Entry> entries;
        // Each callback's live registrations, oldest first.
        std::unordered_map<const void*, std::vector<std::size_t>> positions;
        std::size_t live = 0;
        std::uint64_t posts = 0;
        int posting = 0;

        void Compact();
    };
    // Shared with a post that runs, so clearing the bus (or destroying it) from a callback is safe.
    std::map<EventID, std::shared_ptr<Listeners>> _listeners;
};
