#pragma once

#include "engine/net/CurlTransfers.h"
#include "engine/net/IWebClient.h"
#include "engine/net/MainThreadPoster.h"
#include "engine/net/WebDelivery.h"

namespace engine {

// The real client: http and https through libcurl on a worker thread, file:// from the local disk,
// every other scheme an error. Answers come back through the poster, on a later frame.
class WebClient final : public IWebClient {
public:
    // Answers on the frames of the engine current now.
    WebClient();
    explicit WebClient(MainThreadPoster poster);

    WebRequestId Get(const std::string& url, double timeoutSeconds, WebCallback callback) override;
    void Cancel(WebRequestId id) override;

private:
    WebDelivery delivery_;
    CurlTransfers transfers_;  // declared last: its worker stops before the delivery goes
};

}  // namespace engine
