/*
 * Turns pointer steps into clicks, list drags and text focus. PointerDown records the selectable
 * and the scroll view under the press; PointerMove may turn the press into a drag, which drops the
 * selectable; PointerUp clicks only if the selectable is still held and lies under the release.
 * Release clears this shared press state, so the next press starts fresh. The focused field
 * outlives the press and receives text until EndEdit. Targets are held as weak references and read
 * again at each step, since they may be gone between events.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// Climbs from canvas to canvas until one has no canvas above it; null when the object is under
// none.
Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    while (canvas && !canvas->IsRootCanvas()) {
        const Transform* parent = canvas->GetTransform().Parent();
        canvas = parent ? parent->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
    }
    return canvas;
}
}  // namespace

EventSystem* EventSystem::Current(const Engine& engine) {
    for (EventSystem* system : engine.FindAll<EventSystem>()) {
        if (system->IsEnabled()) return system;
    }
    return nullptr;
}

// Flips y, as screen points count down from the top and world points up from the bottom: on a 1920
// high screen, y 100 becomes 1820.
Vector2 EventSystem::ScreenToWorld(float x, float y) { return {x, static_cast<float>(Screen::Height()) - y}; }

Graphic* EventSystem::RaycastAt(float x, float y) const {
    return HitList(GetEngine()).TopAt(ScreenToWorld(x, y));
}

Selectable* EventSystem::SelectableAt(float x, float y) const {
    Graphic* hit = RaycastAt(x, y);
    return hit ? hit->GetGameObject().GetComponentInParent<Selectable>() : nullptr;
}

ScrollRect* EventSystem::ScrollViewAt(float x, float y) const {
    Graphic* hit = RaycastAt(x, y);
    if (!hit) return nullptr;
    if (ScrollRect* scroll = hit->GetGameObject().GetComponentInParent<ScrollRect>()) {
        return scroll->IsActiveAndEnabled() ? scroll : nullptr;
    }
    // Between a list's cells the press lands on what lies behind the list: a list drawn over that
    // graphic and under the point still takes it (the innermost, the last found, when lists nest).
    const Vector2 world = ScreenToWorld(x, y);
    ScrollRect* found = nullptr;
    // Reached only when no scroll view sits on the hit graphic or above it, so the search goes
    // down among its children. A viewport must contain the point.
    for (ScrollRect* scroll : hit->GetGameObject().GetComponentsInChildren<ScrollRect>()) {
        const RectTransform* view = scroll->Viewport();
        if (scroll->IsActiveAndEnabled() && view && view->WorldRect().Contains(world)) found = scroll;
    }
    return found;
}

float EventSystem::CanvasUnitsPerPixel(const Graphic& graphic) const {
    const Canvas* canvas = RootCanvasOf(graphic.GetGameObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The inverse of pixels per unit: a scale of 0.5 gives 2 units per pixel. The check avoids
    // dividing by zero.
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

void EventSystem::Pointer(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down: PointerDown(event.position.x, event.position.y); break;
        case PointerEvent::Kind::Move: PointerMove(event.position.x, event.position.y); break;
        case PointerEvent::Kind::Up: PointerUp(event.position.x, event.position.y); break;
        case PointerEvent::Kind::Cancel: PointerCancel(); break;
        case PointerEvent::Kind::Wheel: Wheel(event.position.x, event.position.y, event.wheel); break;
    }
}

void EventSystem::PointerDown(float x, float y) {
    // Ends a press still held, so a second down without an up can't leave a list in the middle of
    // a drag.
    PointerCancel();
    // Listeners run before the raycast, so the hit test sees whatever they changed on the
    // interface.
    onTap_.Invoke(Vector2{x, y});
    Graphic* hit = RaycastAt(x, y);
    Selectable* target = hit ? hit->GetGameObject().GetComponentInParent<Selectable>() : nullptr;
    // A press anywhere but on the field being edited ends its edit, as on a phone.
    if (InputField* previous = focused_.Get(); previous && previous != dynamic_cast<InputField*>(target)) EndEdit();
    down_ = true;
    pressAt_ = {x, y};
    pressed_ = target;
    ScrollRect* scroll = hit ? ScrollViewAt(x, y) : nullptr;
    dragTarget_ = scroll;
    // A press catches a gliding list.
    if (scroll) scroll->StopMovement();
    // Measured once at the press, so the drag threshold keeps one scale for the whole gesture.
    unitsPerPixel_ = hit ? CanvasUnitsPerPixel(*hit) : 1.0f;
}

void EventSystem::PointerMove(float x, float y) {
    if (!down_) return;
    ScrollRect* scroll = dragTarget_.Get();
    // With no list under the press, movement never cancels the click; only the place of release
    // counts.
    if (!scroll) return;
    if (!dragging_) {
        const Vector2 moved = Vector2{x, y} - pressAt_;
        // At 2 units per pixel a move of 5 pixels makes exactly 10 units and is still a click; 6
        // pixels make 12 and start the drag.
        if (std::hypot(moved.x, moved.y) * unitsPerPixel_ <= DRAG_THRESHOLD) return;
        dragging_ = true;
        // Forgetting the selectable here is what keeps a drag from ending in a click.
        pressed_.Reset();
        // The drag begins at the press point, and the call below then brings it to the current
        // one, so the distance moved before the threshold is reported too.
        scroll->BeginDrag(ScreenToWorld(pressAt_.x, pressAt_.y));
    }
    scroll->Drag(ScreenToWorld(x, y));
}

GameObject* EventSystem::PointerUp(float x, float y) {
    if (!down_) return nullptr;
    // Read before Release, which resets pressed_.
    Selectable* target = dragging_ ? nullptr : pressed_.Get();
    // The press is cleared before Tap runs, so a handler that calls back into this system finds no
    // press held.
    Release();
    if (!target || SelectableAt(x, y) != target) return nullptr;
    target->Tap(ScreenToWorld(x, y));
    auto* field = dynamic_cast<InputField*>(target);
    // Focus is recorded only if the field took it during the tap.
    if (field && field->IsFocused()) focused_ = field;
    return &target->GetGameObject();
}

void EventSystem::PointerCancel() {
    if (down_) Release();
}

void EventSystem::Release() {
    // EndDrag is paired with BeginDrag: a list that was pressed but never dragged gets neither.
    if (ScrollRect* scroll = dragTarget_.Get(); scroll && dragging_) scroll->EndDrag();
    down_ = false;
    dragging_ = false;
    pressed_.Reset();
    dragTarget_.Reset();
}

void EventSystem::Wheel(float x, float y, const Vector2& notches) {
    if (ScrollRect* scroll = ScrollViewAt(x, y)) scroll->Scroll(notches);
}

GameObject* EventSystem::Tap(float x, float y) {
    PointerDown(x, y);
    return PointerUp(x, y);
}

InputField* EventSystem::Focused() const {
    InputField* field = focused_.Get();
    // A field that lost focus by itself or was switched off counts as none, though the reference
    // still holds it.
    return field && field->IsFocused() && field->IsActiveAndEnabled() ? field : nullptr;
}

void EventSystem::Type(const std::string& text) {
    if (InputField* field = Focused()) field->Type(text);
}

void EventSystem::PressKey(KeyCode key) {
    InputField* field = Focused();
    if (!field) return;
    if (key == KeyCode::Backspace) {
        field->Backspace();
    } else {
        // Every key other than Backspace ends the edit.
        EndEdit();
    }
}

void EventSystem::EndEdit() {
    if (InputField* field = focused_.Get()) field->EndEdit();
    focused_.Reset();
}

// Lets go of a held press, ending its drag, so nothing stays pressed while the system is off.
void EventSystem::OnDisable() { Release(); }

}  // namespace engine
