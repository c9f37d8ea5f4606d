#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A drawing built from simple forms, laid out in shares (0..1) of the area it is drawn in, so one shape
// fits any size. Parts draw in order, later ones on top.
struct ShapePart {
    enum class Form { Box, RoundBox, Ellipse, Polygon };
    // Which colour of the paint the part takes: its base (with the paint's pattern), its accent, or a
    // darker base.
    enum class Ink { Base, Accent, Shade };

    Form form = Form::Box;
    Rect box{0.0f, 0.0f, 1.0f, 1.0f};  // share of the area
    std::vector<Vector2> points;       // polygon corners, shares of the box
    float roundness = 0.35f;           // round box corners, share of the shorter side
    Ink ink = Ink::Base;
};

struct Shape {
    std::vector<ShapePart> parts;
    bool Empty() const { return parts.empty(); }

    // {"parts": [{"form": "box|roundBox|ellipse|polygon", "box": [x, y, w, h], "points": [[x, y], ...],
    //             "roundness": r, "ink": "base|accent|shade"}]}. Parts that do not fit are skipped and
    // described in problems; none when nothing is left.
    static std::optional<Shape> FromJson(const nlohmann::json& document, std::vector<std::string>& problems);
};

}  // namespace engine
