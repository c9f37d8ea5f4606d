#pragma once

#include "battle/popups/ILiveStreamStage.h"

// The running battle's player doll, its target point and the like emoji; none outside the battle.
class GamePlayStage : public ILiveStreamStage {
public:
    engine::Transform* PlayerDoll() const override;
    engine::Transform* PlayerTargetPoint() const override;
    engine::GameObject* LikeEmoji() const override;

    static GamePlayStage& Shared();
};
