#pragma once

#include "ads/samples/Implementation.h"
#include "ads/views/NativeAdPanelLook.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace NqToolKit {

// The sample scene's layout on the 1080x1920 canvas: the debug panel's rows take the top, the two
// native-ad panels the middle, the hand controls the bottom.
struct AdSampleLook {
    static constexpr engine::Vector2 REFERENCE{1080, 1920};
    static constexpr int CANVAS_SORTING_ORDER = 0;

    engine::Color backdrop{0.93f, 0.9f, 0.97f};
    engine::Color titleInk{0.25f, 0.15f, 0.4f};
    engine::Vector2 titlePosition{0, 330};
    int titleFont = 40;
    NativeAdPanelLook toolkitPanel{.name = "NqNativeAdPanel", .position = {0, 60}, .size = {960, 440}};
    NativeAdPanelLook gamePanel{.name = "RkNativeAdPanel", .position = {0, -400}, .size = {960, 380}};
    Implementation::Look controls;
};

}  // namespace NqToolKit
