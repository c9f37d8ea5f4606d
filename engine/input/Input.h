#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace engine {

class Engine;

// The pointer: taps queued by the window (or a test) from any thread, delivered on the main thread
// in the input phase of the next frame, one Tapped call per tap in queue order. Positions are screen
// pixels, origin top left. It belongs to its engine: Current() is the current engine's (the latest made
// for it while it lives).
class Input {
public:
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Current();

    void Tap(float x, float y);
    Event<Vector2>& Tapped() { return tapped_; }

    // True in the frame a tap was delivered.
    bool TapThisFrame() const { return tapThisFrame_; }
    // Where the pointer last went down.
    Vector2 PointerPosition() const { return pointer_; }

    // The current input's primary button state; false with no input.
    static bool GetMouseButtonDown(int button);
    static Vector2 MousePosition();

private:
    void Deliver();

    Engine& engine_;
    Input* previous_;
    int hookId_;
    std::mutex mutex_;
    std::vector<Vector2> queued_;
    Event<Vector2> tapped_;
    Vector2 pointer_;
    bool tapThisFrame_ = false;
};

}  // namespace engine
