/*
 * Builds a handful of vector shapes in a unit square and picks one for a picture name. For
 * lower-cases the name and tries three steps in turn: words found anywhere in it, then on or off
 * as its last word, then a hash that selects a plain mark. The shapes are built once, on the first
 * call, and returned by reference to static storage.
 */
#include "engine/render/GlyphShapes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/render/PictureWords.h"

namespace engine {
namespace {

ShapePart Form(ShapePart::Form form, Rect box, ShapePart::Ink ink = ShapePart::Ink::Base) {
    ShapePart part;
    part.form = form;
    part.box = box;
    part.ink = ink;
    return part;
}

ShapePart Polygon(std::vector<Vector2> points, ShapePart::Ink ink = ShapePart::Ink::Base) {
    ShapePart part = Form(ShapePart::Form::Polygon, {0, 0, 1, 1}, ink);
    part.points = std::move(points);
    return part;
}

Shape Star() {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between the outer and inner radius. Corner 0 is
        // at -90 degrees, (0.5, 0.03); the lowest ones reach about 0.93, so the centre at 0.53
        // evens out the margins.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f - std::numbers::pi_v<float> / 2;
        const float radius = i % 2 == 0 ? 0.5f : 0.21f;
        points.push_back({0.5f + radius * std::cos(angle), 0.53f + radius * std::sin(angle)});
    }
    return {{Polygon(points)}};
}

Shape Heart() {
    // The lobes overlap between x 0.45 and 0.55, and the triangle's top edge at y 0.45 lies inside
    // them, which leaves no gap.
    return {{Form(ShapePart::Form::Ellipse, {0.05f, 0.1f, 0.5f, 0.48f}), Form(ShapePart::Form::Ellipse, {0.45f, 0.1f, 0.5f, 0.48f}),
             Polygon({{0.08f, 0.45f}, {0.92f, 0.45f}, {0.5f, 0.95f}})}};
}

Shape Cross() {
    return {{Polygon({{0.1f, 0.22f}, {0.22f, 0.1f}, {0.9f, 0.78f}, {0.78f, 0.9f}}),
             Polygon({{0.78f, 0.1f}, {0.9f, 0.22f}, {0.22f, 0.9f}, {0.1f, 0.78f}})}};
}

Shape Coin() {
    return {{Form(ShapePart::Form::Ellipse, {0.05f, 0.05f, 0.9f, 0.9f}),
             Form(ShapePart::Form::Ellipse, {0.28f, 0.28f, 0.44f, 0.44f}, ShapePart::Ink::Shade)}};
}

Shape Play() { return {{Polygon({{0.22f, 0.1f}, {0.9f, 0.5f}, {0.22f, 0.9f}})}}; }

Shape Lock() {
    // The last box, the body, starts at y 0.42 and so overlaps the lower ends of the first two, at
    // 0.65 and 0.62.
    return {{Form(ShapePart::Form::RoundBox, {0.25f, 0.05f, 0.5f, 0.6f}),
             Form(ShapePart::Form::RoundBox, {0.36f, 0.17f, 0.28f, 0.45f}, ShapePart::Ink::Accent),
             Form(ShapePart::Form::RoundBox, {0.12f, 0.42f, 0.76f, 0.52f})}};
}

Shape Dot() { return {{Form(ShapePart::Form::Ellipse, {0.15f, 0.15f, 0.7f, 0.7f})}}; }

Shape Ring() {
    return {{Form(ShapePart::Form::Ellipse, {0.15f, 0.15f, 0.7f, 0.7f}),
             Form(ShapePart::Form::Ellipse, {0.3f, 0.3f, 0.4f, 0.4f}, ShapePart::Ink::Accent)}};
}

Shape Diamond() { return {{Polygon({{0.5f, 0.05f}, {0.92f, 0.5f}, {0.5f, 0.95f}, {0.08f, 0.5f}})}}; }

Shape Square() { return {{Form(ShapePart::Form::RoundBox, {0.15f, 0.15f, 0.7f, 0.7f})}}; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string LastWord(std::string_view pictureName) {
    const auto words = PictureWords::Of(pictureName);
    return words.empty() ? std::string() : Lower(words.back());
}

}  // namespace

const Shape& GlyphShapes::For(std::string_view pictureName) {
    // Earlier rows win: goldstar holds both gold and star and gets the star.
    static const std::array<std::pair<std::vector<std::string_view>, Shape>, 6> byWord{{
        {{"close", "exit", "cancel", "cross"}, Cross()},
        {{"heart", "like", "love"}, Heart()},
        {{"star", "rank", "level"}, Star()},
        {{"coin", "gold", "cash", "money", "price"}, Coin()},
        {{"play", "start", "next", "video", "watch"}, Play()},
        {{"lock"}, Lock()},
    }};
    static const Shape on = Dot(), off = Ring();
    static const std::array<Shape, 4> plain{Diamond(), Square(), Dot(), Star()};
    const std::string name = Lower(pictureName);
    for (const auto& [words, shape] : byWord) {
        for (const auto word : words) {
            if (name.find(word) != std::string::npos) return shape;
        }
    }
    // The words on and off count only at the end of the name, since a substring test would find on
    // in button.
    const std::string last = LastWord(pictureName);
    if (last == "off") return off;
    if (last == "on") return on;
    // FNV-1a over the lower-cased name, with unsigned wraparound, so a change of case keeps the
    // mark. The name a hashes to 0xE40C292C, which is 0 modulo 4 and gives the diamond.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return plain[hash % plain.size()];
}

}  // namespace engine
