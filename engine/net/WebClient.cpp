#include "engine/net/WebClient.h"

#include "engine/core/Engine.h"
#include "engine/net/EnginePoster.h"
#include "engine/net/FileUrlReader.h"
#include "engine/net/UrlScheme.h"

namespace engine {

WebClient::WebClient() : WebClient(PostToCurrentEngine(), Engine::Current().Outside()) {}

WebClient::WebClient(MainThreadPoster poster, std::shared_ptr<OutsideWork> outside)
    : delivery_(std::move(poster)),
      outside_(std::move(outside)),
      transfers_([this](WebRequestId id, WebResponse response) {
          // Posted first: once the work has ended its answer is already waiting for the next frame.
          delivery_.Deliver(id, std::move(response));
          Untrack(id);
      }) {}

WebClient::~WebClient() {
    if (!outside_) return;
    std::lock_guard lock(ticketsMutex_);
    for (const auto& [id, ticket] : tickets_) outside_->End(ticket);
    tickets_.clear();
}

void WebClient::Track(WebRequestId id, double timeoutSeconds) {
    if (!outside_) return;
    std::lock_guard lock(ticketsMutex_);
    tickets_[id] = outside_->Begin(timeoutSeconds);
}

void WebClient::Untrack(WebRequestId id) {
    if (!outside_) return;
    std::lock_guard lock(ticketsMutex_);
    const auto it = tickets_.find(id);
    if (it == tickets_.end()) return;
    outside_->End(it->second);
    tickets_.erase(it);
}

WebRequestId WebClient::Get(const std::string& url, double timeoutSeconds, WebCallback callback) {
    const WebRequestId id = delivery_.Add(std::move(callback));
    const std::string scheme = UrlScheme(url);
    if (scheme == "http" || scheme == "https") {
        Track(id, timeoutSeconds);
        transfers_.Start(id, url, timeoutSeconds);
    } else if (scheme == "file") {
        delivery_.Deliver(id, FileUrlReader::Read(url));
    } else {
        delivery_.Deliver(id, WebResponse::Failure("Unsupported URL: " + url));
    }
    return id;
}

void WebClient::Cancel(WebRequestId id) {
    delivery_.Cancel(id);
    transfers_.Abandon(id);
    Untrack(id);
}

}  // namespace engine
