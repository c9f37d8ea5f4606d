/*
 * Checks that outfit, freeze and equip calls made on a real GamePlayManager arrive in the dolls'
 * own components. SetUp makes the opponent first, links the player to it, then wires the manager
 * and runs one frame. The test lets both dolls start walking before it freezes anything.
 */
#include <gtest/gtest.h>

#include "battle/flow/GamePlayManager.h"
#include "tests/battle/doll/StageDollFixture.h"

namespace {

using E = EquipmentType;

// The real battle controller over both stage dolls.
class StageDollsInBattleTest : public StageDollFixture {
protected:
    void SetUp() override {
        StageDollFixture::SetUp();
        battle.reset();
        ConfigGame::opponentHair = "Hair/Hair07";
        opponent = MakeDoll<DollPkOpponent>("Opponent", {2.0f, 0.0f, 0.0f});
        player = MakeDoll<DollPKController>("Player", {-2.0f, 0.0f, 0.0f});
        player.actor->oppenent = opponent.actor;
        engine::GameObject& object = engine.CreateObject("GamePlayManager");
        // The object is inactive while the controllers are assigned, so the manager wakes with
        // both pointers set rather than null.
        object.SetActive(false);
        manager = &object.AddComponent<GamePlayManager>();
        manager->PlayerPkController = player.actor;
        manager->PkOpponentController = dynamic_cast<DollPkOpponent*>(opponent.actor);
        object.SetActive(true);
        engine.Step(kFrame);
    }

    GamePlayManager* manager = nullptr;
};

TEST_F(StageDollsInBattleTest, TheBattlesOutfitFreezeAndEquipReachBothDolls) {
    EXPECT_EQ(manager->CurrentEquips[E::Top], "Underware/TopUnder01") << "the player's doll was set up by the battle";
    player.actor->Setup();
    player.actor->Active();
    StepSeconds(1.05f);
    EXPECT_TRUE(player.movement->IsEnabled());
    EXPECT_TRUE(opponent.movement->IsEnabled());

    manager->FreezeDoll(3.0f, TopicType::Top);
    EXPECT_FLOAT_EQ(opponent.skeleton->TimeScale(), 0.3f);
    manager->PlayerEquip(SuitSet{"Top/Top04", E::Top});
    EXPECT_EQ(manager->CurrentEquips[E::Top], "Top/Top04");
    // No time has passed since the 3 s freeze began, so only the equip can have lifted it.
    EXPECT_FLOAT_EQ(opponent.skeleton->TimeScale(), 1.0f) << "the apply unfreezes both at once";
    // The manager's record changes at once, but the doll's skin is read only after this wait.
    StepSeconds(0.55f);
    EXPECT_EQ(player.outfit->currentClothesSkin, "Top/Top04");
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(player.movement->_currentSpeed, kMoveSpeed);
}

}  // namespace
