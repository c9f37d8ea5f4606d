#pragma once

#include "foundation/content/Appropriateness.h"

// What the battle asks of the player's doll actor; the actor passes StopAll on to the opponent.
class IPlayerDoll {
public:
    virtual ~IPlayerDoll() = default;
    // The verdict sprite over the doll for a choice.
    virtual void PlayEffectText(Appropriateness appropriateness) = 0;
    virtual void StopAll() = 0;
};
