#include "engine/net/WebClient.h"

#include "engine/net/EnginePoster.h"
#include "engine/net/FileUrlReader.h"
#include "engine/net/UrlScheme.h"

namespace engine {

WebClient::WebClient() : WebClient(PostToCurrentEngine()) {}

WebClient::WebClient(MainThreadPoster poster)
    : delivery_(std::move(poster)),
      transfers_([this](WebRequestId id, WebResponse response) { delivery_.Deliver(id, std::move(response)); }) {}

WebRequestId WebClient::Get(const std::string& url, double timeoutSeconds, WebCallback callback) {
    const WebRequestId id = delivery_.Add(std::move(callback));
    const std::string scheme = UrlScheme(url);
    if (scheme == "http" || scheme == "https") {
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
}

}  // namespace engine
