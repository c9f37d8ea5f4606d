/*
 * Delays callbacks by posting them to the engine and posting again until they are due. Each posted
 * step carries a weak reference to the owner's life_ and ends quietly once that has expired, so a
 * callback that captured its owner does not run after the owner is gone.
 */
#include "platform/core/Deferred.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace platform {

namespace {

bool CanPost() {
    if (engine::Engine::HasCurrent()) return true;
    engine::Log::Error("[Platform] No engine is running; a service answer is dropped");
    return false;
}

}  // namespace

void Deferred::AfterFrames(int frames, std::function<void()> answer) const {
    // Posting needs a current engine; without one the answer is logged and dropped.
    PostGuarded(life_, frames, std::move(answer));
}

void Deferred::AfterRealSeconds(double seconds, std::function<void()> answer) const {
    if (!CanPost()) return;
    PostAtRealTime(life_, engine::Time::RealtimeExact() + seconds, std::move(answer));
}

void Deferred::PostGuarded(std::weak_ptr<bool> life, int frames, std::function<void()> answer) {
    if (!CanPost()) return;
    engine::Engine::Current().Post([life = std::move(life), frames, answer = std::move(answer)]() mutable {
        if (life.expired()) return;
        // Counts down by one per post: frames = 3 posts again with 2, then with 1, and that step
        // runs the answer.
        if (frames > 1) {
            PostGuarded(std::move(life), frames - 1, std::move(answer));
        } else {
            answer();
        }
    });
}

void Deferred::PostAtRealTime(std::weak_ptr<bool> life, double dueAt, std::function<void()> answer) {
    engine::Engine::Current().Post([life = std::move(life), dueAt, answer = std::move(answer)]() mutable {
        if (life.expired()) return;
        // A hair of slack so that a due time computed from stepped frames is not missed by rounding.
        if (engine::Time::RealtimeExact() + 1e-9 >= dueAt) {
            answer();
        } else if (CanPost()) {
            PostAtRealTime(std::move(life), dueAt, std::move(answer));
        }
    });
}

}  // namespace platform

