#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/IWebClient.h"

namespace engine {

// HTTP(S) transfers on one worker thread, started on first use. Each finished transfer is handed to
// the done action on that worker thread; an abandoned one never is; an aborted one is, as a failure.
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
    // Any thread: ends the transfer soon, reported as WebResponse::kAborted.
    void Abort(WebRequestId id);

private:
    struct Job {
        WebRequestId id;
        std::string url;
        double timeoutSeconds;
    };
    struct Transfer;

    void Run();
    struct Work {
        std::vector<Job> jobs;
        std::vector<WebRequestId> abandoned;
        std::vector<WebRequestId> aborted;
    };
    bool TakeWork(Work& work);
    void Begin(const Job& job);
    void Finish(CURL* easy, CURLcode result);
    bool Drop(WebRequestId id);

    Done done_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Job> queued_;
    std::vector<WebRequestId> abandoned_;
    std::vector<WebRequestId> aborted_;
    bool stopping_ = false;
    std::map<WebRequestId, std::unique_ptr<Transfer>> running_;  // worker thread only
    std::set<WebRequestId> abortedEarly_;                        // worker thread only
    std::thread worker_;
};

}  // namespace engine
