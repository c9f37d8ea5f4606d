#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"

// Puts the canvas of its object just below a scene renderer (a skeleton, a sprite, particles), in the
// renderer's sorting layer.
class CanvasSortingLayer : public engine::Component {
public:
    // A component that is drawn in the scene; anything else counts as missing.
    engine::WeakRef<engine::Component> meshRenderer;
    engine::WeakRef<engine::SkeletonAnimation> spineAnimation;

    void Start() override;

private:
    engine::WeakRef<engine::Canvas> canvas;
};
