/*
 * Turns a JSON description of a drawing into a Shape, judging its parts one at a time. FromJson
 * hands an entry to ReadPart, which checks a value's type before reading it and gives back either
 * a complete part or a one-line problem. A rejected part costs only itself: its problem goes to
 * the caller's list and the other parts keep their order.
 */
#include "engine/render/Shape.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

std::optional<ShapePart::Form> ReadForm(const std::string& name) {
    if (name == "box") return ShapePart::Form::Box;
    if (name == "roundBox") return ShapePart::Form::RoundBox;
    if (name == "ellipse") return ShapePart::Form::Ellipse;
    if (name == "polygon") return ShapePart::Form::Polygon;
    return std::nullopt;
}

std::optional<ShapePart::Ink> ReadInk(const std::string& name) {
    if (name == "base") return ShapePart::Ink::Base;
    if (name == "accent") return ShapePart::Ink::Accent;
    if (name == "shade") return ShapePart::Ink::Shade;
    return std::nullopt;
}

// The exact count lets callers index the values straight away, and the number test keeps their
// float reads from throwing.
bool Numbers(const nlohmann::json& values, std::size_t count) {
    if (!values.is_array() || values.size() != count) return false;
    for (const auto& v : values) {
        if (!v.is_number()) return false;
    }
    return true;
}

std::optional<ShapePart> ReadPart(const nlohmann::json& entry, std::string& problem) {
    // This check comes first because the const lookup by key further down needs the key to be
    // present.
    if (!entry.is_object() || !entry.value("form", nlohmann::json()).is_string()) {
        problem = "a part without a form";
        return std::nullopt;
    }
    ShapePart part;
    const auto form = ReadForm(entry["form"].get<std::string>());
    if (!form) {
        problem = "unknown form " + entry["form"].get<std::string>();
        return std::nullopt;
    }
    part.form = *form;
    // Without a box the part keeps its default, the whole area. Only width and height must be
    // above zero, so x and y may place the part partly outside.
    if (entry.contains("box")) {
        const auto& box = entry["box"];
        if (!Numbers(box, 4) || box[2].get<float>() <= 0.0f || box[3].get<float>() <= 0.0f) {
            problem = "a part with a bad box";
            return std::nullopt;
        }
        part.box = {box[0].get<float>(), box[1].get<float>(), box[2].get<float>(), box[3].get<float>()};
    }
    if (part.form == ShapePart::Form::Polygon) {
        for (const auto& point : entry.value("points", nlohmann::json::array())) {
            if (!Numbers(point, 2)) {
                problem = "a polygon with a bad point";
                return std::nullopt;
            }
            part.points.push_back({point[0].get<float>(), point[1].get<float>()});
        }
        if (part.points.size() < 3) {
            problem = "a polygon with fewer than three points";
            return std::nullopt;
        }
    }
    // A missing or non-numeric roundness leaves the default 0.35. At 0.5 the corners meet halfway
    // along the shorter side, so 0.8 is cut to 0.5.
    if (const auto roundness = entry.value("roundness", nlohmann::json()); roundness.is_number()) {
        part.roundness = std::clamp(roundness.get<float>(), 0.0f, 0.5f);
    }
    // A missing or non-string ink means base, but an unknown name rejects the whole part.
    if (const auto ink = entry.value("ink", nlohmann::json()); ink.is_string()) {
        const auto read = ReadInk(ink.get<std::string>());
        if (!read) {
            problem = "unknown ink " + ink.get<std::string>();
            return std::nullopt;
        }
        part.ink = *read;
    }
    return part;
}

}  // namespace

std::optional<Shape> Shape::FromJson(const nlohmann::json& document, std::vector<std::string>& problems) {
    const auto parts = document.is_object() ? document.value("parts", nlohmann::json()) : nlohmann::json();
    if (!parts.is_array()) {
        problems.push_back("a shape without parts");
        return std::nullopt;
    }
    Shape shape;
    for (const auto& entry : parts) {
        std::string problem;
        if (auto part = ReadPart(entry, problem)) shape.parts.push_back(std::move(*part));
        else problems.push_back(problem);
    }
    if (shape.Empty()) return std::nullopt;
    return shape;
}

}  // namespace engine
