/*
 * Serves requests from a map of scripted answers keyed by the exact URL, using the same delivery
 * as real requests. Get registers the callback, logs the request, then looks up the script at that
 * moment, so later script changes affect only later requests.
 */
#include "engine/net/ScriptedWebClient.h"

#include <algorithm>

#include "engine/net/EnginePoster.h"

namespace engine {

ScriptedWebClient::ScriptedWebClient() : ScriptedWebClient(PostToCurrentEngine()) {}

ScriptedWebClient::ScriptedWebClient(MainThreadPoster poster) : delivery_(std::move(poster)) {}

void ScriptedWebClient::Respond(const std::string& url, WebResponse response, int latencyFrames) {
    scripts_[url] = Script{std::move(response), std::max(1, latencyFrames), false};
}

void ScriptedWebClient::RespondText(const std::string& url, std::string text, int latencyFrames) {
    Respond(url, WebResponse::Success(std::move(text)), latencyFrames);
}

void ScriptedWebClient::Fail(const std::string& url, std::string error, int latencyFrames, long status) {
    Respond(url, WebResponse::Failure(std::move(error), status), latencyFrames);
}

// The hang flag makes Get skip delivery, so the request stays pending until it is cancelled.
void ScriptedWebClient::Hang(const std::string& url) { scripts_[url] = Script{{}, 1, true}; }

// The URL then counts as unscripted again; answers already posted still arrive.
void ScriptedWebClient::Forget(const std::string& url) { scripts_.erase(url); }

WebRequestId ScriptedWebClient::Get(const std::string& url, double timeoutSeconds, WebCallback callback) {
    const WebRequestId id = delivery_.Add(std::move(callback));
    requests_.push_back({id, url, timeoutSeconds});
    const auto it = scripts_.find(url);
    if (it == scripts_.end()) {
        delivery_.Deliver(id, WebResponse::Failure(WebResponse::kUnknownHost));
    } else if (!it->second.hang) {
        // Hands over a copy of the response, so one script can answer many requests.
        delivery_.Deliver(id, it->second.response, it->second.latencyFrames);
    }
    return id;
}

void ScriptedWebClient::Cancel(WebRequestId id) { delivery_.Cancel(id); }

// Counts cancelled and unanswered requests too, as nothing removes entries from requests_.
int ScriptedWebClient::CountRequests(const std::string& url) const {
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.url == url; }));
}

}  // namespace engine
