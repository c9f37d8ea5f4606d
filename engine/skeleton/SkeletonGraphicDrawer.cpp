/*
 * Passes the canvas's target, rectangle and group alpha on to the skeleton graphic that owns it.
 */
#include "engine/skeleton/SkeletonGraphicDrawer.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

SkeletonGraphicDrawer::SkeletonGraphicDrawer(SkeletonGraphic& owner) : owner_(owner) { raycastTarget = false; }

void SkeletonGraphicDrawer::Draw(UiDrawContext& context) const {
    const SkeletonGraphic* owner = owner_.Get();
    const RectTransform* rect = Rect();
    // The owner is held weakly, so it may be gone or disabled when this element is drawn; then
    // nothing appears.
    if (!owner || !rect || !owner->IsActiveAndEnabled()) return;
    owner->DrawFaded(context.Target(), context.ToTarget(*rect), context.Alpha());
}

}  // namespace engine
