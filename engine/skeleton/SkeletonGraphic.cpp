#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {

Color SkeletonGraphic::DrawColor() const {
    const Color tint = SkeletonRenderer::DrawColor();
    return {tint.r * color_.r, tint.g * color_.g, tint.b * color_.b, tint.a * color_.a};
}

}  // namespace engine
