#include "battle/doll/DollPKController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EffectSpritePool.h"
#include "tests/battle/doll/StageDollFixture.h"

namespace {

using engine::LogLevel;
using E = EquipmentType;

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class DollPKControllerTest : public StageDollFixture {
protected:
    void SetUp() override {
        StageDollFixture::SetUp();
        ContentSet content;
        content.textEffects = {{Appropriateness::Formal, {"Perfect", "Great"}}, {Appropriateness::Casual, {"Nice"}}};
        catalogue = &engine.CreateObject("AssetsManager").AddComponent<AssetsManager>(content);
        engine.Step(kFrame);
        catalogue->currentHair = "Hair/Hair03";
        MakeStage();
        engine::Log::ClearCaptured();
    }

    AssetsManager* catalogue = nullptr;
};

TEST_F(DollPKControllerTest, BothDollsComeInFacingEachOtherAndWalkTheCatwalk) {
    player.actor->Setup();
    for (const StageDoll* doll : {&player, &opponent}) {
        EXPECT_FALSE(doll->actor->GetGameObject().ActiveSelf());
        EXPECT_EQ(doll->Scale(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
        EXPECT_FALSE(doll->movement->IsEnabled());
    }

    player.actor->Active();
    EXPECT_TRUE(player.actor->GetGameObject().ActiveSelf());
    EXPECT_TRUE(opponent.actor->GetGameObject().ActiveSelf());
    EXPECT_EQ(opponent.outfit->hairSkins, "Hair/Hair07") << "the opponent's hair goes on as it comes in";
    EXPECT_EQ(opponent.outfit->currentHairSkin, "Hair/Hair07");

    StepSeconds(0.5f);
    EXPECT_EQ(player.Scale(), (engine::Vector3{-1.0f, 1.0f, 1.0f})) << "the player's doll is mirrored";
    EXPECT_EQ(opponent.Scale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Played().Count(engine::AudioAction::PlayOneShot, "ClothsUp_sfx"), 1);

    StepSeconds(0.4f);
    EXPECT_EQ(battle->startLevels, 0);
    EXPECT_FALSE(player.movement->IsEnabled());
    StepSeconds(0.15f);
    EXPECT_EQ(battle->startLevels, 1);
    for (const StageDoll* doll : {&player, &opponent}) {
        EXPECT_TRUE(doll->movement->IsEnabled());
        EXPECT_TRUE(Holds(doll->animator->catwalkAnims, doll->Body())) << doll->Body();
        EXPECT_TRUE(doll->BodyLoops());
    }

    const float playerZ = player.actor->GetTransform().Position().z;
    const float opponentX = opponent.actor->GetTransform().Position().x;
    StepSeconds(1.0f);
    EXPECT_NEAR(player.actor->GetTransform().Position().z, playerZ - kMoveSpeed, 1e-4f);
    EXPECT_FLOAT_EQ(opponent.actor->GetTransform().Position().x, opponentX) << "walking goes along z only";

    engine::Time::SetTimeScale(0.0f);
    const float heldZ = player.actor->GetTransform().Position().z;
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(player.actor->GetTransform().Position().z, heldZ) << "no walking while the game stands still";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DollPKControllerTest, AFreezeSlowsBothDollsUntilTheTimedUnfreeze) {
    StartWalk();
    StepSeconds(0.1f);
    player.actor->Freeze(3.0f, TopicType::Top);
    for (const StageDoll* doll : {&player, &opponent}) EXPECT_FLOAT_EQ(doll->skeleton->TimeScale(), 0.3f);
    EXPECT_TRUE(player.movement->_isFreeze);

    StepSeconds(0.5f);
    EXPECT_GT(player.movement->_currentSpeed, kFreezeSpeed);
    EXPECT_LT(player.movement->_currentSpeed, kMoveSpeed);
    StepSeconds(0.55f);
    for (const StageDoll* doll : {&player, &opponent}) EXPECT_FLOAT_EQ(doll->movement->_currentSpeed, kFreezeSpeed);

    StepSeconds(1.85f);
    EXPECT_EQ(battle->centres, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(battle->centres, 1) << "the camera goes back to the centre";
    EXPECT_FALSE(player.movement->_isFreeze);
    for (const StageDoll* doll : {&player, &opponent}) EXPECT_FLOAT_EQ(doll->skeleton->TimeScale(), 1.0f);
    StepSeconds(1.05f);
    for (const StageDoll* doll : {&player, &opponent}) EXPECT_FLOAT_EQ(doll->movement->_currentSpeed, kMoveSpeed);
}

TEST_F(DollPKControllerTest, AnApplyUnfreezesAtOnceAndTheTimedUnfreezeRepeatsIt) {
    StartWalk();
    player.actor->Freeze(3.0f, TopicType::Accessory);
    StepSeconds(0.5f);
    player.actor->UnFreeze(TopicType::None);
    EXPECT_EQ(battle->centres, 1);
    StepSeconds(1.1f);
    for (const StageDoll* doll : {&player, &opponent}) EXPECT_FLOAT_EQ(doll->movement->_currentSpeed, kMoveSpeed);

    StepSeconds(1.5f);
    EXPECT_EQ(battle->centres, 1) << "the accessory's unfreeze leaves the camera where it is";
    EXPECT_FLOAT_EQ(player.skeleton->TimeScale(), 1.0f);
}

TEST_F(DollPKControllerTest, AFreezeStandsStillWhileTheGameIsPaused) {
    StartWalk();
    player.actor->Freeze(3.0f, TopicType::Top);
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(5.0f);
    EXPECT_EQ(battle->centres, 0);
    EXPECT_FLOAT_EQ(player.skeleton->TimeScale(), 0.3f);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(3.05f);
    EXPECT_EQ(battle->centres, 1);
}

TEST_F(DollPKControllerTest, LateCallsAfterTheBattleHasGoneDoNothing) {
    StartWalk();
    player.actor->Freeze(3.0f, TopicType::Top);
    battle.reset();
    StepSeconds(3.1f);
    EXPECT_FLOAT_EQ(player.skeleton->TimeScale(), 0.3f) << "no controller: the timed unfreeze does nothing";
    player.actor->Equip("Top/Top02", E::Top, false);
    EXPECT_EQ(engine::Log::Count(LogLevel::Error, "[DollPKController] No battle to note Top/Top02 in"), 1);
    StepSeconds(0.55f);
    EXPECT_EQ(player.outfit->currentClothesSkin, "Top/Top02") << "the doll still dresses";

    // The dolls go before their delayed equip and unfreeze.
    battle.emplace();
    player.actor->Equip("Top/Top03", E::Top, false);
    player.actor->Freeze(1.0f, TopicType::Top);
    engine::DestroyImmediate(player.actor->GetGameObject());
    engine::DestroyImmediate(opponent.actor->GetGameObject());
    StepSeconds(1.1f);
    EXPECT_EQ(battle->centres, 0);
}

}  // namespace
