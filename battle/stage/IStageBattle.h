#pragma once

#include "battle/stage/IStageScreen.h"

namespace engine {
class Transform;
}

// What the stage and its cameras ask of the battle controller.
class IStageBattle {
public:
    virtual ~IStageBattle() = default;
    // The camera's focus point on the catwalk.
    virtual engine::Transform* CenterPoint() const = 0;
    virtual engine::Transform* DollPlayer() const = 0;
    virtual engine::Transform* Opponent() const = 0;
    // The player changed the theme on the theme banner.
    virtual bool ChangeTheme() const = 0;
    virtual IStageScreen* GamePlayUI() const = 0;
    // Starts the routine that starts the walk.
    virtual void StartWaitForIdolCalling() = 0;
};
