#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Shape.h"

namespace engine {

// The pixels a form covers, row by row, as runs [x0, x1): a pixel is in when its centre is. Polygons
// fill by the even-odd rule, so a concave outline is fine.
class SpanRaster {
public:
    struct Span {
        int x0;
        int x1;
    };
    struct Coverage {
        int top = 0;
        std::vector<std::vector<Span>> rows;  // rows[i] is pixel row top + i, runs left to right
        bool Covers(int x, int y) const;
    };

    // area is in pixels.
    static Coverage Cover(const ShapePart& part, const Rect& area);
    // The runs of span that the other row leaves uncovered.
    static void Uncovered(const Span& span, const std::vector<Span>& other, std::vector<Span>& out);
};

}  // namespace engine
