/*
 * Runs libcurl transfers on a worker thread that owns the running ones. Callers on other threads
 * only append to three mutex-guarded lists and wake the worker, which swaps the lists out, applies
 * them, lets curl progress and sleeps in poll. A transfer leaves the running map before its result
 * goes to the done action, which is called without the mutex held.
 */
#include "engine/net/CurlTransfers.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Lives on the heap because curl keeps raw pointers to its body, error buffer and the object
// itself. It must be out of the multi handle before it is destroyed.
struct CurlTransfers::Transfer {
    WebRequestId id = 0;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_easy_cleanup(easy); }
};

namespace {

std::once_flag curlReady;

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto& body = *static_cast<std::string*>(user);
    const size_t bytes = size * count;
    // Returning fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish
    // reports as too large. A body of exactly kMaxBytes still passes.
    if (body.size() + bytes > CurlTransfers::kMaxBytes) return 0;
    body.append(data, bytes);
    return bytes;
}

}  // namespace

CurlTransfers::CurlTransfers(Done done) : done_(std::move(done)) {
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlTransfers::~CurlTransfers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // No worker exists if nothing was ever started. Only after the join may this thread touch
    // running_; what is left there ends without a call to the done action.
    if (worker_.joinable()) worker_.join();
    for (auto& [id, transfer] : running_) curl_multi_remove_handle(multi_, transfer->easy);
    running_.clear();
    curl_multi_cleanup(multi_);
}

void CurlTransfers::Start(WebRequestId id, const std::string& url, double timeoutSeconds) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({id, url, timeoutSeconds});
        // Created under the mutex, so two first calls cannot both start a thread.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    curl_multi_wakeup(multi_);
}

void CurlTransfers::Abandon(WebRequestId id) {
    {
        std::lock_guard lock(mutex_);
        const auto queued = std::find_if(queued_.begin(), queued_.end(), [id](const Job& job) { return job.id == id; });
        // A job still queued never reached the worker, so erasing it is enough.
        if (queued != queued_.end()) {
            queued_.erase(queued);
            return;
        }
        if (!worker_.joinable()) return;
        abandoned_.push_back(id);
    }
    curl_multi_wakeup(multi_);
}

void CurlTransfers::Abort(WebRequestId id) {
    {
        std::lock_guard lock(mutex_);
        // Kept even when the id is unknown here, since an abort may arrive before its Start.
        aborted_.push_back(id);
    }
    curl_multi_wakeup(multi_);
}

bool CurlTransfers::TakeWork(Work& work) {
    std::lock_guard lock(mutex_);
    work.jobs.swap(queued_);
    work.abandoned.swap(abandoned_);
    work.aborted.swap(aborted_);
    return !stopping_;
}

void CurlTransfers::Run() {
    Work work;
    while (TakeWork(work)) {
        // Jobs begin before aborts are applied, so a job queued and aborted in the same round is
        // found by Drop.
        for (const Job& job : work.jobs) Begin(job);
        for (const WebRequestId id : work.abandoned) Drop(id);
        for (const WebRequestId id : work.aborted) {
            // One not started yet (its abort came first) ends as it starts.
            if (Drop(id)) {
                done_(id, WebResponse::Failure(WebResponse::kAborted));
            } else {
                abortedEarly_.insert(id);
            }
        }
        // Empties the lists for the next swap; otherwise the handled jobs would go back into the
        // queue and start again.
        work = Work{};
        int active = 0;
        curl_multi_perform(multi_, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
        // Sleeps up to a second, less when a socket is ready or curl_multi_wakeup is called.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
}

void CurlTransfers::Begin(const Job& job) {
    if (abortedEarly_.erase(job.id) > 0) {
        done_(job.id, WebResponse::Failure(WebResponse::kAborted));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = job.id;
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    // Only the web: a redirect must not lead to a local file or another protocol.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A dropped transfer does not wait for its name lookup to finish (a slow resolver must not hold a quit).
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vestique");
    if (job.timeoutSeconds > 0) {
        // Rounds up to at least 1 ms, because curl takes 0 as no limit: 0.0002 s becomes 1 and 1.5
        // s becomes 1500.
        const long ms = static_cast<long>(std::max(1.0, std::ceil(job.timeoutSeconds * 1000.0)));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        done_(job.id, WebResponse::Failure("Cannot start the request"));
        return;
    }
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl stay
    // good.
    running_.emplace(job.id, std::move(transfer));
}

void CurlTransfers::Finish(CURL* easy, CURLcode result) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    WebResponse response;
    response.status = status;
    if (result != CURLE_OK) {
        // Curl's detailed message is preferred; the generic text for the code serves when the
        // buffer is empty.
        response.error = result == CURLE_WRITE_ERROR ? "Response too large"
                         : transfer->error[0]        ? transfer->error
                                                     : curl_easy_strerror(result);
    } else if (status >= 400) {
        response.error = "HTTP/1.1 " + std::to_string(status);
    }
    response.ok = response.error.empty();
    response.text = std::move(transfer->body);
    // Copied out because the erase below destroys the transfer.
    const WebRequestId id = transfer->id;
    curl_multi_remove_handle(multi_, easy);
    running_.erase(id);
    done_(id, std::move(response));
}

bool CurlTransfers::Drop(WebRequestId id) {
    const auto it = running_.find(id);
    if (it == running_.end()) return false;
    curl_multi_remove_handle(multi_, it->second->easy);
    running_.erase(it);
    return true;
}

}  // namespace engine
