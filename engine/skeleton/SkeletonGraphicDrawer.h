#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic;

// Puts a UI skeleton into the interface's drawing: the canvas draws it in its rectangle like any
// other element. Added by the SkeletonGraphic itself.
class SkeletonGraphicDrawer : public Graphic {
public:
    explicit SkeletonGraphicDrawer(SkeletonGraphic& owner);
    void Draw(UiDrawContext& context) const override;

private:
    WeakRef<SkeletonGraphic> owner_;
};

}  // namespace engine
