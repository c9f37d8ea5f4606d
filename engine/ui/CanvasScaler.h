#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a canvas's units map to screen pixels. With the screen-size mode the canvas keeps the
// reference resolution, matched to the screen's width (match 0), height (1) or in between.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // used by the constant pixel size mode

    // Pixels per canvas unit for a screen of this size; 1 for an unusable setting.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
