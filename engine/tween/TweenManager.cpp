#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/SafeCall.h"
#include "engine/service/EngineService.h"

namespace engine {

TweenManager& TweenManager::Current() { return EngineService<TweenManager>::Current(); }

void TweenManager::Reset() {
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    if (!EngineService<TweenManager>::Exists(engine)) return;
    EngineService<TweenManager>::For(engine).tweens_.clear();
    EngineService<TweenManager>::Drop(engine);
}

void TweenManager::Add(const TweenHandle& tween) {
    if (tween && !tween->InSequence()) tweens_.push_back(tween);
}

void TweenManager::OnFrame() {
    const Clock& clock = engine_->GetClock();
    // Tweens added while this runs wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenHandle tween = tweens_[i];
        if (!tween->IsActive() || tween->InSequence()) continue;
        const float dt = tween->IsIndependentUpdate() ? clock.unscaledDeltaTime : clock.deltaTime;
        if (!SafeCall("tween", [&] { tween->Advance(dt); })) tween->Kill();
    }
    DropFinished();
}

void TweenManager::DropFinished() {
    std::erase_if(tweens_, [](const TweenHandle& t) { return !t->IsActive() || t->InSequence(); });
}

int TweenManager::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    const auto snapshot = tweens_;
    int killed = 0;
    for (const auto& tween : snapshot) {
        if (!tween->IsActive() || tween->InSequence() || !match(*tween)) continue;
        SafeCall("tween kill", [&] { tween->Kill(complete); });
        if (!tween->IsActive()) ++killed;
        else tween->Kill();
    }
    return killed;
}

int TweenManager::Kill(const Object& target, bool complete) {
    return KillWhere([&target](const Tween& t) { return t.Target() == &target; }, complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenManager::Complete(const Object& target) { return Kill(target, true); }

void TweenManager::KillAll(bool complete) {
    KillWhere([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object& target) const { return !TweensOf(target).empty(); }

std::vector<TweenHandle> TweenManager::TweensOf(const Object& target) const {
    std::vector<TweenHandle> found;
    for (const auto& t : tweens_) {
        if (t->IsActive() && !t->InSequence() && t->Target() == &target && !t->TargetGone()) found.push_back(t);
    }
    return found;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const TweenHandle& t) { return t->IsActive(); }));
}

}  // namespace engine
