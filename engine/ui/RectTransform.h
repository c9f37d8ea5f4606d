#pragma once

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A transform with a rectangle for interface layout. Anchors (0..1 of the parent's rectangle) and
// the pivot (0..1 of its own) place it; its size is the anchors' span of the parent plus the size
// delta. Changing the layout keeps the anchored positions of this and every descendant rectangle,
// so children follow their parent's rectangle.
// Created with engine.CreateObject<RectTransform>(name, parent), or as a sized child with Create.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // A new child rectangle of the given size; its anchored position is left as created.
    static RectTransform& Create(const std::string& name, Transform& parent, const Vector2& size);
    // A new child rectangle of the given size at the given anchored position.
    static RectTransform& Create(const std::string& name, Transform& parent, const Vector2& size,
                                 const Vector2& position);

    const Vector2& AnchorMin() const { return anchorMin_; }
    const Vector2& AnchorMax() const { return anchorMax_; }
    const Vector2& Pivot() const { return pivot_; }
    const Vector2& SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& pivot);
    void SetSizeDelta(const Vector2& sizeDelta);
    // Sets the size along one axis whatever the anchors (the size delta takes up the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's corners with no margin.
    void StretchToParent();

    // The pivot's position relative to the anchors' reference point, in the parent's units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);

    // The rectangle in its own units, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    // World corners: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world box around the corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(const Vector2& world) const;

    RectTransform* ParentRect() const;

private:
    Vector2 AnchorReference() const;
    template <typename Edit>
    void ChangeLayout(Edit&& edit);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
