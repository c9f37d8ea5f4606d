#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace engine {

// How a shape is coloured: a base colour laid out in a pattern with an accent colour.
struct Paint {
    enum class Pattern { Solid, Stripes, Bands, Check, Dots, Gradient };

    Color base = Color::White();
    Color accent = Color::White();
    Pattern pattern = Pattern::Solid;

    bool operator==(const Paint& other) const = default;

    // A solid paint in the colour a picture of that name is drawn in, for names without a paint of their own.
    static Paint ForName(std::string_view name);
    // Both colours times the tint.
    Paint Tinted(const Color& tint) const;
    // {"base": "#RRGGBB", "accent": "#RRGGBB", "pattern": "solid|stripes|bands|check|dots|gradient"}; the
    // accent defaults to a darker base and the pattern to solid. None, with the problem, when it does not fit.
    static std::optional<Paint> FromJson(const nlohmann::json& document, std::string& problem);
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace engine
