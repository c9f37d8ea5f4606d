#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Selectable;
}

namespace route {

// Something a player can tap now, and where: a point of it that is drawn on top.
struct TapTarget {
    engine::Selectable* selectable = nullptr;
    std::string name;     // the object's name
    std::string caption;  // the first label on or under it, without tags; empty when it has none
    engine::Vector2 at;   // screen pixels, origin top left, y down

    // The caption when there is one, else the name.
    const std::string& Shown() const { return caption.empty() ? name : caption; }
};

}  // namespace route
