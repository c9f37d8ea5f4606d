/*
 * Converts world rectangles and font sizes to target pixels, with one scale per axis fixed at
 * construction; a screen size of zero falls back to scale 1.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiDrawContext::UiDrawContext(RenderContext& target, float screenWidth, float screenHeight)
    : target_(&target),
      screenHeight_(screenHeight),
      scaleX_(screenWidth > 0 ? static_cast<float>(target.Width()) / screenWidth : 1.0f),
      scaleY_(screenHeight > 0 ? static_cast<float>(target.Height()) / screenHeight : 1.0f) {}

Rect UiDrawContext::ToTarget(const Rect& world) const {
    // Flipping y turns the top edge into the origin: with screen height 100 and scale 2, y 10 and
    // height 20 give y 140.
    return {world.x * scaleX_, (screenHeight_ - world.YMax()) * scaleY_, world.width * scaleX_,
            world.height * scaleY_};
}

Rect UiDrawContext::ToTarget(const RectTransform& rect) const { return ToTarget(rect.WorldRect()); }

int UiDrawContext::FontPixels(const RectTransform& rect, int fontSize) const {
    const float pixels = static_cast<float>(fontSize) * std::abs(rect.LossyScale().y) * scaleY_;
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

}  // namespace engine
