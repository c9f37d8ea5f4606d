#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;
class InputField;
class ScrollRect;
class Selectable;

// Routes the pointer and typed text to the interface, as a phone routes touches. A press lands on
// the top-most graphic that catches it (canvases by sorting order, then depth first in sibling order)
// and from there on the nearest selectable on that object or above it, which acts when the pointer is
// released over it again. A press that moves further than the drag threshold (in canvas units, so
// the same at any screen size) drags the innermost scroll view under it instead, and nothing is
// clicked. The wheel scrolls the innermost scroll view under the pointer. A tap on a text field
// focuses it; typed text and the editing keys go to the focused field; a press elsewhere, Return or
// Escape ends its edit.
class EventSystem : public Component {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;

    // The first active event system of the engine, or none.
    static EventSystem* Current(const Engine& engine);

    // One pointer step, in screen pixels (origin top left, y down).
    void Pointer(const PointerEvent& event);
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    // Returns the object whose selectable took the click, or none (dragged, released elsewhere, or a
    // graphic without a selectable).
    GameObject* PointerUp(float x, float y);
    void PointerCancel();
    void Wheel(float x, float y, const Vector2& notches);
    // A press and a release at one point.
    GameObject* Tap(float x, float y);
    // The top-most graphic catching a press at this point, or none.
    Graphic* RaycastAt(float x, float y) const;
    // The scroll view a press here drags, or none.
    ScrollRect* ScrollViewAt(float x, float y) const;

    // Typed (or pasted) text, the editing keys and the end of an edit go to the focused field.
    void Type(const std::string& text);
    void PressKey(KeyCode key);
    void EndEdit();
    // The field taking text now, or none.
    InputField* Focused() const;

    // Every press, in screen pixels, before it is routed (for taps anywhere: sound, effect).
    Event<const Vector2&>& OnTap() { return onTap_; }

    static Vector2 ScreenToWorld(float x, float y);

    void OnDisable() override;

private:
    Selectable* SelectableAt(float x, float y) const;
    float CanvasUnitsPerPixel(const Graphic& graphic) const;
    void Release();

    Event<const Vector2&> onTap_;
    WeakRef<InputField> focused_;
    WeakRef<Selectable> pressed_;
    WeakRef<ScrollRect> dragTarget_;
    bool down_ = false;
    bool dragging_ = false;
    Vector2 pressAt_;
    float unitsPerPixel_ = 1.0f;
};

}  // namespace engine
