/*
 * Runs a fight card's actions: previewing a move on the doll, wearing an owned one after an
 * interstitial, and unlocking one through a rewarded video. Try leaves the save alone, while Apply
 * and Video both end in Equip, which stores the move before announcing the change. The ad
 * callbacks hold weak references and do nothing if the card is gone by then.
 */
#include "home/makeover/ItemFight.h"

#include "battle/progression/GameCalls.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/save/DataManager.h"
#include "home/makeover/DollEffectUI.h"
#include "home/makeover/FightBoard.h"
#include "home/makeover/SelfCareDollController.h"

namespace SelfCare {

namespace {
void PoseEffect() {
    if (DollEffectUI* effect = SelfCareDollController::Effects()) effect->Pose();
}
}  // namespace

bool ItemFight::Owned() const { return DataManager::Instance().IsContainsAttack(Key()); }

bool ItemFight::Applied() const { return DataManager::Instance().IsEquippedAttack(Key()); }

// Sets the board's current animation without calling OnTry, so Try and Equip call OnTry themselves
// afterwards, when currentAnim already names this card.
void ItemFight::MarkTried() {
    if (FightBoard* board = manager.Get()) {
        board->currentAnim = Key();
    }
}

void ItemFight::Try() {
    PoseEffect();
    GameCalls::Click();
    PlayOnDoll();
    MarkTried();
    if (FightBoard* board = manager.Get()) board->OnTry();
    GameCalls::Sound(_data.sfxName);
}

void ItemFight::Apply() {
    PoseEffect();
    GameCalls::Click();
    GameCalls::Interstitial("inter_selfcare_item", [self = engine::WeakRef<ItemFight>(this)] {
        if (ItemFight* card = self.Get()) card->Equip();
    });
}

void ItemFight::Equip() {
    DataManager::Instance().EquipAttack(Key());
    PlayOnDoll();
    MarkTried();
    onChangeAttack.Invoke();
    if (FightBoard* board = manager.Get()) board->OnTry();
    GameCalls::Sound(_data.sfxName);
}

void ItemFight::Video() {
    GameCalls::Click();
    GameCalls::Rewarded("buy_item_fight", [self = engine::WeakRef<ItemFight>(this)] {
        ItemFight* card = self.Get();
        if (!card) return;
        GameCalls::Event("makeover_fight_get", "id_fight", card->Key());
        // Unlocks first, so the move is already owned when Equip saves it as equipped and
        // onChangeAttack fires.
        DataManager::Instance().UnlockAttack(card->Key());
        card->Equip();
    });
}

std::vector<AttackData> FightBoard::Records() const {
    return AssetsManager::HasInstance() ? AssetsManager::Instance().attacksData.attacks : std::vector<AttackData>{};
}

}  // namespace SelfCare
