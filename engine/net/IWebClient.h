#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/WebResponse.h"

namespace engine {

using WebRequestId = std::uint64_t;
using WebCallback = std::function<void(const WebResponse&)>;

// Asynchronous GET requests. The callback runs once, on the main thread, on a frame after the call
// (never inside Get), unless the request is cancelled first.
class IWebClient {
public:
    virtual ~IWebClient() = default;
    // timeoutSeconds <= 0: the request has no time-out of its own.
    virtual WebRequestId Get(const std::string& url, double timeoutSeconds, WebCallback callback) = 0;
    // The request's callback will not run; a transfer still going is abandoned.
    virtual void Cancel(WebRequestId id) = 0;
};

}  // namespace engine
