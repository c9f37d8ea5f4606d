#pragma once

#include "battle/popups/PopupItemSelector.h"

// The attack selector; its time-out ends the battle as a win without an attack.
class PopupAttackSelector : public PopupItemSelector {
public:
    static constexpr int ButtonCount = 4;

    static PopupAttackSelector& Build(engine::Transform& parent);

protected:
    void TimeUp() override;
};
