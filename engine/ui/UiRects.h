#pragma once

#include <array>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

// The overlap of two rectangles; none when they do not overlap with a positive area.
std::optional<Rect> IntersectRects(const Rect& a, const Rect& b);

// The axis-aligned box around four corners.
Rect BoundsOf(const std::array<Vector3, 4>& corners);

}  // namespace engine
