/*
 * Ties a graphic to its rect transform; on a plain transform, Rect gives null and no tap is
 * caught.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

bool Graphic::CatchesTapAt(const Vector2& world) const {
    const RectTransform* rect = Rect();
    return rect && rect->ContainsWorldPoint(world);
}

}  // namespace engine
