#pragma once

#include <optional>

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// One active object of an interface tree as the walk reaches it.
struct UiNode {
    GameObject& object;
    RectTransform* rect;       // none when the object has a plain transform
    float alpha;               // the canvas groups' alphas multiplied down to here
    bool blocksRaycasts;       // false below a group that lets taps through
    std::optional<Rect> clip;  // world rectangle that clips this object, from clips above it
    bool clipsChildren;        // a clip on this object bounds its descendants
};

class UiTreeVisitor {
public:
    virtual ~UiTreeVisitor() = default;
    virtual void Enter(const UiNode& node) = 0;
    // After the node's descendants.
    virtual void Leave(const UiNode& /*node*/) {}
};

// Walks a canvas's active objects depth first in sibling order: the order they draw in, so a later
// object lies on top of an earlier one.
class UiTree {
public:
    static void Walk(Canvas& canvas, UiTreeVisitor& visitor);
};

}  // namespace engine
