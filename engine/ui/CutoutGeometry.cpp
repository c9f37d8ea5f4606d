/*
 * Splits an overlay around a hole into plain rectangles, first clipping the hole to the overlay so
 * that no piece reaches outside it.
 */
#include "engine/ui/CutoutGeometry.h"

#include "engine/ui/UiRects.h"

namespace engine {

std::vector<Rect> CutoutGeometry::Around(const Rect& overlay, const Rect& hole) {
    const auto cut = IntersectRects(overlay, hole);
    if (!cut) return {overlay};
    std::vector<Rect> pieces;
    const auto add = [&pieces](float x, float y, float w, float h) {
        // Drops empty bands, as when the hole touches an edge.
        if (w > 0 && h > 0) pieces.push_back({x, y, w, h});
    };
    add(overlay.x, overlay.y, overlay.width, cut->y - overlay.y);
    add(overlay.x, cut->YMax(), overlay.width, overlay.YMax() - cut->YMax());
    // The side bands are only as tall as the cut, because the two bands above already span the
    // full width.
    add(overlay.x, cut->y, cut->x - overlay.x, cut->height);
    add(cut->XMax(), cut->y, overlay.XMax() - cut->XMax(), cut->height);
    return pieces;
}

}  // namespace engine
