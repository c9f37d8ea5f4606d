/*
 * Walks from an object up to the root and lets the first enabled group with a firm answer decide.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            if (!group->interactable) return false;
            // Checked after interactable, so a group that ignores its parents can still block by
            // itself.
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
