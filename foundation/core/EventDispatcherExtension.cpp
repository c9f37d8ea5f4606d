/*
 * Passes registrations and posts from components on to the single event bus. A registration is not
 * tied to the component's life: it lasts until it is removed from the bus. Posting without an
 * argument hands listeners an empty std::any.
 */
#include "foundation/core/EventDispatcherExtension.h"

#include "foundation/core/EventDispatcher.h"

void EventDispatcherExtension::RegisterListener(const engine::Component& /*listener*/, EventID eventID,
                                                const EventCallback& callback) {
    EventDispatcher::Instance().RegisterListener(eventID, callback);
}

void EventDispatcherExtension::PostEvent(const engine::Component& /*sender*/, EventID eventID, const std::any& param) {
    EventDispatcher::Instance().PostEvent(eventID, param);
}

void EventDispatcherExtension::PostEvent(const engine::Component& /*sender*/, EventID eventID) {
    EventDispatcher::Instance().PostEvent(eventID);
}
