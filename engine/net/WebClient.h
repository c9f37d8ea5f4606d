#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "engine/core/OutsideWork.h"
#include "engine/net/CurlTransfers.h"
#include "engine/net/IWebClient.h"
#include "engine/net/MainThreadPoster.h"
#include "engine/net/WebDelivery.h"
#include "engine/net/WebNetwork.h"

namespace engine {

// The engine's client: http and https through libcurl on a worker thread (or on a simulated network),
// file:// from the local disk, every other scheme an error. Answers come back through the poster, on
// a later frame. Each real transfer in flight is outside work of the engine, so a headless run waits
// for its answer; a quit aborts it (OutsideWork::AbortAll).
class WebClient final : public IWebClient {
public:
    // Answers on the frames of the engine current now.
    WebClient();
    explicit WebClient(MainThreadPoster poster, std::shared_ptr<OutsideWork> outside = nullptr,
                       WebNetwork network = WebNetwork::Real);
    ~WebClient() override;

    WebRequestId Get(const std::string& url, double timeoutSeconds, WebCallback callback) override;
    void Cancel(WebRequestId id) override;

private:
    void ReadLocally(WebRequestId id, const std::string& url, const std::string& scheme);
    void Track(WebRequestId id, double timeoutSeconds);
    void Untrack(WebRequestId id);

    WebDelivery delivery_;
    std::shared_ptr<OutsideWork> outside_;
    WebNetwork network_;
    std::mutex ticketsMutex_;
    std::map<WebRequestId, OutsideWork::Ticket> tickets_;
    CurlTransfers transfers_;  // declared last: its worker stops before the delivery goes
};

}  // namespace engine
