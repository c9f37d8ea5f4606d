#pragma once

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace engine {

// The skeleton renderer of the interface: drawn into its rectangle, in its own colour times the tint.
class SkeletonGraphic : public SkeletonRenderer {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget = false;

protected:
    Color DrawColor() const override;

private:
    Color color_ = Color::White();
};

}  // namespace engine
