/*
 * Queues pointer, text and key input under a mutex and hands it to listeners from a frame hook
 * that the constructor registers. Queue and Tap only append; Deliver empties the queue and updates
 * the pointer position and tap flag that the static queries read. Each Input also attaches itself
 * to its engine and remembers the one attached before.
 */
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
    // An input destroyed while a later one is attached leaves that one in place.
    if (EngineAttachment<Input>::Of(engine_) == this) EngineAttachment<Input>::Set(engine_, previous_);
}

Input* Input::Current() { return EngineAttachment<Input>::Current(); }

void Input::Tap(float x, float y) {
    // One lock covers both events, so nothing queued by another thread lands between press and
    // release.
    std::lock_guard lock(mutex_);
    queued_.emplace_back(PointerEvent{PointerEvent::Kind::Down, {x, y}, {}});
    queued_.emplace_back(PointerEvent{PointerEvent::Kind::Up, {x, y}, {}});
}

void Input::Queue(Queued item) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(item));
}

void Input::Deliver() {
    std::vector<Queued> items;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock lets listeners run without it: one that queues input does not
        // deadlock, and its item waits for the next Deliver.
        items.swap(queued_);
    }
    // Cleared even when nothing was queued, so a press shows for one frame only.
    tapThisFrame_ = false;
    for (const Queued& item : items) {
        if (const auto* pointer = std::get_if<PointerEvent>(&item)) {
            DeliverPointer(*pointer);
        } else if (const auto* text = std::get_if<std::string>(&item)) {
            SafeCall("text listener", [this, text] { typed_.Invoke(*text); });
        } else {
            const KeyCode key = std::get<KeyCode>(item);
            SafeCall("key listener", [this, key] { keyPressed_.Invoke(key); });
        }
    }
}

void Input::DeliverPointer(PointerEvent event) {
    // A cancel happens where the pointer last was.
    if (event.kind == PointerEvent::Kind::Cancel) event.position = pointer_;
    if (event.kind != PointerEvent::Kind::Wheel) pointer_ = event.position;
    if (event.kind == PointerEvent::Kind::Down) {
        // The flag and pointer_ are set before the listeners run, so a tap listener that queries
        // them sees this press.
        tapThisFrame_ = true;
        SafeCall("tap listener", [this, &event] { tapped_.Invoke(event.position); });
    }
    SafeCall("pointer listener", [this, &event] { pointerEvent_.Invoke(event); });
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
