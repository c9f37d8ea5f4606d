#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Alpha and tap rules for an object and everything below it. Alphas multiply down the tree; a group
// that does not block raycasts lets taps through to what lies beneath; a group that is not
// interactable keeps its selectables from acting (they still catch taps).
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, value); }

    // Whether the enabled groups on this object and above allow interaction.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
