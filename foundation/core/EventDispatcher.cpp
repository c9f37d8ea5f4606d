#include "foundation/core/EventDispatcher.h"

#include <algorithm>

void EventDispatcher::Listeners::Compact() {
    if (posting > 0 || live * 2 > entries.size()) return;
    std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
    positions.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) positions[entries[i].callback.Identity()].push_back(i);
}

void EventDispatcher::RegisterListener(EventID eventID, const EventCallback& callback) {
    auto& slot = _listeners[eventID];
    if (!slot) slot = std::make_shared<Listeners>();
    if (!callback) return;
    Listeners& list = *slot;
    list.positions[callback.Identity()].push_back(list.entries.size());
    list.entries.push_back({callback});
    ++list.live;
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    const auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) return;
    if (entry->second->live == 0) {
        _listeners.erase(entry);
        return;
    }
    const std::shared_ptr<Listeners> held = entry->second;
    Listeners& list = *held;
    // Counted while it runs, so no removal compacts the list under the walk. An exception passes to
    // the poster.
    struct Posting {
        explicit Posting(Listeners& l) : list(l) { ++list.posting; }
        ~Posting() {
            --list.posting;
            list.Compact();
        }
        Listeners& list;
    } posting(list);
    // The callbacks registered when the post began all run, as a copy of the list would run them,
    // even one removed meanwhile; no compaction happens before the walk ends.
    const std::uint64_t post = ++list.posts;
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list.entries[i].removed && list.entries[i].removedAt < post) continue;
        // A copy of the one callback: the list may grow while it runs.
        const EventCallback callback = list.entries[i].callback;
        callback(param);
    }
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    const auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) return;
    Listeners& list = *entry->second;
    const auto found = list.positions.find(callback.Identity());
    if (found == list.positions.end() || found->second.empty()) return;
    auto& removed = list.entries[found->second.back()];
    removed.removed = true;
    removed.removedAt = list.posts;
    found->second.pop_back();
    if (found->second.empty()) list.positions.erase(found);
    --list.live;
    list.Compact();
}

void EventDispatcher::RemoveAllListener(EventID eventID) { _listeners.erase(eventID); }

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

void EventDispatcher::OnDestroy() {
    ClearAllListener();
    Singleton<EventDispatcher>::OnDestroy();
}
