/*
 * Computes overlaps and bounding boxes by comparing edges, then turns the edges back into position
 * and size.
 */
#include "engine/ui/UiRects.h"

#include <algorithm>

namespace engine {

std::optional<Rect> IntersectRects(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float xMax = std::min(a.XMax(), b.XMax());
    const float yMax = std::min(a.YMax(), b.YMax());
    // Touching edges are no overlap: spans 0 to 10 and 10 to 20 give 10 for both x and xMax.
    if (xMax <= x || yMax <= y) return std::nullopt;
    return Rect{x, y, xMax - x, yMax - y};
}

Rect BoundsOf(const std::array<Vector3, 4>& corners) {
    // Starting from a corner instead of zero keeps the box tight when it lies away from the
    // origin.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace engine
