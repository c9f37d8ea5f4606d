#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Rect.h"
#include "engine/render/Paint.h"

namespace engine {

// Lays a paint's pattern over an area in pixels: cells scale with the area, so a pattern looks the same
// on a small and a large picture of the same thing. Rows come out as runs of one colour each.
class PatternPainter {
public:
    using Emit = std::function<void(int x0, int x1, std::uint32_t argb)>;

    PatternPainter(const Paint& paint, const Rect& area);

    // The runs of [x0, x1) on pixel row y, left to right.
    void Row(int y, int x0, int x1, const Emit& emit) const;

    static std::uint32_t ToArgb(const Color& color);

private:
    void Columns(int y, int x0, int x1, bool checker, const Emit& emit) const;
    void Dots(int y, int x0, int x1, const Emit& emit) const;
    int CellOf(float offset) const;

    Paint paint_;
    Rect area_;
    float cell_;
    std::uint32_t base_;
    std::uint32_t accent_;
};

}  // namespace engine
