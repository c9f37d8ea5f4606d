/*
 * Dresses a preview doll each time it is enabled, starting from the saved outfit. An opponent's
 * board then draws random pieces over it, anew on each enabling, and the slots it leaves alone
 * keep the saved skin. The hair, top and glass it draws are also stored in ConfigGame, beyond this
 * board's lifetime.
 */
#include "battle/popups/AvatarBoard.h"

#include "engine/random/Random.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/save/PlayerPrefsData.h"

void AvatarBoard::OnEnable() {
    ApplySavedOutfit();
    if (!isPlayer) VaryOpponent();
}

void AvatarBoard::ApplySavedOutfit() {
    for (const auto& [slot, skin] : PlayerPrefsData::CurrentEquips()) Apply(skin, slot);
}

void AvatarBoard::Apply(const std::string& skin, EquipmentType slot) {
    if (mixAndMatch) mixAndMatch->Apply(skin, slot);
}

std::string AvatarBoard::RandomSkin(EquipmentType slot) {
    // Without an AssetsManager instance every slot gets the same default armor.
    return AssetsManager::HasInstance() ? AssetsManager::Instance().GetRandomDollSkin(slot) : AssetsManager::DefaultArmor;
}

int AvatarBoard::Draw(int count) { return engine::Random::Range(0, count); }

void AvatarBoard::VaryOpponent() {
    ConfigGame::opponentHair = RandomSkin(EquipmentType::Hair);
    Apply(ConfigGame::opponentHair, EquipmentType::Hair);
    if (Draw(2) == 1) Apply(RandomSkin(EquipmentType::Hat), EquipmentType::Hat);
    const int outfit = Draw(3);
    // A draw of 0 gives a dress and 1 a top, both stored in opponentTop; 2 keeps the saved outfit
    // and leaves opponentTop as it was.
    if (outfit < 2) {
        const EquipmentType slot = outfit == 0 ? EquipmentType::Dress : EquipmentType::Top;
        ConfigGame::opponentTop = RandomSkin(slot);
        Apply(ConfigGame::opponentTop, slot);
    }
    if (Draw(3) == 1) {
        ConfigGame::opponentGlass = RandomSkin(EquipmentType::Glass);
        Apply(ConfigGame::opponentGlass, EquipmentType::Glass);
    }
}
