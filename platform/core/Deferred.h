#pragma once

#include <functional>
#include <memory>

namespace platform {

// Answers of a simulated service, delivered on the main thread at the start of a later frame, never
// inside the call that asked. Answers still pending when their owner is destroyed are dropped.
class Deferred {
public:
    Deferred() = default;
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;

    // frames = 1 is the next frame; less than 1 counts as 1.
    void AfterFrames(int frames, std::function<void()> answer) const;
    // At the start of the first frame at which this much real time has passed (at least the next frame).
    void AfterRealSeconds(double seconds, std::function<void()> answer) const;

private:
    static void PostGuarded(std::weak_ptr<bool> life, int frames, std::function<void()> answer);
    static void PostAtRealTime(std::weak_ptr<bool> life, double dueAt, std::function<void()> answer);

    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace platform
