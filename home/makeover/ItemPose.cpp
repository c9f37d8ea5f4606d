/*
 * Carries out a pose card's actions and supplies the board with the pose catalogue. Try plays the
 * pose without touching the save; Apply and Video store it first, then play it, fire onChangePose
 * and mark it on the board. Their ad callbacks hold weak references and stop if the card has been
 * destroyed.
 */
#include "home/makeover/ItemPose.h"

#include "battle/progression/GameCalls.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/save/DataManager.h"
#include "home/makeover/DollEffectUI.h"
#include "home/makeover/PoseGrid.h"
#include "home/makeover/SelfCareDollController.h"

namespace SelfCare {

namespace {
void SwitchOutFitEffect() {
    if (DollEffectUI* effect = SelfCareDollController::Effects()) effect->SwitchOutFit();
}
}  // namespace

bool ItemPose::Owned() const { return DataManager::Instance().IsContainsPose(Key()); }

bool ItemPose::Applied() const { return DataManager::Instance().IsEquippedPose(Key()); }

// Writes currentAnim before OnTry, so the board already knows the new pose when it responds.
void ItemPose::MarkTried() {
    if (PoseGrid* board = manager.Get()) {
        board->currentAnim = Key();
        board->OnTry();
    }
}

void ItemPose::Try() {
    SwitchOutFitEffect();
    GameCalls::Sound(_data.sfxName);
    GameCalls::Click();
    PlayOnDoll();
    MarkTried();
}

void ItemPose::Apply() {
    GameCalls::Click();
    GameCalls::Interstitial("inter_selfcare_item", [self = engine::WeakRef<ItemPose>(this)] {
        ItemPose* card = self.Get();
        if (!card) return;
        GameCalls::Sound(card->_data.sfxName);
        SwitchOutFitEffect();
        DataManager::Instance().EquipPose(card->Key());
        card->PlayOnDoll();
        card->onChangePose.Invoke();
        card->MarkTried();
    });
}

void ItemPose::Video() {
    GameCalls::Click();
    GameCalls::Rewarded("video_buy_pose", [self = engine::WeakRef<ItemPose>(this)] {
        ItemPose* card = self.Get();
        if (!card) return;
        GameCalls::Event("makeover_pose_get", "id_pose", card->Key());
        // Unlocking comes before equipping, so the save does not hold an equipped pose that is
        // still locked.
        DataManager::Instance().UnlockPose(card->Key());
        DataManager::Instance().EquipPose(card->Key());
        card->PlayOnDoll();
        card->onChangePose.Invoke();
        card->MarkTried();
    });
}

// Gives an empty catalogue while no AssetsManager exists.
std::vector<PoseData> PoseGrid::Records() const {
    return AssetsManager::HasInstance() ? AssetsManager::Instance().posesData.poses : std::vector<PoseData>{};
}

}  // namespace SelfCare
