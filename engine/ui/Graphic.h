#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;
class UiDrawContext;

// A visual interface element on a rect transform. It draws itself when its canvas is drawn and, as a
// raycast target, catches taps on its rectangle.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { Change(color, c); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { Change(color.a, alpha); }

    RectTransform* Rect() const;
    virtual void Draw(UiDrawContext& context) const = 0;
    // Whether drawing it paints every pixel of the target opaquely (nothing drawn before it shows).
    virtual bool HidesTarget(const UiDrawContext& /*context*/) const { return false; }
    // Whether a tap at this world point lands on the element.
    virtual bool CatchesTapAt(const Vector2& world) const;
};

}  // namespace engine
