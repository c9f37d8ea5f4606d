#pragma once

#include <string_view>

#include "engine/render/Shape.h"

namespace engine {

// The simple glyph an icon without art shows: picked from what its name says (close, heart, star, coin,
// play, lock, on, off, ...), else one of a few plain marks chosen by the name, so two icons differ.
class GlyphShapes {
public:
    static const Shape& For(std::string_view pictureName);
};

}  // namespace engine
