/*
 * Routes each request by scheme and network mode, with every answer passing through the delivery.
 * Real transfers also hold an outside-work ticket from before their start until they finish or are
 * cancelled. The worker and the calling thread both touch the ticket map, hence its mutex.
 */
#include "engine/net/WebClient.h"

#include "engine/core/Engine.h"
#include "engine/net/EnginePoster.h"
#include "engine/net/FileUrlReader.h"
#include "engine/net/UrlScheme.h"

namespace engine {

WebClient::WebClient() : WebClient(PostToCurrentEngine(), Engine::Current().Outside()) {}

namespace {

// A page of the simulated network, online.
constexpr const char* kSimulatedPage = "<html></html>";

}  // namespace

WebClient::WebClient(MainThreadPoster poster, std::shared_ptr<OutsideWork> outside, WebNetwork network)
    : delivery_(std::move(poster)),
      outside_(std::move(outside)),
      network_(network),
      transfers_([this](WebRequestId id, WebResponse response) {
          // Posted first: once the work has ended its answer is already waiting for the next frame.
          delivery_.Deliver(id, std::move(response));
          Untrack(id);
      }) {}

WebClient::~WebClient() {
    if (!outside_) return;
    // The worker still runs at this point and may call Untrack; with the map cleared, it finds no
    // ticket to end twice.
    std::lock_guard lock(ticketsMutex_);
    for (const auto& [id, ticket] : tickets_) outside_->End(ticket);
    tickets_.clear();
}

void WebClient::Track(WebRequestId id, double timeoutSeconds) {
    if (!outside_) return;
    std::lock_guard lock(ticketsMutex_);
    tickets_[id] = outside_->Begin(timeoutSeconds, [this, id] { transfers_.Abort(id); });
}

void WebClient::Untrack(WebRequestId id) {
    if (!outside_) return;
    std::lock_guard lock(ticketsMutex_);
    const auto it = tickets_.find(id);
    // A finished transfer and a Cancel can both get here; the first ends the ticket.
    if (it == tickets_.end()) return;
    outside_->End(it->second);
    tickets_.erase(it);
}

WebRequestId WebClient::Get(const std::string& url, double timeoutSeconds, WebCallback callback) {
    // Registered first, so even an immediate answer finds its callback.
    const WebRequestId id = delivery_.Add(std::move(callback));
    const std::string scheme = UrlScheme(url);
    if (scheme != "http" && scheme != "https") {
        ReadLocally(id, url, scheme);
    } else if (network_ == WebNetwork::SimulatedOffline) {
        delivery_.Deliver(id, WebResponse::Failure(WebResponse::kUnknownHost));
    } else if (network_ == WebNetwork::SimulatedOnline) {
        delivery_.Deliver(id, WebResponse::Success(kSimulatedPage));
    } else {
        // Tracked before the start, or a fast transfer could finish before its ticket existed and
        // leave it open.
        Track(id, timeoutSeconds);
        transfers_.Start(id, url, timeoutSeconds);
    }
    return id;
}

void WebClient::ReadLocally(WebRequestId id, const std::string& url, const std::string& scheme) {
    if (scheme == "file") {
        // The disk read happens inside Get, on the calling thread; only the answer waits for a
        // frame.
        delivery_.Deliver(id, FileUrlReader::Read(url));
    } else {
        delivery_.Deliver(id, WebResponse::Failure("Unsupported URL: " + url));
    }
}

void WebClient::Cancel(WebRequestId id) {
    // Removing the callback first silences an answer that is already posted. Ids that never became
    // transfers pass through the next two steps without effect.
    delivery_.Cancel(id);
    transfers_.Abandon(id);
    Untrack(id);
}

}  // namespace engine
