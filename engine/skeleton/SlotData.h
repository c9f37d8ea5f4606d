#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Shape.h"

namespace engine {

// A place on the skeleton that shows one attachment; slots draw in their index order (back to front).
// area is the slot's share of the skeleton's frame (0..1 on each axis, top left origin). A slot with a
// shape draws its attachment as that shape in the attachment's paint; without one, as a named picture.
struct SlotData {
    int index = 0;
    std::string name;
    Rect area{0.0f, 0.0f, 1.0f, 1.0f};
    Shape shape;
};

}  // namespace engine
