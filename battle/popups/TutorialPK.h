#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

// The pointing hand of the first battle.
class TutorialPK : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> hand;

    // The hand over the target.
    void ShowTutorial(engine::Transform& target);
    void HideTutorial();

    static TutorialPK& Build(engine::Transform& parent);
};
