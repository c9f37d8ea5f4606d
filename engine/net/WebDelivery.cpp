/*
 * Keeps callbacks by id in a shared table and runs each at most once. Posted actions hold the
 * table only weakly, so they can outlive the delivery; those that still find it take the callback
 * out under the lock and call it after unlocking.
 */
#include "engine/net/WebDelivery.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

WebDelivery::WebDelivery(MainThreadPoster poster) : poster_(std::move(poster)) {}

WebDelivery::~WebDelivery() {
    std::lock_guard lock(table_->mutex);
    table_->callbacks.clear();
}

WebRequestId WebDelivery::Add(WebCallback callback) {
    // Ids start at 1. The counter changes outside the lock, so calls to Add must not overlap.
    const WebRequestId id = ++next_;
    std::lock_guard lock(table_->mutex);
    table_->callbacks.emplace(id, std::move(callback));
    return id;
}

void WebDelivery::Deliver(WebRequestId id, WebResponse response, int frames) const {
    Post(poster_, table_, id, std::make_shared<const WebResponse>(std::move(response)), frames);
}

void WebDelivery::Post(const MainThreadPoster& poster, std::weak_ptr<Table> table, WebRequestId id,
                       std::shared_ptr<const WebResponse> response, int frames) {
    poster([poster, table = std::move(table), id, response = std::move(response), frames] {
        if (table.expired()) return;
        if (frames > 1) {
            // Each repost costs one frame: 3 goes to 2, then 1, and runs on the third. Values
            // below 1 act as 1.
            Post(poster, table, id, response, frames - 1);
        } else if (const auto alive = table.lock()) {
            Run(*alive, id, *response);
        }
    });
}

void WebDelivery::Run(Table& table, WebRequestId id, const WebResponse& response) {
    WebCallback callback;
    {
        std::lock_guard lock(table.mutex);
        const auto it = table.callbacks.find(id);
        if (it == table.callbacks.end()) return;
        // Taken out before the call, so the callback may itself use Add, Cancel or IsPending
        // without deadlock.
        callback = std::move(it->second);
        table.callbacks.erase(it);
    }
    if (!callback) return;
    try {
        callback(response);
    } catch (const std::exception& e) {
        Log::Error(std::string("[WebRequest] A request's callback failed: ") + e.what());
    } catch (...) {
        Log::Error("[WebRequest] A request's callback failed");
    }
}

void WebDelivery::Cancel(WebRequestId id) {
    std::lock_guard lock(table_->mutex);
    table_->callbacks.erase(id);
}

bool WebDelivery::IsPending(WebRequestId id) const {
    std::lock_guard lock(table_->mutex);
    return table_->callbacks.count(id) != 0;
}

}  // namespace engine
