#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/net/IWebClient.h"
#include "engine/net/MainThreadPoster.h"

namespace engine {

// The callbacks of the requests in flight, and their delivery on the main thread. Actions already
// posted when the owner goes away find nothing to call and do nothing.
class WebDelivery {
public:
    explicit WebDelivery(MainThreadPoster poster);
    ~WebDelivery();
    WebDelivery(const WebDelivery&) = delete;
    WebDelivery& operator=(const WebDelivery&) = delete;

    WebRequestId Add(WebCallback callback);
    // Posts the answer; it reaches the callback frames frames later (at least one). Any thread.
    void Deliver(WebRequestId id, WebResponse response, int frames = 1) const;
    void Cancel(WebRequestId id);
    bool IsPending(WebRequestId id) const;

private:
    struct Table {
        std::mutex mutex;
        std::unordered_map<WebRequestId, WebCallback> callbacks;
    };
    static void Post(const MainThreadPoster& poster, std::weak_ptr<Table> table, WebRequestId id,
                     std::shared_ptr<const WebResponse> response, int frames);
    static void Run(Table& table, WebRequestId id, const WebResponse& response);

    MainThreadPoster poster_;
    std::shared_ptr<Table> table_ = std::make_shared<Table>();
    WebRequestId next_ = 0;
};

}  // namespace engine
