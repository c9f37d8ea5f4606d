/*
 * Turns a mask's rect transform into the world rectangle that an overlay leaves unpainted and open
 * to taps.
 */
#include "engine/ui/CutoutMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> CutoutMask::WorldHole() const {
    if (!IsActiveAndEnabled()) return std::nullopt;
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return std::nullopt;
    return rect->WorldRect();
}

}  // namespace engine
