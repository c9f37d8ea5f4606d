/*
 * Fetches a text file with a web request whose callback fills a shared answer, while the LoadFile
 * routine waits for its done flag and then keeps the text as the result.
 */
#include "ads/front/FileLoader.h"

#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"

FileLoader::FileLoader() : answer_(std::make_shared<Answer>()) {}

engine::Routine FileLoader::LoadFile(std::string url, bool debug) {
    *answer_ = Answer{};
    // The answer is shared with the callback, which may come after this loader is gone.
    std::shared_ptr<Answer> answer = answer_;
    engine::WebRequest::Get(url, 0, [answer](const engine::WebResponse& response) {
        answer->done = true;
        answer->ok = response.ok;
        answer->text = response.ok ? response.text : response.error;
    });
    // The routine's own shared copy keeps this pointer valid during the wait.
    Answer* pending = answer_.get();
    co_await engine::WaitUntil{[pending] { return pending->done; }};
    if (pending->ok) {
        result = pending->text;
    } else if (debug) {
        engine::Log::Warning("Could not download config file " + pending->text);
    }
}

std::string FileLoader::Redacted(const std::string& url) {
    std::string address = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = address.find("://");
    // For an https address the separator is at index 5, so the host part starts at 8.
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t pathStart = address.find('/', hostStart);
    // The search is bounded by the first slash of the path, so an @ inside the path isn't mistaken
    // for the end of user information.
    const std::size_t at = address.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
    if (at != std::string::npos && at >= hostStart) address.erase(hostStart, at + 1 - hostStart);
    return address;
}
