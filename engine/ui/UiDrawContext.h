#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class RenderContext;
class RectTransform;

// What a visual element draws with: the target, the mapping from world units (screen pixels, y up)
// to the target's pixels (y down) and the alpha of the canvas groups above it.
class UiDrawContext {
public:
    UiDrawContext(RenderContext& target, float screenWidth, float screenHeight);

    RenderContext& Target() const { return *target_; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    Rect ToTarget(const Rect& world) const;
    Rect ToTarget(const RectTransform& rect) const;
    // A font size in canvas units, in target pixels for this element.
    int FontPixels(const RectTransform& rect, int fontSize) const;
    // The colour with the groups' alpha applied.
    Color Tinted(const Color& color) const { return color.WithAlpha(color.a * alpha_); }

private:
    RenderContext* target_;
    float screenHeight_;
    float scaleX_;
    float scaleY_;
    float alpha_ = 1.0f;
};

}  // namespace engine
