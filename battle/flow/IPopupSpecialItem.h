#pragma once

#include "battle/flow/IBattleScreen.h"
#include "foundation/content/SpecialPosition.h"

// The special-accessory offer after the catwalk; its closing runs the judging.
class IPopupSpecialItem : public virtual IBattleScreen {
public:
    virtual void ShowPopupSpecialItem(const SpecialPosition& specialPosition) = 0;
};
