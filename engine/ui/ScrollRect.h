#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// Moves its content inside its viewport (its own rectangle when none is set). Normalised positions
// run 0..1 per axis: 0 shows the content's left or bottom edge, 1 its right or top edge.
class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    Vector2 velocity;  // kept for callers that carry it over a reset; no inertia is simulated

    RectTransform* Viewport() const;
    // The viewport's rectangle and the content's box, both in the viewport's own units.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Drags the content by this many viewport units, kept within its bounds.
    void ScrollBy(const Vector2& delta);
    void StopMovement() { velocity = {}; }

    Event<const Vector2&>& OnValueChanged() { return onValueChanged_; }

private:
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void MoveContent(const Vector2& viewportDelta);
    Event<const Vector2&> onValueChanged_;
};

}  // namespace engine
