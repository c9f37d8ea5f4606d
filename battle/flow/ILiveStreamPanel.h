#pragma once

#include "battle/flow/IBattleScreen.h"

// What the battle asks of the live-stream panel.
class ILiveStreamPanel : public virtual IBattleScreen {
public:
    virtual void IncreaseLikes(int like) = 0;
    // The day and theme texts, again after a theme change.
    virtual void LoadText() = 0;
    // The likes shown.
    virtual int CurrentLike() const = 0;
};
