/*
 * Turns a picture name or a JSON description into a Paint. FromJson reads the base colour first,
 * since the default accent is computed from it, then lets accent and pattern override the
 * defaults. An accent or pattern that is missing or null keeps its default, but one of the wrong
 * type or spelling fails the whole paint, with the reason left in problem.
 */
#include "engine/render/Paint.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/render/PictureColor.h"

namespace engine {
namespace {

std::optional<Paint::Pattern> ReadPattern(const std::string& name) {
    if (name == "solid") return Paint::Pattern::Solid;
    if (name == "stripes") return Paint::Pattern::Stripes;
    if (name == "bands") return Paint::Pattern::Bands;
    if (name == "check") return Paint::Pattern::Check;
    if (name == "dots") return Paint::Pattern::Dots;
    if (name == "gradient") return Paint::Pattern::Gradient;
    return std::nullopt;
}

Color Darker(const Color& c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }

}  // namespace

Paint Paint::ForName(std::string_view name) {
    const Color color = PictureColor::ForName(name);
    return {color, Darker(color), Pattern::Solid};
}

Paint Paint::Tinted(const Color& tint) const {
    // Channels multiply, so a tint of 1 in all four changes nothing and a tint alpha of 0.5 halves
    // the alpha of both colours.
    auto times = [&tint](const Color& c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
    return {times(base), times(accent), pattern};
}

std::optional<Color> Paint::ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha stays 1 when the text has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        int value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
        }
        // The index i runs over 1, 3, 5 and 7, so i / 2 gives channels 0 to 3. In #FF8000 the pair
        // 80 reads as 8 * 16 + 0 = 128, or about 0.502 green.
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Paint> Paint::FromJson(const nlohmann::json& document, std::string& problem) {
    // json::value throws on anything but an object, hence the test here; once a base colour is
    // found, the later value calls are known to have an object.
    const auto base = document.is_object() ? document.value("base", nlohmann::json()) : nlohmann::json();
    const auto baseColor = base.is_string() ? ParseColor(base.get<std::string>()) : std::nullopt;
    if (!baseColor) {
        problem = "a paint without a base colour";
        return std::nullopt;
    }
    Paint paint{*baseColor, Darker(*baseColor), Pattern::Solid};
    if (const auto accent = document.value("accent", nlohmann::json()); !accent.is_null()) {
        const auto accentColor = accent.is_string() ? ParseColor(accent.get<std::string>()) : std::nullopt;
        if (!accentColor) {
            problem = "a paint with a bad accent colour";
            return std::nullopt;
        }
        paint.accent = *accentColor;
    }
    if (const auto pattern = document.value("pattern", nlohmann::json()); !pattern.is_null()) {
        const auto read = pattern.is_string() ? ReadPattern(pattern.get<std::string>()) : std::nullopt;
        if (!read) {
            problem = "a paint with an unknown pattern";
            return std::nullopt;
        }
        paint.pattern = *read;
    }
    return paint;
}

}  // namespace engine
