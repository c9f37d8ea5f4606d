#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// Moves its content inside its viewport (its own rectangle when none is set). Normalised positions
// run 0..1 per axis: 0 shows the content's left or bottom edge, 1 its right or top edge.
// Dragged, the content follows the pointer and stretches like rubber past its ends; let go, it
// glides on with the drag's speed, slowing down, and springs back inside its ends. A content smaller
// than the viewport stays at its top (vertically) or left (horizontally) edge.
class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float elasticity = 0.1f;         // seconds the spring back takes, about
    float decelerationRate = 0.135f;  // share of the speed kept after a second of gliding
    float scrollSensitivity = 100.0f;  // viewport units per wheel notch
    Vector2 velocity;                 // viewport units per second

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
    // Moves the content by this many viewport units, kept within its ends.
    void ScrollBy(const Vector2& delta);
    void StopMovement() { velocity = {}; }

    // A drag by the pointer at world points (screen pixels, y up).
    void BeginDrag(const Vector2& world);
    void Drag(const Vector2& world);
    void EndDrag();
    bool IsDragging() const { return dragging_; }
    // Wheel notches (y > 0 away from the player) scroll the content, kept within its ends.
    void Scroll(const Vector2& notches);

    void LateUpdate() override;
    void OnDisable() override;

    Event<const Vector2&>& OnValueChanged() { return onValueChanged_; }

private:
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void MoveContent(const Vector2& viewportDelta);
    Vector2 ContentMin() const;
    void SetContentMin(const Vector2& wanted);
    // How far the content with its min corner here must move to be within its ends.
    Vector2 OffsetAt(const Vector2& min) const;
    Vector2 LocalPoint(const Vector2& world) const;
    void Glide(float dt);

    Event<const Vector2&> onValueChanged_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previous_;
};

}  // namespace engine
