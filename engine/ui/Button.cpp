/*
 * Click goes through Tap instead of invoking onClick_ directly, so the interactable rule covers it
 * too.
 */
#include "engine/ui/Button.h"

namespace engine {

int Button::ReplaceListeners(std::function<void()> listener) {
    onClick_.Clear();
    return onClick_.Add(std::move(listener));
}

void Button::Click() { Tap({}); }

void Button::OnTap(const Vector2& /*world*/) { onClick_.Invoke(); }

}  // namespace engine
