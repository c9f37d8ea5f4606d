#pragma once

#include "battle/stage/IStageBattle.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

// The camera's focus point: keeps pace with the followed doll along the catwalk, and also takes its
// x while movingX is set.
class CentrePoint : public engine::Component {
public:
    engine::WeakRef<engine::Transform> follow;
    bool movingX = false;

    void Bind(IStageBattle* gamePlayManager) { battle_ = gamePlayManager; }

    void Start() override;
    void Update() override;
    // Again after the tweens, so that the followed doll wins over an x tween of the same frame.
    void LateUpdate() override;

    void SetFollowPlayer();
    void SetFollowOpponent();
    engine::Transform& vTransform() { return GetTransform(); }

private:
    void KeepPace();

    IStageBattle* battle_ = nullptr;
};
