#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/OutsideWork.h"

namespace engine {

class Engine;

// Work taken off the frame (encoding a picture): each job runs on one worker thread, in the order
// given, and the action it returns runs on the main thread at the start of a later frame. Each job is
// outside work of the engine, so a headless run waits for it and its action lands on the very next
// frame, however fast the machine is.
class OffFrameWorker {
public:
    using Landing = std::function<void()>;
    using Job = std::function<Landing()>;

    explicit OffFrameWorker(Engine& engine);
    // Waits for the job running now; jobs not started yet are dropped.
    ~OffFrameWorker();
    OffFrameWorker(const OffFrameWorker&) = delete;
    OffFrameWorker& operator=(const OffFrameWorker&) = delete;

    void Run(Job job);

private:
    struct Queued {
        Job job;
        OutsideWork::Ticket ticket;
    };
    void Work();
    bool Take(Queued& next);

    std::function<void(std::function<void()>)> poster_;
    std::shared_ptr<OutsideWork> outside_;
    std::mutex mutex_;
    std::condition_variable queuedOrStopping_;
    std::deque<Queued> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
