/*
 * Passes a tap to the subclass's OnTap only while the flag, the component and its canvas groups
 * all permit it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::Tap(const Vector2& world) {
    if (IsInteractable()) OnTap(world);
}

}  // namespace engine
