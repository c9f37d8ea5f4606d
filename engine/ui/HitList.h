#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Engine;
class Graphic;

// What catches a press on the interface now, in draw order (canvases by sorting order, then depth
// first in sibling order): the graphics of the root canvases, laid out first, that take taps. Asking
// at many points of one frame walks the trees once.
class HitList {
public:
    struct Entry {
        Graphic* graphic;
        std::optional<Rect> clip;  // from clips above it
    };

    explicit HitList(const Engine& engine);

    // The top-most graphic catching a press at this world point (y up), or none.
    Graphic* TopAt(const Vector2& world) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
