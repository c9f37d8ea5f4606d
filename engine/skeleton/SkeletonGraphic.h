#pragma once

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace engine {

// The skeleton renderer of the interface: drawn in its rect transform's rectangle by the canvas (through
// the SkeletonGraphicDrawer it adds to its object), in its own colour times the skeleton's tint.
class SkeletonGraphic : public SkeletonRenderer {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { Change(color_, color); }

    void OnCreate() override;
    // Draws with the alpha of the canvas groups above it.
    void DrawFaded(RenderContext& context, const Rect& area, float groupAlpha) const;

protected:
    Color DrawColor() const override;

private:
    Color color_ = Color::White();
    mutable float groupAlpha_ = 1.0f;
};

}  // namespace engine
