#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// One step of the pointer, in screen pixels (origin top left, y down). A press is followed by moves
// and ends with a release, or with a cancel when the device takes the pointer away. A wheel turn
// carries its notches (y > 0 away from the player, x > 0 to the right).
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };
    Kind kind = Kind::Down;
    Vector2 position;
    Vector2 wheel;
};

}  // namespace engine
