#pragma once

#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class Engine;

// The pointer and the keyboard: what the window (or a test) queues from any thread is delivered on
// the main thread in the input phase of the next frame, in queue order. Positions are screen pixels,
// origin top left. It belongs to its engine: Current() is the current engine's (the latest made for
// it while it lives).
class Input {
public:
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Current();

    void PointerDown(float x, float y) { Queue(PointerEvent{PointerEvent::Kind::Down, {x, y}, {}}); }
    void PointerMove(float x, float y) { Queue(PointerEvent{PointerEvent::Kind::Move, {x, y}, {}}); }
    void PointerUp(float x, float y) { Queue(PointerEvent{PointerEvent::Kind::Up, {x, y}, {}}); }
    void PointerCancel() { Queue(PointerEvent{PointerEvent::Kind::Cancel, {}, {}}); }
    void Wheel(float x, float y, const Vector2& notches) { Queue(PointerEvent{PointerEvent::Kind::Wheel, {x, y}, notches}); }
    // A press and a release at one point.
    void Tap(float x, float y);
    // Typed (or pasted) UTF-8 text, and the editing keys.
    void TypeText(std::string text) { Queue(std::move(text)); }
    void PressKey(KeyCode key) { Queue(key); }

    Event<const PointerEvent&>& Pointer() { return pointerEvent_; }
    // Each press, where it went down.
    Event<Vector2>& Tapped() { return tapped_; }
    Event<const std::string&>& Typed() { return typed_; }
    Event<KeyCode>& KeyPressed() { return keyPressed_; }

    // True in the frame a press was delivered.
    bool TapThisFrame() const { return tapThisFrame_; }
    // Where the pointer last went down or moved.
    Vector2 PointerPosition() const { return pointer_; }

    // The current input's primary button state; false with no input.
    static bool GetMouseButtonDown(int button);
    static Vector2 MousePosition();

private:
    using Queued = std::variant<PointerEvent, std::string, KeyCode>;
    void Queue(Queued item);
    void Deliver();
    void DeliverPointer(PointerEvent event);

    Engine& engine_;
    Input* previous_;
    int hookId_;
    std::mutex mutex_;
    std::vector<Queued> queued_;
    Event<const PointerEvent&> pointerEvent_;
    Event<Vector2> tapped_;
    Event<const std::string&> typed_;
    Event<KeyCode> keyPressed_;
    Vector2 pointer_;
    bool tapThisFrame_ = false;
};

}  // namespace engine
