/*
 * A background thread sleeps in QuitSignals::Wait and runs the callback when it wakes with a quit
 * requested.
 */
#include "app/QuitWatcher.h"

#include "app/QuitSignals.h"

QuitWatcher::QuitWatcher(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {
    thread_ = std::thread([this] {
        while (!stopping_.load()) {
            QuitSignals::Wait();
            if (!stopping_.load() && QuitSignals::Requested() && onQuit_) onQuit_();
        }
    });
}

QuitWatcher::~QuitWatcher() {
    // Set before Wake, so the woken thread sees it, skips the callback and leaves its loop for the
    // join.
    stopping_.store(true);
    QuitSignals::Wake();
    thread_.join();
}
