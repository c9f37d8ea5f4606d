/*
 * Adapts the shared doll actor to the computer's side. Creation also runs Init and fills the name
 * label, and freezing or unfreezing changes the pace at once, ignoring duration and topic. A batch
 * of pieces passes through Equip one by one, so each gets the switch effect and the delayed
 * put-on.
 */
#include "battle/doll/DollPkOpponent.h"

#include "engine/tween/Tweens.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"

void DollPkOpponent::OnCreate() {
    DollPKController::OnCreate();
    Init();
    if (engine::Label* label = Need(playerName, "name label")) label->SetText(ConfigGame::opponentName);
}

void DollPkOpponent::Active() {
    if (MixAndMatchDoll* outfit = Need(_mixAndMatchDoll, "outfit")) {
        // EquipSkin commits the hair as well as showing it, so a later revert keeps it.
        outfit->EquipSkin(ConfigGame::opponentHair, EquipmentType::Hair);
    }
    GetGameObject().SetActive(true);
    // The callback may run after the actor has gone, so it holds a weak reference. The walk starts
    // about 1 s after activation: 0.5 s coming in plus 0.5 s of delay.
    const engine::WeakRef<DollPKController> self(this);
    engine::Tweens::Scale(GetTransform(), oringinalScale, ComeInDuration)
        ->SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) self->Later(WalkDelay, [](DollPKController& doll) { doll.StartCatwalk(); });
        });
}

void DollPkOpponent::Freeze(float /*duration*/, TopicType /*topicType*/) { SlowDown(); }

void DollPkOpponent::UnFreeze(TopicType /*topicType*/) { SpeedUp(); }

void DollPkOpponent::Equip(const std::string& itemSkin, EquipmentType equipmentType, bool /*useEffect*/) {
    // The opponent always shows its outfit change, its starting outfit included.
    PlaySwitchOutfitEffect();
    PutOnLater(itemSkin, equipmentType);
}

void DollPkOpponent::Hit() {
    if (DollAnimator* animator = Need(_dollAnimator, "animator")) animator->Hit(false);
}

void DollPkOpponent::AIEquip(const std::vector<SuitSet>& skins) {
    // Played once for the whole batch, not once per piece.
    AssetsManager::PlaySound2D("ClothsUp_sfx");
    for (const SuitSet& piece : skins) Equip(piece.armor, piece.equipmentType, true);
}
