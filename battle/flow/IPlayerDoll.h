#pragma once

#include "battle/flow/IDollActor.h"
#include "foundation/content/Appropriateness.h"

// What the battle asks of the player's doll actor; it passes set-up, activation, freeze,
// unfreeze and stop on to the opponent.
class IPlayerDoll : public virtual IDollActor {
public:
    // The verdict sprite over the doll for a choice.
    virtual void PlayEffectText(Appropriateness appropriateness) = 0;
    // The winner's light under the doll.
    virtual void ShowWinLight() {}
};
