#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace engine {

// An overlay with a hole: the pieces that cover the overlay except where the hole lies.
class CutoutGeometry {
public:
    // Up to four bands (below, above, left and right of the hole), none overlapping; the whole
    // overlay when the hole misses it.
    static std::vector<Rect> Around(const Rect& overlay, const Rect& hole);
};

}  // namespace engine
