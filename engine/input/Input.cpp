#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"

namespace engine {

namespace {
Input* gCurrent = nullptr;
}  // namespace

Input::Input(Engine& engine)
    : engine_(engine), previous_(gCurrent), hookId_(engine.AddFrameHook(FramePhase::Input, [this] { Deliver(); })) {
    gCurrent = this;
}

Input::~Input() {
    engine_.RemoveFrameHook(hookId_);
    if (gCurrent == this) gCurrent = previous_;
}

Input* Input::Current() { return gCurrent; }

void Input::Tap(float x, float y) {
    std::lock_guard lock(mutex_);
    queued_.push_back({x, y});
}

void Input::Deliver() {
    std::vector<Vector2> taps;
    {
        std::lock_guard lock(mutex_);
        taps.swap(queued_);
    }
    tapThisFrame_ = !taps.empty();
    for (const Vector2& tap : taps) {
        pointer_ = tap;
        SafeCall("tap listener", [this, tap] { tapped_.Invoke(tap); });
    }
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && gCurrent && gCurrent->TapThisFrame(); }

Vector2 Input::MousePosition() { return gCurrent ? gCurrent->PointerPosition() : Vector2{}; }

}  // namespace engine
