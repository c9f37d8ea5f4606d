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
    // Runs of consecutive pixel rows from top, left to right within a row, kept in one array.
    struct Coverage {
        struct Row {
            const Span* first;
            const Span* last;
            const Span* begin() const { return first; }
            const Span* end() const { return last; }
            bool empty() const { return first == last; }
        };
        int top = 0;
        std::vector<Span> spans;
        std::vector<std::size_t> rowStarts;  // one per row, and the end

        int RowCount() const { return rowStarts.empty() ? 0 : static_cast<int>(rowStarts.size()) - 1; }
        Row RowAt(int i) const {
            return {spans.data() + rowStarts[static_cast<std::size_t>(i)],
                    spans.data() + rowStarts[static_cast<std::size_t>(i) + 1]};
        }
        bool Covers(int x, int y) const;
    };

    // area is in pixels.
    static Coverage Cover(const ShapePart& part, const Rect& area);
    // The runs of span that the other row leaves uncovered.
    static void Uncovered(const Span& span, Coverage::Row other, std::vector<Span>& out);
};

}  // namespace engine
