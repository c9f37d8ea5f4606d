/*
 * Checks how the controllers of the player's and the opponent's dolls drive movement, animation,
 * outfits and effects during a battle. SetUp builds the stage; each test then calls an actor,
 * steps time and reads the doll's components or the counters kept by the battle, such as
 * startLevels, centres and hits. Some calls on the player's actor, among them Active, Freeze and
 * StopAll, act on both dolls. Many results arrive after a delay in game time, so several tests
 * step to just before a moment, check that nothing has happened, and then step past it.
 */
#include "battle/doll/DollPKController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// For cases where any animation of a list may be picked, so a test checks membership and not one
// name.
bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class DollPKControllerTest : public StageDollFixture {
protected:
    void SetUp() override {
        StageDollFixture::SetUp();
        ContentSet content;
        // Casual has a single name, which makes its verdict sprite certain, and Inappropriate has
        // no entry, which makes it the failing case in the verdict test.
        content.textEffects = {{Appropriateness::Formal, {"Perfect", "Great"}}, {Appropriateness::Casual, {"Nice"}}};
        catalogue = &engine.CreateObject("AssetsManager").AddComponent<AssetsManager>(content);
        engine.Step(kFrame);
        // Must come before MakeStage: the dolls take their starting hair from the catalogue, and
        // the outfit test expects "Hair/Hair03" on both.
        catalogue->currentHair = "Hair/Hair03";
        MakeStage();
        // Drops whatever was logged while the stage was built, so tests can expect exact error
        // counts.
        engine::Log::ClearCaptured();
    }

    AssetsManager* catalogue = nullptr;
};

// Setup leaves both dolls inactive, at scale zero and with movement off. Active, called on the
// player's actor alone, brings both in, and the walk begins about a second later.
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
    // 0.5 + 0.4 s is 0.9 s, still before the start; the extra 0.15 s makes 1.05 s. The level
    // starts once although two dolls came in.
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
    // The dolls walk towards lower z, so one second takes kMoveSpeed off the player's position.
    EXPECT_NEAR(player.actor->GetTransform().Position().z, playerZ - kMoveSpeed, 1e-4f);
    EXPECT_FLOAT_EQ(opponent.actor->GetTransform().Position().x, opponentX) << "walking goes along z only";

    engine::Time::SetTimeScale(0.0f);
    const float heldZ = player.actor->GetTransform().Position().z;
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(player.actor->GetTransform().Position().z, heldZ) << "no walking while the game stands still";
    // The time scale is set on the Time class and not on this fixture, so it is put back to keep
    // it from carrying over.
    engine::Time::SetTimeScale(1.0f);
}

// The skeleton's time scale drops to 0.3 at once, while the walking speed eases down over about a
// second: it is between the two speeds at 0.5 s and at kFreezeSpeed by 1.05 s. The unfreeze
// mirrors this, with the time scale restored at once and the speed back about a second later.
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

    // 0.5 + 0.55 + 1.85 s is 2.9 s into the 3 s freeze, so the camera has not moved yet. The next
    // 0.15 s passes the end at 3.05 s.
    StepSeconds(1.85f);
    EXPECT_EQ(battle->centres, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(battle->centres, 1) << "the camera goes back to the centre";
    EXPECT_FALSE(player.movement->_isFreeze);
    for (const StageDoll* doll : {&player, &opponent}) EXPECT_FLOAT_EQ(doll->skeleton->TimeScale(), 1.0f);
    StepSeconds(1.05f);
    for (const StageDoll* doll : {&player, &opponent}) EXPECT_FLOAT_EQ(doll->movement->_currentSpeed, kMoveSpeed);
}

// The early UnFreeze with None centres the camera at 0.5 s. By 0.5 + 1.1 + 1.5 = 3.1 s the 3 s
// freeze has run out as well, and the count is still 1 because its topic was Accessory; a freeze
// for Top would have centred the camera again.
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

// The freeze is timed in scaled time. The 5 s stepped at scale 0 exceed its 3 s but do not count,
// so it still takes the full 3 s after the scale returns to 1.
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
    // Removes the battle while the unfreeze is pending. The skeleton then stays at 0.3, and an
    // Equip logs that it cannot be noted, yet its delayed half still changes the outfit.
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
    // Both dolls are destroyed while the equip and the 1 s freeze are pending. Stepping 1.1 s
    // passes both moments, and the new battle's counter has to stay at 0.
    engine::DestroyImmediate(player.actor->GetGameObject());
    engine::DestroyImmediate(opponent.actor->GetGameObject());
    StepSeconds(1.1f);
    EXPECT_EQ(battle->centres, 0);
}

}  // namespace

