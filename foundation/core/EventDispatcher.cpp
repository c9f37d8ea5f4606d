#include "foundation/core/EventDispatcher.h"

#include <algorithm>

void EventDispatcher::RegisterListener(EventID eventID, const EventCallback& callback) {
    auto& list = _listeners[eventID];
    if (callback) list.push_back(callback);
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    const auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) return;
    if (entry->second.empty()) {
        _listeners.erase(entry);
        return;
    }
    // A copy: listeners may register or remove while the event runs. An exception passes to the poster.
    const std::vector<EventCallback> callbacks = entry->second;
    for (const EventCallback& callback : callbacks) callback(param);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    const auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) return;
    auto& list = entry->second;
    const auto latest = std::find(list.rbegin(), list.rend(), callback);
    if (latest != list.rend()) list.erase(std::next(latest).base());
}

void EventDispatcher::RemoveAllListener(EventID eventID) { _listeners.erase(eventID); }

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

void EventDispatcher::OnDestroy() {
    ClearAllListener();
    Singleton<EventDispatcher>::OnDestroy();
}
