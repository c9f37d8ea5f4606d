#pragma once

#include <atomic>
#include <functional>
#include <thread>

// Runs an action on its own thread as soon as a quit signal arrives, while the main thread may be
// blocked (a headless frame waiting for a web answer): the action ends that wait.
class QuitWatcher {
public:
    explicit QuitWatcher(std::function<void()> onQuit);
    ~QuitWatcher();
    QuitWatcher(const QuitWatcher&) = delete;
    QuitWatcher& operator=(const QuitWatcher&) = delete;

private:
    std::function<void()> onQuit_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
