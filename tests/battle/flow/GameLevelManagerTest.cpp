/*
 * Checks how a level picks its theme, orders the three themes of the combination and takes from
 * them the suits offered in the battle. The place in the combination gives the role: first formal,
 * second casual, third inappropriate. The inputs are the static ConfigGame fields and the tutorial
 * flag in PlayerPrefsData, which have to be set before StartLevel. The results are read from the
 * level, from TopicOptions, from the shared scoring and panel objects and from the captured log.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/flow/GameLevelManager.h"
#include "battle/flow/TopicOptions.h"
#include "tests/battle/flow/BattleContent.h"
#include "tests/battle/flow/BattleFakes.h"

using engine::Log;
using engine::LogLevel;
using T = ThemeItemType;
using A = Appropriateness;

namespace {

class GameLevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattleContent::ResetRun();
        BattleContent::StartCatalogue(*engine);
    }

    GameLevelManager& StartLevel() { return BattleContent::StartLevel(*engine, &scoring, &panel); }

    // A later run of the game over the same store, with its own catalogue.
    void Restart(ContentSet content = BattleContent::Content()) {
        // The old engine goes before the new one is built; a plain assignment would have both
        // alive for a moment.
        engine.reset();
        DataManager::ResetInstance();
        ConfigGame::Reset();
        engine = std::make_unique<engine::Engine>();
        BattleContent::StartCatalogue(*engine, std::move(content));
        // Cleared last, so that later counts cover what the level logs and not the catalogue's
        // start.
        Log::ClearCaptured();
    }

    // Held by pointer so that Restart can replace it. The scoring and the panel below are not
    // replaced, so their state carries over from one run to the next.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    GamePlayScoring scoring;
    FakeLiveStream panel;
};

// The theme fields from newTheme to themeItemType are written to ConfigGame before the level
// starts; chosen and combination are what must come out.
struct ThemeCase {
    const char* name;
    bool tutorialFinished;
    T newTheme;
    T prevTheme;
    T themeItemType;
    T chosen;
    std::array<T, 3> combination;
};

// The chosen theme changes places with the first one and the third stays put. With Coffee chosen,
// Street, Party, Coffee becomes Coffee, Party, Street, not Coffee, Street, Party.
TEST_F(GameLevelManagerTest, TheBattlesThemeLeadsTheCombination) {
    // The one combination is Street, Party, Coffee.
    const ThemeCase cases[] = {
        {"first theme", true, T::None, T::None, T::None, T::Street, {T::Street, T::Party, T::Coffee}},
        {"first was the last battle's", true, T::None, T::Street, T::None, T::Party, {T::Party, T::Street, T::Coffee}},
        {"new theme", true, T::Coffee, T::None, T::None, T::Coffee, {T::Coffee, T::Party, T::Street}},
        {"new theme over the last battle's", true, T::Coffee, T::Coffee, T::None, T::Coffee,
         {T::Coffee, T::Party, T::Street}},
        {"tutorial: a set theme steers away", false, T::None, T::None, T::Street, T::Party,
         {T::Party, T::Street, T::Coffee}},
        {"tutorial: the last battle's theme is not read", false, T::None, T::Street, T::Party, T::Street,
         {T::Street, T::Party, T::Coffee}},
    };
    for (const ThemeCase& c : cases) {
        // Each case starts from reset ConfigGame fields; otherwise the theme left by the previous
        // case would steer this one.
        Restart();
        PlayerPrefsData::SetTutorialBattleFinished(c.tutorialFinished);
        ConfigGame::newTheme = c.newTheme;
        ConfigGame::prevTheme = c.prevTheme;
        ConfigGame::themeItemType = c.themeItemType;
        const GameLevelManager& level = StartLevel();
        EXPECT_EQ(ConfigGame::themeItemType, c.chosen) << c.name;
        // The chosen theme is stored as the last battle's, so that the next battle can avoid it.
        EXPECT_EQ(ConfigGame::prevTheme, c.chosen) << c.name;
        // A new theme is used up by one level start.
        EXPECT_EQ(ConfigGame::newTheme, T::None) << c.name;
        EXPECT_EQ(level.Combination(), c.combination) << c.name;
        EXPECT_EQ(Log::Count(LogLevel::Error, ""), 0) << c.name;
    }
}

TEST_F(GameLevelManagerTest, TheFormalOptionsComeFromTheBattlesTheme) {
    PlayerPrefsData::SetTutorialBattleFinished(true);
    // Street led the last battle, so Party leads this one: Party gives the formal pieces, Street
    // the casual ones and Coffee the inappropriate ones.
    ConfigGame::prevTheme = T::Street;
    const GameLevelManager& level = StartLevel();
    EXPECT_EQ(ConfigGame::themeItemType, T::Party);
    EXPECT_EQ(level.TopFormal.armor, "Top/Party1Top");
    EXPECT_EQ(level.TopCasual.armor, "Top/Street1Top");
    EXPECT_EQ(level.TopInappropriate.armor, "Top/Coffee1Top");
    EXPECT_EQ(level.HairFormal.hatArmor, "Hat/Party1Hat");
    EXPECT_EQ(level.ShoeCasual.armor, "Shoes/Street1Shoe");
}

// The count belongs to the theme and not to the role. Street is used four times here, by the
// start, a recruit, the reload and another recruit, which gives suits 1, 2, 3 and then 1 again.
TEST_F(GameLevelManagerTest, EachUseOfAThemeTakesItsNextSuitUntilTheAppRestarts) {
    GameLevelManager& level = StartLevel();
    EXPECT_EQ(level.TopFormal.armor, "Top/Street1Top");
    level.RecruitSkinsLevel();
    EXPECT_EQ(level.TopFormal.armor, "Top/Street2Top");
    EXPECT_EQ(level.TopCasual.armor, "Top/Party2Top");
    // Street now takes the casual role and still moves on.
    PlayerPrefsData::SetTutorialBattleFinished(true);
    level.ReLoadLevelTheme();
    EXPECT_EQ(level.Combination()[1], T::Street);
    EXPECT_EQ(level.TopCasual.armor, "Top/Street3Top");
    // This is Party's third use, after Party1 and Party2, and its list has wrapped round to the
    // first suit.
    EXPECT_EQ(level.TopFormal.armor, "Top/Party1Top");
    // The single text load is the total for the start, one recruit and the reload.
    EXPECT_EQ(panel.textLoads, 1);
    level.RecruitSkinsLevel();
    EXPECT_EQ(level.TopCasual.armor, "Top/Street1Top");
    // The count itself does not wrap: it is 4 after four uses, while the suit taken was the first
    // again.
    EXPECT_EQ(level.GetIdSuit(T::Street), 4);

    // The count is not kept in the saved data, so a restart over the same store begins at the
    // first suit.
    Restart();
    EXPECT_EQ(StartLevel().TopFormal.armor, "Top/Street1Top");
}

// Coffee's first suit has no bottom. Coffee is tried in the third place and then, as the new
// theme, in the first, to show that the replacement does not depend on the role.
TEST_F(GameLevelManagerTest, ASuitWithoutABottomOffersTheUnderwearInAnyRole) {
    const GameLevelManager& third = StartLevel();
    EXPECT_EQ(third.BotInappropriate.armor, "Underware/BotUnder01");
    EXPECT_EQ(third.BotFormal.armor, "Pant/Street1Bot");

    // The checks on the third place must be finished by now, because this destroys the engine that
    // level was started in.
    Restart();
    ConfigGame::newTheme = T::Coffee;
    PlayerPrefsData::SetTutorialBattleFinished(true);
    const GameLevelManager& first = StartLevel();
    EXPECT_EQ(first.BotFormal.armor, "Underware/BotUnder01");
    const auto bottoms = TopicOptions::LoadTopicItemsInfo(first, TopicType::Bottom);
    // The underwear is offered in the trousers slot, so it is equipped like any other bottom.
    EXPECT_EQ(bottoms[0].suits, (std::vector<SuitSet>{SuitSet("Underware/BotUnder01", EquipmentType::Pant)}));
}

TEST_F(GameLevelManagerTest, TheSpecialItemOfTheFormalSuitDecidesSpecialMode) {
    GameLevelManager& level = StartLevel();
    EXPECT_TRUE(scoring.isSpecialMode);
    EXPECT_EQ(level.SpecialFormal.armor, "Bag/Street1Bag");
    EXPECT_TRUE(Log::Contains("[GameLevelManager] Special MODE: True"));
    const auto accessory = TopicOptions::LoadTopicItemsInfo(level, TopicType::Accessory);
    ASSERT_EQ(accessory.size(), 1u);
    // Accessories differ from the other topics: there is one formal option and no casual or
    // inappropriate one to choose against it.
    EXPECT_EQ(accessory[0], PickerInfo(A::Formal, {SuitSet("Bag/Street1Bag", EquipmentType::Bag)}, "Street1BagPreview",
                                       TopicType::Accessory));

    // Moves the formal role on from Street's first suit, which has a bag, to the second, which has
    // no special item. The mode is written again at each recruit, so it can also be switched off.
    level.RecruitSkinsLevel();
    EXPECT_FALSE(scoring.isSpecialMode);
    EXPECT_EQ(level.SpecialFormal.armor, "default");
    EXPECT_TRUE(Log::Contains("[GameLevelManager] Special MODE: False"));
    EXPECT_TRUE(TopicOptions::LoadTopicItemsInfo(level, TopicType::Accessory).empty());
}

TEST_F(GameLevelManagerTest, EachTopicOffersItsOptionsInItsOwnSlot) {
    const GameLevelManager& level = StartLevel();
    struct SlotCase {
        TopicType topic;
        EquipmentType slot;
        const char* piece;
    };
    for (const SlotCase& c : {SlotCase{TopicType::Top, EquipmentType::Top, "Top"},
                              SlotCase{TopicType::Bottom, EquipmentType::Pant, "Bot"},
                              SlotCase{TopicType::Shoe, EquipmentType::Shoes, "Shoe"}}) {
        const auto options = TopicOptions::LoadTopicItemsInfo(level, c.topic);
        ASSERT_EQ(options.size(), 3u);
        const std::array<A, 3> order{A::Formal, A::Casual, A::Inappropriate};
        for (std::size_t i = 0; i < 3; ++i) {
            // The order of the options is fixed as formal, casual, inappropriate; the checks by
            // index below depend on it.
            EXPECT_EQ(options[i].appropriateness, order[i]);
            EXPECT_EQ(options[i].topicType, c.topic);
            ASSERT_EQ(options[i].suits.size(), 1u);
            EXPECT_EQ(options[i].suits[0].equipmentType, c.slot);
        }
        // The casual option is Party's first suit, so the top's preview, for example, is
        // Party1TopPreview.
        EXPECT_EQ(options[1].sprite, std::string("Party1") + c.piece + "Preview");
    }
    const auto hairs = TopicOptions::LoadTopicItemsInfo(level, TopicType::Hair);
    ASSERT_EQ(hairs.size(), 3u);
    // A hair option carries two pieces, the hair and its hat, each with its own slot.
    EXPECT_EQ(hairs[2].suits, (std::vector<SuitSet>{SuitSet("Hair/Coffee1Hair", EquipmentType::Hair),
                                                    SuitSet("Hat/Coffee1Hat", EquipmentType::Hat)}));
    // Topics without options give an empty list, which callers have to expect.
    for (TopicType none : {TopicType::Hat, TopicType::None, TopicType::UnderWare}) {
        EXPECT_TRUE(TopicOptions::LoadTopicItemsInfo(level, none).empty());
    }
}

TEST_F(GameLevelManagerTest, ANewThemeThatNoCombinationHoldsStillLeads) {
    ConfigGame::newTheme = T::Sleep;
    PlayerPrefsData::SetTutorialBattleFinished(true);
    const GameLevelManager& level = StartLevel();
    EXPECT_EQ(ConfigGame::themeItemType, T::Sleep);
    // Sleep takes over Street's first place, and Party and Coffee keep theirs. As Sleep was not in
    // the combination, there is nothing to swap and Street drops out.
    EXPECT_EQ(level.Combination(), (std::array<T, 3>{T::Sleep, T::Party, T::Coffee}));
    EXPECT_EQ(Log::Count(LogLevel::Error, "Can't find theme combination with new theme Sleep"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning, "The combination lacks the theme Sleep"), 1);
    // Sleep has no suits: pieces stay empty, the bottom is the underwear.
    EXPECT_EQ(Log::Count(LogLevel::Error, "No suit list for theme Sleep"), 1);
    EXPECT_EQ(level.TopFormal.armor, "");
    EXPECT_EQ(level.BotFormal.armor, "Underware/BotUnder01");
    EXPECT_FALSE(scoring.isSpecialMode);
}

// Two themes have to fill three roles, so the list starts again from its beginning: Street, Party,
// Street.
TEST_F(GameLevelManagerTest, WithNoMatchingCombinationTheDefaultThemesAreRepeatedToThree) {
    ContentSet content = BattleContent::Content();
    content.defaultThemes = {T::Street, T::Party};
    content.combinationData.combination = {ThemeItem{{T::Street, T::Party, T::Wedding}}};
    Restart(content);
    const GameLevelManager& level = StartLevel();
    EXPECT_EQ(Log::Count(LogLevel::Error, "Can't find theme combination"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, "The theme combination holds 2 themes"), 1);
    EXPECT_EQ(level.Combination(), (std::array<T, 3>{T::Street, T::Party, T::Street}));
    EXPECT_EQ(level.TopFormal.armor, "Top/Street1Top");
    // Street is used twice within one recruit, so the third role gets its second suit and not a
    // copy of the formal one.
    EXPECT_EQ(level.TopInappropriate.armor, "Top/Street2Top");
}

TEST_F(GameLevelManagerTest, AnEmptyCatalogueLeavesABattleWithoutThemesButNoCrash) {
    Restart(ContentSet{});
    const GameLevelManager& level = StartLevel();
    EXPECT_EQ(level.Combination(), (std::array<T, 3>{T::None, T::None, T::None}));
    EXPECT_EQ(Log::Count(LogLevel::Error, "The theme combination holds 0 themes"), 1);
    // One error per role, since the three roles are looked up separately even when they share a
    // theme.
    EXPECT_EQ(Log::Count(LogLevel::Error, "No suit list for theme None"), 3);
    // Still three options, so code that expects one for each appropriateness keeps working with
    // empty pieces.
    EXPECT_EQ(TopicOptions::LoadTopicItemsInfo(level, TopicType::Top).size(), 3u);
    EXPECT_FALSE(scoring.isSpecialMode);
}

TEST_F(GameLevelManagerTest, AnEmptySuitListIsAnErrorAndAnEmptyOption) {
    ContentSet content = BattleContent::Content();
    // The list for Party exists but holds nothing, which is reported differently from a theme with
    // no list at all. The other roles are not affected.
    content.suits[1].listSuitData.clear();
    Restart(content);
    const GameLevelManager& level = StartLevel();
    EXPECT_EQ(Log::Count(LogLevel::Error, "No suit for theme Party"), 1);
    EXPECT_EQ(level.TopCasual.armor, "");
    EXPECT_EQ(level.BotCasual.armor, "Underware/BotUnder01");
    EXPECT_EQ(level.TopFormal.armor, "Top/Street1Top");
}

}  // namespace
