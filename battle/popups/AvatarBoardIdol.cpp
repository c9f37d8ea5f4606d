/*
 * Dresses the idol in the saved outfit, then redraws some slots while avoiding the opponent's
 * items held in ConfigGame. Those names are read each time the board is shown, so the opponent's
 * look has to be settled first.
 */
#include "battle/popups/AvatarBoardIdol.h"

#include "engine/log/Log.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EnumInfo.h"

void AvatarBoardIdol::OnEnable() {
    ApplySavedOutfit();
    if (!isPlayer) VaryIdol();
}

void AvatarBoardIdol::VaryIdol() {
    ApplyDifferent(EquipmentType::Hair, ConfigGame::opponentHair);
    if (Draw(2) == 1) ApplyDifferent(EquipmentType::Hat, ConfigGame::opponentHat);
    // Of the three outcomes 0 redraws the dress, 1 the top, and 2 leaves both as saved.
    const int outfit = Draw(3);
    if (outfit < 2) ApplyDifferent(outfit == 0 ? EquipmentType::Dress : EquipmentType::Top, ConfigGame::opponentTop);
    if (Draw(3) == 1) ApplyDifferent(EquipmentType::Glass, ConfigGame::opponentGlass);
}

void AvatarBoardIdol::ApplyDifferent(EquipmentType slot, const std::string& avoid) {
    // A slot whose only item is the opponent's would never give a different one.
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const std::string skin = RandomSkin(slot);
        if (skin == avoid) continue;
        Apply(skin, slot);
        return;
    }
    engine::Log::Warning("AvatarBoardIdol: no " + EnumName(slot) + " other than the opponent's; saved one kept");
}
