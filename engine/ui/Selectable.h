#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;

// An element that acts on taps. A tap lands on the top-most graphic under the point and goes to the
// nearest selectable on that graphic's object or above it; one that is not interactable (itself or
// through a canvas group) takes the tap and does nothing.
class Selectable : public Component {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

    // A tap at this world point (screen pixels, y up); nothing when not interactable.
    void Tap(const Vector2& world);

protected:
    virtual void OnTap(const Vector2& world) = 0;
};

}  // namespace engine
