#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// The colour a picture without art is drawn in: always the same for a name, spread over the hues,
// soft enough to read a dark name on.
class PictureColor {
public:
    static Color ForName(std::string_view name);
};

}  // namespace engine
