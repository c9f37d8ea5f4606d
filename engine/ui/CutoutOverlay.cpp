/*
 * Paints an overlay around its mask's hole and refuses taps inside that hole. Drawing and tap
 * testing each ask the mask afresh, so both follow a mask that moves or is switched off.
 */
#include "engine/ui/CutoutOverlay.h"

#include "engine/render/RenderContext.h"
#include "engine/ui/CutoutGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void CutoutOverlay::Draw(UiDrawContext& context) const {
    const RectTransform* rect = Rect();
    if (!rect) return;
    const engine::Rect overlay = rect->WorldRect();
    const CutoutMask* mask = Mask();
    const auto hole = mask ? mask->WorldHole() : std::nullopt;
    // Without a hole the overlay is painted whole, and CatchesTapAt likewise takes taps on all of
    // it.
    const auto pieces = hole ? CutoutGeometry::Around(overlay, *hole) : std::vector<engine::Rect>{overlay};
    for (const engine::Rect& piece : pieces) context.Target().FillRect(context.ToTarget(piece), context.Tinted(color));
}

bool CutoutOverlay::CatchesTapAt(const Vector2& world) const {
    if (!Graphic::CatchesTapAt(world)) return false;
    const CutoutMask* mask = Mask();
    const auto hole = mask ? mask->WorldHole() : std::nullopt;
    return !hole || !hole->Contains(world);
}

}  // namespace engine
