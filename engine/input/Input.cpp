#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/service/EngineAttachment.h"

namespace engine {

Input::Input(Engine& engine)
    : engine_(engine),
      previous_(EngineAttachment<Input>::Of(engine)),
      hookId_(engine.AddFrameHook(FramePhase::Input, [this] { Deliver(); })) {
    EngineAttachment<Input>::Set(engine, this);
}

Input::~Input() {
    engine_.RemoveFrameHook(hookId_);
    if (EngineAttachment<Input>::Of(engine_) == this) EngineAttachment<Input>::Set(engine_, previous_);
}

Input* Input::Current() { return EngineAttachment<Input>::Current(); }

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

bool Input::GetMouseButtonDown(int button) {
    const Input* input = Current();
    return button == 0 && input && input->TapThisFrame();
}

Vector2 Input::MousePosition() {
    const Input* input = Current();
    return input ? input->PointerPosition() : Vector2{};
}

}  // namespace engine
