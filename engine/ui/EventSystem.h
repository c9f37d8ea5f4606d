#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;
class InputField;

// Routes taps and typed text to the interface. A tap goes to the top-most graphic that catches it
// (canvases by sorting order, then depth first in sibling order) and from there to the nearest
// selectable on that object or above it. The window calls Tap from mouse clicks.
class EventSystem : public Component {
public:
    // The first active event system of the engine, or none.
    static EventSystem* Current(const Engine& engine);

    // A tap at screen pixels (origin top left, y down). Returns the object whose selectable took it,
    // or none when nothing took it (a graphic without a selectable still swallows it).
    GameObject* Tap(float x, float y);
    // The top-most graphic catching a tap at this point, or none.
    Graphic* RaycastAt(float x, float y) const;

    // Typed text and the end of an edit go to the focused field.
    void Type(const std::string& text);
    void EndEdit();
    InputField* Focused() const { return focused_.Get(); }

    // Every tap, in screen pixels, before it is routed (for taps anywhere: sound, effect).
    Event<const Vector2&>& OnTap() { return onTap_; }

    static Vector2 ScreenToWorld(float x, float y);

private:
    Event<const Vector2&> onTap_;
    WeakRef<InputField> focused_;
};

}  // namespace engine
