#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/IWebClient.h"
#include "engine/net/MainThreadPoster.h"
#include "engine/net/WebDelivery.h"

namespace engine {

// A web client that answers from a script: per URL a response after a number of frames, a failure,
// or no answer at all. An unscripted URL fails a frame later as an unknown host would.
class ScriptedWebClient final : public IWebClient {
public:
    struct Request {
        WebRequestId id;
        std::string url;
        double timeoutSeconds;
    };

    // Answers on the frames of the engine current now.
    ScriptedWebClient();
    explicit ScriptedWebClient(MainThreadPoster poster);

    // Later scripts for a URL replace earlier ones. latencyFrames below 1 counts as 1.
    void Respond(const std::string& url, WebResponse response, int latencyFrames = 1);
    void RespondText(const std::string& url, std::string text, int latencyFrames = 1);
    void Fail(const std::string& url, std::string error, int latencyFrames = 1, long status = 0);
    // Requests of the URL never answer (until it is scripted again; earlier ones stay unanswered).
    void Hang(const std::string& url);
    void Forget(const std::string& url);

    WebRequestId Get(const std::string& url, double timeoutSeconds, WebCallback callback) override;
    void Cancel(WebRequestId id) override;

    const std::vector<Request>& Requests() const { return requests_; }
    int CountRequests(const std::string& url) const;
    bool IsPending(WebRequestId id) const { return delivery_.IsPending(id); }

private:
    struct Script {
        WebResponse response;
        int latencyFrames = 1;
        bool hang = false;
    };

    WebDelivery delivery_;
    std::map<std::string, Script> scripts_;
    std::vector<Request> requests_;
};

}  // namespace engine
