#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/SceneDrawable.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace engine {

// The skeleton renderer of the scene: drawn by the scene pass by its sorting layer and order, standing
// on its object's position, size world units times the object's scale.
class SkeletonAnimation : public SkeletonRenderer, public SceneDrawable {
public:
    Vector2 size{4.0f, 8.0f};

    void DrawScene(RenderContext& context, const SceneView& view) override;
};

}  // namespace engine
