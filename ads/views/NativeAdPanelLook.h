#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace NqToolKit {

// Where a native-ad panel sits and how it looks, in canvas units of its parent.
struct NativeAdPanelLook {
    std::string name = "NativeAdPanel";
    engine::Vector2 position{0, 0};
    engine::Vector2 size{960, 560};
    engine::Color background{0.98f, 0.97f, 0.95f};
    engine::Color ink{0.15f, 0.12f, 0.2f};
    engine::Color ctaFill{0.2f, 0.55f, 0.3f};
    engine::Color ctaInk{1, 1, 1};
    // The call-to-action label's text until a fill replaces it.
    std::string ctaPlaceholder = "INSTALL";
};

}  // namespace NqToolKit
