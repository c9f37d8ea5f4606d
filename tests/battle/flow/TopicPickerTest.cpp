/*
 * Opens topics through a TopicPicker wired to a real level and scoring object and to a fake popup
 * and opponent, then steps the clock. Opening a topic fills the popup and fixes the opponent's
 * pick from the list as the popup leaves it. AIEquip, called by the picker's own timer or earlier
 * by hand, marks the opponent as equipped, and one second later the pick is recorded and worn. The
 * topic being recorded is read from ConfigGame, which is shared state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/flow/TopicOptions.h"
#include "battle/flow/TopicPicker.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "foundation/app/AudioManager.h"
#include "tests/battle/flow/BattleContent.h"
#include "tests/battle/flow/BattleFakes.h"

using engine::Log;
using A = Appropriateness;

namespace {

class TopicPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattleContent::ResetRun();
        BattleContent::StartCatalogue(engine);
        // The level has to exist before BindPicker, which takes a pointer to it.
        level = &BattleContent::StartLevel(engine, &scoring, nullptr);
        picker->BindPicker(level, &popup, &scoring, &opponent);
        engine::GameObject& audio = engine.CreateObject("AudioManager");
        audio.AddComponent<SoundLibrary>(std::vector<SoundLibrary::SoundGroup>{{"Point_sfx", {{"Point_1"}}}});
        audio.AddComponent<AudioManager>();
        // Day 1 makes the opponent's pick Inappropriate without any chance, so tests can expect a
        // fixed result. A test that needs another rule sets its own day.
        PlayerPrefsData::SetPK_DayNo(1);
    }

    // The topic trigger's action: the current topic, then the picker.
    void OpenTopic(TopicType topic) {
        // ShowPopupPicker gets the topic as an argument, but the later recording reads
        // ConfigGame::topicType, so the two must be set together.
        ConfigGame::topicType = topic;
        picker->ShowPopupPicker(topic);
    }

    engine::Engine engine;
    GameLevelManager* level = nullptr;
    GamePlayScoring scoring;
    FakePopupPicker popup;
    FakeOpponentDoll opponent;
    engine::AudioLog& Played() { return engine::AudioMixer::For(engine).Log(); }
    // Declared last and so destroyed first, while the popup, scoring, opponent and engine it works
    // with still exist. Being a unique_ptr, it can also be removed in the middle of a test.
    std::unique_ptr<TopicPicker> picker = std::make_unique<TopicPicker>();
};

TEST_F(TopicPickerTest, OpeningATopicShowsItsOptionsAndTheOpponentDressesAfterThePickersLead) {
    OpenTopic(TopicType::Top);
    ASSERT_NE(Played().Last(engine::AudioAction::PlayOneShot), nullptr);
    EXPECT_EQ(Played().Last(engine::AudioAction::PlayOneShot)->clip, "Point_1");
    ASSERT_EQ(popup.setups.size(), 1u);
    EXPECT_EQ(popup.setups[0], TopicOptions::LoadTopicItemsInfo(*level, TopicType::Top));
    EXPECT_EQ(popup.shows, std::vector<bool>{false});
    ASSERT_TRUE(picker->PickerInfoOfOpponent());
    EXPECT_EQ(picker->PickerInfoOfOpponent()->appropriateness, A::Inappropriate);

    // 1.9 s: the opponent acts; 1 s later it records and dresses.
    engine.StepSeconds(1.85f, 0.05f);
    EXPECT_FALSE(picker->IsEquiped());
    engine.StepSeconds(0.1f, 0.05f);
    EXPECT_TRUE(picker->IsEquiped());
    engine.StepSeconds(0.9f, 0.05f);
    EXPECT_TRUE(opponent.equips.empty());
    engine.StepSeconds(0.1f, 0.05f);
    ASSERT_EQ(opponent.equips.size(), 1u);
    EXPECT_EQ(opponent.equips[0], (std::vector<SuitSet>{SuitSet("Top/Coffee1Top", EquipmentType::Top)}));
    EXPECT_EQ(scoring.OpponentScoreTopic(), (std::vector<ScoreTopic>{ScoreTopic(TopicType::Top, A::Inappropriate)}));
}

TEST_F(TopicPickerTest, AnApplyBeforeTheLeadDressesTheOpponentOneSecondLaterAndTheTimerDoesNothing) {
    OpenTopic(TopicType::Hair);
    engine.StepSeconds(0.5f, 0.05f);
    // Acts at 0.5 s, ahead of the 1.9 s timer, so the opponent dresses at 1.5 s. The last 3 s run
    // past the time at which the timer would have dressed it again; one outfit and one record show
    // that the second trigger is ignored.
    picker->AIEquip();
    engine.StepSeconds(0.95f, 0.05f);
    EXPECT_TRUE(opponent.equips.empty());
    engine.StepSeconds(0.1f, 0.05f);
    ASSERT_EQ(opponent.equips.size(), 1u);
    EXPECT_EQ(opponent.equips[0].size(), 2u);
    engine.StepSeconds(3.0f, 0.05f);
    EXPECT_EQ(opponent.equips.size(), 1u);
    EXPECT_EQ(scoring.OpponentScoreTopic().size(), 1u);
}

// On day 8 the opponent takes the first option that is not Formal, so the order decides. Reversing
// the Shoe list puts Inappropriate in front, and it is picked; with the first two Top options
// swapped, the pick is Casual.
TEST_F(TopicPickerTest, TheOpponentPicksFromTheListAsThePickerLeftIt) {
    PlayerPrefsData::SetPK_DayNo(8);
    popup.reorder = [](std::vector<PickerInfo>& infos) { std::reverse(infos.begin(), infos.end()); };
    OpenTopic(TopicType::Shoe);
    EXPECT_EQ(popup.setups[0].front().appropriateness, A::Inappropriate);
    EXPECT_EQ(picker->PickerInfoOfOpponent()->appropriateness, A::Inappropriate);

    popup.reorder = [](std::vector<PickerInfo>& infos) { std::swap(infos[0], infos[1]); };
    OpenTopic(TopicType::Top);
    EXPECT_EQ(picker->PickerInfoOfOpponent()->appropriateness, A::Casual);
}

// The current topic changes during the second between acting and dressing. The option chosen for
// Top is then recorded under Bottom, because the topic is read when the opponent dresses and not
// when the picker opens.
TEST_F(TopicPickerTest, TheOpponentRecordsTheTopicCurrentWhenItDresses) {
    OpenTopic(TopicType::Top);
    picker->AIEquip();
    ConfigGame::topicType = TopicType::Bottom;
    engine.StepSeconds(1.1f, 0.05f);
    EXPECT_EQ(scoring.OpponentScoreTopic(), (std::vector<ScoreTopic>{ScoreTopic(TopicType::Bottom, A::Inappropriate)}));
}

// The timer still runs and sets the equipped flag, so anything waiting for the opponent can go on,
// but there is no pick to wear or to score.
TEST_F(TopicPickerTest, ATopicWithoutOptionsGivesTheOpponentNothingToDoAndNoCrash) {
    OpenTopic(TopicType::Hat);
    EXPECT_FALSE(picker->PickerInfoOfOpponent());
    engine.StepSeconds(3.5f, 0.05f);
    EXPECT_TRUE(picker->IsEquiped());
    EXPECT_TRUE(opponent.equips.empty());
    EXPECT_TRUE(scoring.OpponentScoreTopic().empty());
}

TEST_F(TopicPickerTest, TimersDueAfterTheBattleHasGoneDoNothing) {
    OpenTopic(TopicType::Top);
    // Both delays are still ahead at this point. The engine keeps running without the picker, and
    // its timers must not reach the opponent or the scoring.
    picker.reset();
    engine.StepSeconds(4.0f, 0.05f);
    EXPECT_TRUE(opponent.equips.empty());
    EXPECT_TRUE(scoring.OpponentScoreTopic().empty());
}

TEST_F(TopicPickerTest, TheOpponentStandsStillWhileTimeIsStopped) {
    OpenTopic(TopicType::Top);
    engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(5.0f, 0.05f);
    EXPECT_FALSE(picker->IsEquiped());
    engine::Time::SetTimeScale(1.0f);
    // None of the 5 s spent at scale 0 counted, so the full 2.9 s are still needed, and 3 s cover
    // them.
    engine.StepSeconds(3.0f, 0.05f);
    EXPECT_EQ(opponent.equips.size(), 1u);
}

}  // namespace