namespace {

// Equip works in two halves: the battle's note is written during the call, and the skin changes
// about half a second later. The battle notes the player's pieces only.
TEST_F(DollPKControllerTest, ThePlayersDollNotesEveryPieceAtOnceAndShowsItHalfASecondLater) {
    const std::map<E, std::string> starting{{E::Hair, "Hair/Hair03"},
                                            {E::Shoes, "default"},
                                            {E::Top, "Underware/TopUnder01"},
                                            {E::Pant, "Underware/BotUnder01"}};
    const std::map<E, std::string>& noted = battle->currentEquips;
    EXPECT_EQ(noted, starting)
        << "the starting outfit, and only the player's";
    StepSeconds(0.55f);
    EXPECT_EQ(player.outfit->currentHairSkin, "Hair/Hair03");
    EXPECT_EQ(opponent.outfit->currentHairSkin, "Hair/Hair03");
    EXPECT_EQ(player.outfit->currentClothesSkin, "Underware/TopUnder01");
    EXPECT_EQ(Plays(player.fxSwitchOutFit), 0);
    EXPECT_EQ(Plays(opponent.fxSwitchOutFit), 1) << "the opponent shows its starting outfit going on";

    player.actor->Equip("Top/Top02", E::Top, false);
    opponent.actor->Equip("Top/Top03", E::Top, false);
    // The opponent's Equip came second with "Top/Top03", so finding "Top/Top02" here shows that
    // its piece did not overwrite the note.
    EXPECT_EQ(battle->currentEquips[E::Top], "Top/Top02");
    EXPECT_EQ(Plays(player.fxSwitchOutFit), 0);
    EXPECT_EQ(Plays(opponent.fxSwitchOutFit), 2) << "the opponent's particles play even when not asked for";
    // At 0.45 s the old top is still on; the next 0.1 s passes the half-second delay.
    StepSeconds(0.45f);
    EXPECT_EQ(player.outfit->clothesSkin, "Underware/TopUnder01");
    StepSeconds(0.1f);
    EXPECT_EQ(player.outfit->currentClothesSkin, "Top/Top02");
    EXPECT_EQ(opponent.outfit->currentClothesSkin, "Top/Top03");

    // The last argument asks for the particles. With true the player's play during the call,
    // without any time stepped.
    player.actor->Equip("Skirt/Skirt02", E::Skirt, true);
    EXPECT_EQ(Plays(player.fxSwitchOutFit), 1);
}

// The picks are applied in list order, so the top, coming after the dress, empties the dress slot.
// Three pieces share one outfit sound. The first step lets the starting outfit go on, so that what
// is read later comes from the picks.
TEST_F(DollPKControllerTest, TheOpponentPutsOnItsPicksInOrderWithTheOutfitSound) {
    StepSeconds(0.55f);
    // The cast to a reference throws if the opponent's actor is of another type, which fails the
    // test at this point.
    dynamic_cast<DollPkOpponent&>(*opponent.actor)
        .AIEquip({{"Dress/Dress02", E::Dress}, {"Top/Top02", E::Top}, {"Hat/Hat04", E::Hat}});
    EXPECT_EQ(Played().Count(engine::AudioAction::PlayOneShot, "ClothsUp_sfx"), 1);
    StepSeconds(0.55f);
    EXPECT_EQ(opponent.outfit->currentClothesSkin, "Top/Top02") << "the top after the dress takes its place";
    EXPECT_EQ(opponent.outfit->currentDressSkin, "");
    EXPECT_EQ(opponent.outfit->currentHatSkin, "Hat/Hat04");
    EXPECT_EQ(battle->currentEquips.count(E::Hat), 0u);
}

// The outfit keeps two sets of fields: pantsSkin and its like hold what is worn now,
// currentPantsSkin and its like what is committed. TryOn changes the first set only, so the skirt
// empties pantsSkin while "Pant/Pant02" stays committed, and SetCurrentSkin restores the worn set
// from it.
TEST_F(DollPKControllerTest, ATryOnWalksInTheNewPieceAndTheRevertBringsTheCommittedOutfitBack) {
    StepSeconds(0.55f);
    player.actor->Equip("Pant/Pant02", E::Pant, false);
    StepSeconds(0.55f);
    player.actor->PlayAnimation(AnimationType::Idle, 0, true);
    player.actor->TryOn("Skirt/Skirt03", E::Skirt);
    EXPECT_EQ(player.outfit->skirtSkin, "Skirt/Skirt03");
    EXPECT_EQ(player.outfit->pantsSkin, "");
    EXPECT_EQ(player.outfit->currentPantsSkin, "Pant/Pant02");
    // The Equip above passed false, so this one play comes from TryOn.
    EXPECT_EQ(Plays(player.fxSwitchOutFit), 1);
    ASSERT_EQ(player.State().QueuedCount(0), 1u) << "a catwalk animation waits behind the idle";

    player.actor->SetCurrentSkin();
    EXPECT_EQ(player.outfit->pantsSkin, "Pant/Pant02");
    EXPECT_EQ(player.outfit->skirtSkin, "");
    // Long enough for the idle to finish its cycle and give way to the queued catwalk animation,
    // which the revert has not removed.
    StepSeconds(2.05f);
    EXPECT_TRUE(Holds(player.animator->catwalkAnims, player.Body())) << player.Body();
}

TEST_F(DollPKControllerTest, StopAllStopsBothDollsAndThePlayersPosingWalkEndsInIdle) {
    StartWalk();
    player.actor->StopAll();
    for (const StageDoll* doll : {&player, &opponent}) {
        EXPECT_FALSE(doll->movement->_isMoving);
        EXPECT_EQ(doll->Body(), "Gameplay/Idle");
    }
    opponent.actor->StopAll();
    EXPECT_EQ(player.Body(), "Gameplay/Idle") << "the opponent passes nothing back";

    engine::Transform& target = engine.CreateObject("Target").GetTransform();
    // The height of 3 is there to show what is not copied: the doll takes the target's x and z but
    // ends at y 0.
    target.SetPosition({0.5f, 3.0f, -20.0f});
    int arrived = 0;
    player.actor->OnPosing(target, [&arrived] { ++arrived; });
    EXPECT_TRUE(Holds(player.animator->catwalkAnims, player.Body()));
    // The walk ends between 1.45 s and 1.55 s, and the callback runs once, with the doll already
    // back in idle.
    StepSeconds(1.45f);
    EXPECT_EQ(arrived, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(player.Body(), "Gameplay/Idle");
    const engine::Vector3 at = player.actor->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, -20.0f);
}

// A pose loops, and Idle() waits for its cycle to end. An attack plays once and its hit is tied to
// an event inside the animation, so the damage and the sound come neither at the call nor at the
// end.
TEST_F(DollPKControllerTest, PosesLoopWithTheirEffectAndAnAttackLandsItsHitOnTheEventsFrame) {
    player.actor->SetPose("Main_Menu_Wait_Anim/pose_hi");
    EXPECT_EQ(player.Body(), "Main_Menu_Wait_Anim/pose_hi");
    EXPECT_TRUE(player.BodyLoops());
    EXPECT_EQ(Plays(player.fxPose), 1);
    player.actor->Idle();
    StepSeconds(2.55f);
    EXPECT_EQ(player.Body(), "Gameplay/Idle") << "idle after one cycle of the pose";

    player.actor->SetAttack("Attack/Punch_R");
    EXPECT_FALSE(player.BodyLoops());
    player.actor->AddAnimation(AnimationType::Dance, 0, true);
    StepSeconds(0.59f);
    EXPECT_EQ(battle->hits, 0);
    EXPECT_EQ(Played().Count(engine::AudioAction::PlayOneShot, "Punch_sfx"), 0);
    StepSeconds(0.04f);
    EXPECT_EQ(battle->hits, 1) << "the hit lands on the frame of the attack's event";
    EXPECT_EQ(Played().Count(engine::AudioAction::PlayOneShot, "Punch_sfx"), 1);
    // 0.59 + 0.04 + 1.0 s is 1.63 s, just past the attack's 1.6 s, so the queued dance has taken
    // over. The hit count stays at 1.
    StepSeconds(1.0f);
    EXPECT_TRUE(Holds(player.animator->danceAnims, player.Body())) << player.Body();
    EXPECT_EQ(battle->hits, 1);
    EXPECT_FLOAT_EQ(player.actor->GetDuration("Attack/Punch_R"), 1.6f);
    EXPECT_FLOAT_EQ(player.actor->GetDuration("Dance/Dance1"), 4.0f);
}

// Hit turns and shifts the skeleton's transform, with opposite signs for the two dolls: the
// player's ends at 90 degrees and x -10, the opponent's at -90 and x 10.
TEST_F(DollPKControllerTest, TheLoserTumblesToItsSideAndTheCryShowsThePlayersTears) {
    EXPECT_FALSE(player.tears->ActiveSelf()) << "hidden at creation";
    EXPECT_FALSE(opponent.tears->ActiveSelf());
    player.actor->Hit();
    opponent.actor->Hit();
    StepSeconds(1.05f);
    const engine::Transform& playerBody = player.skeleton->GetTransform();
    const engine::Transform& opponentBody = opponent.skeleton->GetTransform();
    EXPECT_NEAR(playerBody.EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(playerBody.LocalPosition().x, -10.0f, 1e-4f);
    EXPECT_NEAR(opponentBody.EulerAngles().z, -90.0f, 1e-3f);
    EXPECT_NEAR(opponentBody.LocalPosition().x, 10.0f, 1e-4f);

    opponent.actor->PlayAnimation(AnimationType::Cry, 0, true);
    EXPECT_EQ(opponent.Body(), "Gameplay/Cry");
    EXPECT_TRUE(player.tears->ActiveSelf()) << "the player's tears, whichever doll cries";
    EXPECT_FALSE(opponent.tears->ActiveSelf());
    // Hidden again so that the next check proves AddAnimation shows the tears too. No time is
    // stepped, so it happens in the call itself.
    player.tears->SetActive(false);
    player.actor->AddAnimation(AnimationType::Cry, 0, true);
    EXPECT_TRUE(player.tears->ActiveSelf());
}

TEST_F(DollPKControllerTest, TheNameTagsTheFadeAndTheVerdictSprite) {
    EXPECT_EQ(player.name->Text(), "You");
    EXPECT_EQ(opponent.name->Text(), "Rival");
    player.actor->Judge();
    EXPECT_FALSE(player.tag->ActiveSelf());
    EXPECT_TRUE(opponent.tag->ActiveSelf());

    opponent.actor->InActive();
    StepSeconds(0.35f);
    EXPECT_EQ(opponent.skeleton->GetSkeleton()->GetColor(), engine::Color::Clear());

    EffectSpritePool& pool = engine.CreateObject("VerdictPool").AddComponent<EffectSpritePool>();
    // The factory has to set the renderer pointer itself, since the verdict's sprite is read
    // through it. The pool is in place before the first PlayEffectText.
    pool.objectPrefab = [this](engine::Transform& parent) -> EffectSprite& {
        engine::GameObject& object = engine.CreateObject("Verdict", &parent);
        EffectSprite& effect = object.AddComponent<EffectSprite>();
        effect.renderer = &object.AddComponent<engine::SpriteRenderer>();
        return effect;
    };
    player.actor->PlayEffectText(Appropriateness::Casual);
    EffectSprite* verdict = engine.FindFirst<EffectSprite>();
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->renderer->Sprite(), "Nice");
    // The verdict is a child of the player's doll, so it moves along with it.
    EXPECT_EQ(verdict->Transform().Parent(), &player.actor->GetTransform());

    player.actor->PlayEffectText(Appropriateness::Inappropriate);
    EXPECT_EQ(engine::Log::Count(LogLevel::Error, "[DollPKController] No verdict for appropriateness"), 1);
}

TEST_F(DollPKControllerTest, AnActionRecordsItsDurationAndAnUnknownTypeIsRefused) {
    player.actor->PlayAnimation(AnimationType::Action, 0, false);
    EXPECT_TRUE(Holds(player.animator->actionAnims, player.Body()));
    EXPECT_FLOAT_EQ(player.actor->GetActionDuration(), 1.2f);

    // Gives a known state, so that a refused call which still changed the body or queued something
    // would be noticed.
    player.actor->PlayAnimation(AnimationType::Idle, 0, true);
    // The casts produce values outside the enumerators, one past the top for PlayAnimation and one
    // below zero for AddAnimation. Each logs one error, which makes the 2 expected below.
    player.actor->PlayAnimation(static_cast<AnimationType>(10), 0, true);
    player.actor->AddAnimation(static_cast<AnimationType>(-1), 0, true);
    EXPECT_EQ(player.Body(), "Gameplay/Idle");
    EXPECT_EQ(player.State().QueuedCount(0), 0u);
    EXPECT_EQ(engine::Log::Count(LogLevel::Error, "[DollAnimator] Argument out of range: type"), 2);
}

}  // namespace
