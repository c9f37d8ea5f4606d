#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/IWebClient.h"

namespace engine {

// HTTP(S) transfers on one worker thread, started on first use. Each finished transfer is handed to
// the done action on that worker thread; an abandoned one never is.
class CurlTransfers {
public:
    using Done = std::function<void(WebRequestId, WebResponse)>;
    static constexpr std::size_t kMaxBytes = 32u << 20;

    explicit CurlTransfers(Done done);
    ~CurlTransfers();
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;

    void Start(WebRequestId id, const std::string& url, double timeoutSeconds);
    void Abandon(WebRequestId id);

private:
    struct Job {
        WebRequestId id;
        std::string url;
        double timeoutSeconds;
    };
    struct Transfer;

    void Run();
    bool TakeWork(std::vector<Job>& jobs, std::vector<WebRequestId>& abandoned);
    void Begin(const Job& job);
    void Finish(CURL* easy, CURLcode result);
    void Drop(WebRequestId id);

    Done done_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Job> queued_;
    std::vector<WebRequestId> abandoned_;
    bool stopping_ = false;
    std::map<WebRequestId, std::unique_ptr<Transfer>> running_;  // worker thread only
    std::thread worker_;
};

}  // namespace engine
