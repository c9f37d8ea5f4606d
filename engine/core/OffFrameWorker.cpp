/*
 * Runs queued jobs one at a time on a thread that the first Run starts, and posts the actions they
 * return. Each job holds an outside-work ticket from queueing until it has run or been dropped.
 * The mutex covers the queue and the stop flag, not the running job.
 */
#include "engine/core/OffFrameWorker.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"

namespace engine {

OffFrameWorker::OffFrameWorker(Engine& engine) : poster_(engine.Poster()), outside_(engine.Outside()) {}

OffFrameWorker::~OffFrameWorker() {
    std::deque<Queued> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    queuedOrStopping_.notify_all();
    if (worker_.joinable()) worker_.join();
    // Jobs that never ran still hold tickets; left open, they would keep WaitIdle blocked until
    // their bounds.
    for (const Queued& queued : dropped) outside_->End(queued.ticket);
}

void OffFrameWorker::Run(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(job), outside_->Begin(0)});
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    queuedOrStopping_.notify_one();
}

bool OffFrameWorker::Take(Queued& next) {
    std::unique_lock lock(mutex_);
    queuedOrStopping_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping wins over a queue that still has jobs.
    if (stopping_) return false;
    next = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void OffFrameWorker::Work() {
    Queued next;
    while (Take(next)) {
        Landing landing;
        SafeCall("off-frame job", [&] { landing = next.job(); });
        // Posted first: once the work has ended its action is already waiting for the next frame.
        if (landing) poster_(std::move(landing));
        outside_->End(next.ticket);
    }
}

}  // namespace engine
