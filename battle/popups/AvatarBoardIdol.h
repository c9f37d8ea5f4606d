#pragma once

#include <string>

#include "battle/popups/AvatarBoard.h"

// The idol's board: the look is drawn apart from the opponent's, item by item, and not remembered.
class AvatarBoardIdol : public AvatarBoard {
public:
    // Draws per item before the idol gives up on looking different and keeps the saved item.
    static constexpr int MaxDraws = 32;

    void OnEnable() override;

private:
    void VaryIdol();
    // A random item of the slot other than avoid, applied; none when every draw matched it.
    void ApplyDifferent(EquipmentType slot, const std::string& avoid);
};
