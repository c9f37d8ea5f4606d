/*
 * Splits a pixel row into runs of one colour and passes them to emit. The constructor fixes the
 * cell size and converts both colours once; Row then picks the branch for the pattern. Solid,
 * stripes and gradient need a single run per row, while Columns and Dots walk across it. The runs
 * cover [x0, x1) without gaps or overlaps, and cells are counted from the area's corner, not from
 * x0.
 */
#include "engine/render/PatternPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint8_t Channel(float value) {
    // Clamping comes first, as a value above 1 would otherwise wrap in the 8-bit cast.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

constexpr float kCellsAcross = 7.0f;
constexpr float kDotRadius = 0.32f;

}  // namespace

std::uint32_t PatternPainter::ToArgb(const Color& c) {
    return (std::uint32_t{Channel(c.a)} << 24) | (std::uint32_t{Channel(c.r)} << 16) |
           (std::uint32_t{Channel(c.g)} << 8) | std::uint32_t{Channel(c.b)};
}

// Cells are whole pixels and at least 3 wide: an area width of 70 gives 10, a width of 7 gives 3.
PatternPainter::PatternPainter(const Paint& paint, const Rect& area)
    : paint_(paint), area_(area), cell_(std::max(3.0f, std::round(area.width / kCellsAcross))),
      base_(ToArgb(paint.base)), accent_(ToArgb(paint.accent)) {}

// Using floor, not a plain cast, puts offset -1 in cell -1 rather than 0, so cells left of or
// above the area keep alternating.
int PatternPainter::CellOf(float offset) const { return static_cast<int>(std::floor(offset / cell_)); }

void PatternPainter::Row(int y, int x0, int x1, const Emit& emit) const {
    if (x1 <= x0) return;
    const float centre = static_cast<float>(y) + 0.5f;
    switch (paint_.pattern) {
        case Paint::Pattern::Solid: return emit(x0, x1, base_);
        case Paint::Pattern::Stripes: return emit(x0, x1, CellOf(centre - area_.y) % 2 != 0 ? accent_ : base_);
        case Paint::Pattern::Gradient: {
            const float t = area_.height > 0.0f ? std::clamp((centre - area_.y) / area_.height, 0.0f, 1.0f) : 0.0f;
            return emit(x0, x1, ToArgb(Color::Lerp(paint_.base, paint_.accent, t)));
        }
        case Paint::Pattern::Bands: return Columns(y, x0, x1, false, emit);
        case Paint::Pattern::Check: return Columns(y, x0, x1, true, emit);
        case Paint::Pattern::Dots: return Dots(y, x0, x1, emit);
    }
}

void PatternPainter::Columns(int y, int x0, int x1, bool checker, const Emit& emit) const {
    const int rowParity = checker ? CellOf(static_cast<float>(y) + 0.5f - area_.y) & 1 : 0;
    int x = x0;
    while (x < x1) {
        const int column = CellOf(static_cast<float>(x) + 0.5f - area_.x);
        const int next = std::min(x1, static_cast<int>(std::lround(area_.x + static_cast<float>(column + 1) * cell_)));
        // Should rounding put the edge at or before x, stepping at least one pixel keeps the loop
        // moving.
        const int end = std::max(next, x + 1);
        emit(x, end, ((column & 1) ^ rowParity) != 0 ? accent_ : base_);
        x = end;
    }
}

void PatternPainter::Dots(int y, int x0, int x1, const Emit& emit) const {
    const float centre = static_cast<float>(y) + 0.5f;
    const int row = CellOf(centre - area_.y);
    const float dy = centre - (area_.y + (static_cast<float>(row) + 0.5f) * cell_);
    const float radius = cell_ * kDotRadius;
    if (std::fabs(dy) >= radius) return emit(x0, x1, base_);
    // Half the width of the dot at this row. With cell 10 and dy 0.5 the radius is 3.2 and half
    // about 3.16, so a dot centred at 5 covers pixels 2 to 7.
    const float half = std::sqrt(radius * radius - dy * dy);
    // Every other row of dots sits half a cell over.
    const float shift = (row & 1) != 0 ? cell_ * 0.5f : 0.0f;
    int x = x0;
    for (int column = CellOf(static_cast<float>(x0) - area_.x - shift) - 1; x < x1; ++column) {
        const float dot = area_.x + shift + (static_cast<float>(column) + 0.5f) * cell_;
        const int d0 = std::clamp(static_cast<int>(std::lround(dot - half)), x, x1);
        const int d1 = std::clamp(static_cast<int>(std::lround(dot + half)), x, x1);
        // Nothing is left of this dot after clamping: one past x1 ends the walk, while one left of
        // x or too thin to fill a pixel is skipped.
        if (d1 <= d0) {
            if (dot - half >= static_cast<float>(x1)) break;
            continue;
        }
        if (d0 > x) emit(x, d0, base_);
        emit(d0, d1, accent_);
        x = d1;
    }
    if (x < x1) emit(x, x1, base_);
}

}  // namespace engine
