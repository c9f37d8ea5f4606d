/*
 * Exercises the content catalogue on a fixture content set: what its first frame writes to the
 * store, and how its rank, city, theme and wardrobe queries answer, fallbacks included. SetUp
 * loads the set, Start builds a catalogue from it and steps one frame, and the test then queries
 * the result. Much of the state lies outside the catalogue, in PlayerPrefs, DataManager and
 * ConfigGame, so setting a stored value after Start changes later answers. Captured log lines are
 * a second output, and tests clear them before counting when earlier lines could interfere.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "foundation/app/AudioManager.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/core/EffectClickPool.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"
#include "foundation/ui/LoadingScreen.h"
#include "tests/foundation/ui/UiFakes.h"

using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;
using T = ThemeItemType;

namespace {

const std::filesystem::path kSource = VESTIQUE_SOURCE_DIR;

// The stored form is slot and item joined by a colon, with semicolons between the pairs. It is
// compared as a whole string, so the order of the slots matters as well as their items.
constexpr const char* kFirstRunOutfit =
    "Hair:Hair/Hair04;Top:default;Pant:Underware/BotUnder01;Bag:default;Hat:default;Glass:default;"
    "Shoes:default;Socks:default;Dress:default;Necklace:default;Skirt:default";

class AssetsManagerTest : public ::testing::Test {
protected:
    // The fixed seed makes the random draws repeatable. The data root has to be set before
    // LoadSet, which reads the content from below it.
    void SetUp() override {
        engine::Random::Seed(7);
        engine::Resources::SetDataRoot(kSource / "tests/fixtures/content");
        fixture = ContentLoader::LoadSet("Content/AssetsManager");
    }

    // A catalogue as the boot scene makes it, started by its first frame.
    AssetsManager& Start(const ContentSet& content) {
        AssetsManager& made = engine->CreateObject("AssetsManager").AddComponent<AssetsManager>(content);
        // The catalogue does its start-up work in this frame; without the step the store would not
        // be seeded yet.
        engine->StepFrames(1);
        return made;
    }
    AssetsManager& Start() { return Start(fixture); }

    // A later run of the game over the same store.
    void Restart() {
        // The old engine goes first, so its components are destroyed before the DataManager they
        // may use is reset, and two engines never exist at once. PlayerPrefs is left alone, which
        // is what makes this a later run and not a first one.
        engine.reset();
        DataManager::ResetInstance();
        engine = std::make_unique<engine::Engine>();
    }

    // Takes the content by value, so the fixture keeps its own combinations.
    static ContentSet WithCombinations(ContentSet content, std::vector<std::vector<T>> sets) {
        content.combinationData.combination.clear();
        for (auto& set : sets) content.combinationData.combination.push_back(ThemeItem{std::move(set)});
        return content;
    }

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    ContentSet fixture;
};

TEST_F(AssetsManagerTest, TheFirstRunSeedsTheOutfitProgressAndRecords) {
    // Day 0 must become day 1 during the first start, as checked below.
    PlayerPrefsData::SetPK_DayNo(0);
    AssetsManager& assets = Start();

    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsData::CurrentEquipsKey), kFirstRunOutfit);
    EXPECT_EQ(assets.currentHair, "Hair/Hair04");
    EXPECT_TRUE(DataManager::Instance().IsSkinUnlocked(EquipmentType::Hair, 4));
    EXPECT_EQ(PlayerPrefsData::UnlockedSeries(), std::vector<int>{0});
    EXPECT_EQ(PlayerPrefsData::TryOnSeries(), std::vector<int>{-1});
    EXPECT_EQ(PlayerPrefsData::UnlockedTheme(), (std::vector<T>{T::Street, T::Party, T::Coffee}));
    EXPECT_EQ(PlayerPrefsData::UnlockedCities(), std::vector<CityType>{CityType::USA});
    EXPECT_EQ(PlayerPrefsData::CurrentCity(), CityType::USA);
    EXPECT_EQ(PlayerPrefsData::PK_DayNo(), 1);
    // An exact text comparison, so renaming, reordering or adding a field in the stored record
    // fails here.
    EXPECT_EQ(PlayerPrefs::GetString("UserData"),
              R"({"CurrentLevel":0,"UnlockedLevel":0,"PlayerName":"You","IsAcceptGDPR":false})");
    EXPECT_EQ(PlayerPrefs::GetString("SaveGameData"), "{}");

    EXPECT_EQ(assets.underWareBot, "Underware/BotUnder01");
    EXPECT_EQ(assets.underWareTop, "Underware/TopUnder01");
    EXPECT_EQ(assets.hairSkins.size(), 4u);
    // The free and VIP lists together must have as many entries as the source, so no series is
    // lost in the split.
    EXPECT_EQ(assets.seriesDataFree.size() + assets.seriesDataVip.size(), fixture.seriesData.size());
    for (const auto& series : assets.seriesDataVip) EXPECT_TRUE(series.isVip);
}

TEST_F(AssetsManagerTest, ALaterStartKeepsTheStoredStateAndOnlyFillsMissingSlots) {
    Start();
    DataManager::Instance().EquipSkin(EquipmentType::Dress, "Dress/Dress01");
    DataManager::Instance().UnlockNewCity(CityType::Paris);
    PlayerPrefsData::SetUnlockedSeries({0, 3});
    auto equips = PlayerPrefsData::CurrentEquips();
    // Takes the slot out of the stored outfit completely, which is different from a slot whose
    // item is empty. The worn string is read after this, so it holds no Bag.
    equips.Remove(EquipmentType::Bag);
    PlayerPrefsData::SetCurrentEquips(equips);
    const std::string worn = PlayerPrefs::GetString(PlayerPrefsData::CurrentEquipsKey);

    Restart();
    AssetsManager& assets = Start();
    // The missing slot is added at the end and the rest of the string is untouched.
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsData::CurrentEquipsKey), worn + ";Bag:default");
    // Putting on the dress left the top empty. An empty slot is not a missing one, so the start
    // must not fill it with the default.
    EXPECT_EQ(DataManager::Instance().GetSkin(EquipmentType::Top), "");
    // Unlocking Paris also made it the current city, and a later start must not set it back to
    // USA.
    EXPECT_EQ(PlayerPrefsData::CurrentCity(), CityType::Paris);
    EXPECT_EQ(PlayerPrefsData::UnlockedSeries(), (std::vector<int>{0, 3}));
    EXPECT_EQ(PlayerPrefsData::TryOnSeries(), std::vector<int>{-1});
    EXPECT_EQ(assets.currentHair, "Hair/Hair04");
}

TEST_F(AssetsManagerTest, AStoredRecordThatCannotBeReadDoesNotStopStartUp) {
    // The JSON is cut off in the middle of a value, so parsing fails. The sound setting then falls
    // back to on, while the user record and the coins stored beside it are still read.
    PlayerPrefs::SetString("SettingData", "{\"Sound\":tru");
    PlayerPrefs::SetString("UserData", R"({"PlayerName":"Mia"})");
    ResourcesManager::SetCoin(740);
    Start();
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Stored SettingData is not a JSON record"), 1);
    EXPECT_TRUE(DataManager::Instance().SettingData.Sound());
    EXPECT_EQ(DataManager::Instance().UserData.PlayerName(), "Mia");
    EXPECT_EQ(ResourcesManager::Coin(), 740);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsData::CurrentEquipsKey), kFirstRunOutfit);
}

TEST_F(AssetsManagerTest, SetDefaultPutsTheFirstRunOutfitBack) {
    AssetsManager& assets = Start();
    DataManager::Instance().EquipSkin(EquipmentType::Hair, "Hair/Hair01");
    DataManager::Instance().EquipSkin(EquipmentType::Dress, "Dress/Dress01");
    EXPECT_EQ(assets.currentHair, "Hair/Hair01");
    // One call must undo both changes: the hair goes back to Hair04 and the dress slot to default,
    // and currentHair follows the store.
    assets.SetDefault();
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsData::CurrentEquipsKey), kFirstRunOutfit);
    EXPECT_EQ(assets.currentHair, "Hair/Hair04");
}

TEST_F(AssetsManagerTest, ContentShortOfWhatTheGameNeedsIsReportedAndStillStarts) {
    ContentSet content = fixture;
    // The fixture has four hair items, so removing this one leaves three, one short of the
    // minimum. It is also the first-run hair, which is why the hair slot ends up as default.
    std::erase_if(content.dollSkins.dollSkins, [](const DollSkin& s) { return s.armor == "Hair/Hair04"; });
    std::erase_if(content.citiesData.cities, [](const CityData& c) { return c.cityType == CityType::USA; });
    // With Street as the single default theme, no combination in the set consists of default
    // themes alone, which the validator reports.
    content.defaultThemes = {T::Street};
    Start(content);
    EXPECT_TRUE(Log::Contains("[ContentValidator] Fewer than four hair items"));
    EXPECT_TRUE(Log::Contains("[ContentValidator] No city data for USA"));
    EXPECT_TRUE(Log::Contains("[ContentValidator] No theme combination made only of the default themes"));
    EXPECT_EQ(Log::Count(LogLevel::Error, "[AssetsManager] Fewer than four hair items"), 1);
    EXPECT_EQ(DataManager::Instance().GetSkin(EquipmentType::Hair), "default");
}

TEST_F(AssetsManagerTest, RankStepsWrapThroughTheLadder) {
    AssetsManager& assets = Start();
    PlayerPrefsData::SetCurrentRank(RankType::Queen);
    // Clears the lines written during start-up, so the message checked below comes from these
    // calls.
    Log::ClearCaptured();
    ASSERT_NE(assets.GetNextRank(), nullptr);
    EXPECT_EQ(assets.GetNextRank()->rankType, RankType::LastRank);
    EXPECT_TRUE(Log::Contains("[AssetsManager] Next rank: LastRank"));
    EXPECT_EQ(assets.GetCurrentRank()->rankType, RankType::Queen);
    // The ladder is a ring: the step after LastRank is Beginner, and the step before Beginner is
    // LastRank.
    EXPECT_EQ(assets.GetNextRank(RankType::LastRank)->rankType, RankType::Beginner);
    EXPECT_EQ(assets.GetPrevRank(RankType::Beginner)->rankType, RankType::LastRank);
    EXPECT_EQ(assets.GetPrevRank(RankType::Trainee)->rankType, RankType::Beginner);
    // The last rank is Queen, not the LastRank entry that follows it in the ladder.
    EXPECT_EQ(assets.GetLastRank()->rankType, RankType::Queen);

    const auto after = assets.GetRanksAfterCurrent();
    ASSERT_EQ(after.size(), 8u);
    // The list runs from the top down, with Queen first and Trainee last, eight entries in all.
    EXPECT_EQ(after.front().rankType, RankType::Queen);
    EXPECT_EQ(after.back().rankType, RankType::Trainee);

    PlayerPrefsData::SetCurrentRank(RankType::Trainee);
    ASSERT_NE(assets.GetThemeData(), nullptr);
    EXPECT_EQ(assets.GetThemeData()->theme, T::Sleep);
}

TEST_F(AssetsManagerTest, RankQueriesOnAShortOrEmptyLadder) {
    ContentSet content = fixture;
    // Keeps the first three ranks. Idol is not among them, so the current rank falls back to
    // Beginner instead of null.
    content.ranksData.ranksData.resize(3);
    AssetsManager& assets = Start(content);
    PlayerPrefsData::SetCurrentRank(RankType::Idol);
    EXPECT_EQ(assets.GetCurrentRank()->rankType, RankType::Beginner);
    EXPECT_EQ(assets.GetLastRank()->rankType, RankType::Beginner);

    // Empties the ladder of the running catalogue, so the queries meet a state that start-up did
    // not see.
    assets.ranksData.ranksData.clear();
    Log::ClearCaptured();
    EXPECT_EQ(assets.GetCurrentRank(), nullptr);
    EXPECT_EQ(assets.GetNextRank(), nullptr);
    EXPECT_EQ(assets.GetPrevRank(RankType::Star), nullptr);
    EXPECT_EQ(assets.GetThemeData(), nullptr);
    EXPECT_TRUE(assets.GetRanksAfterCurrent().empty());
    // Five queries were made on the empty ladder and five errors are expected, so a query that
    // reports twice, or one that stays silent, breaks the count.
    EXPECT_EQ(Log::Count(LogLevel::Error, "[AssetsManager] Ranks data is empty"), 5);
    EXPECT_FALSE(Log::Contains("Next rank: "));
}

TEST_F(AssetsManagerTest, CityQueries) {
    AssetsManager& assets = Start();
    ASSERT_NE(assets.CurrentCityData(), nullptr);
    EXPECT_EQ(assets.CurrentCityData()->cityType, CityType::USA);
    ASSERT_NE(assets.NextCityData(), nullptr);
    EXPECT_EQ(assets.NextCityData()->cityType, CityType::Paris);

    DataManager::Instance().UnlockNewCity(CityType::Paris);
    // Unlocking a city moves the answer one on: USA leads to Paris and Paris to Netherlands. After
    // Netherlands there is no next city, so the result is null with an error.
    EXPECT_EQ(assets.NextCityData()->cityType, CityType::Netherlands);
    DataManager::Instance().UnlockNewCity(CityType::Netherlands);
    Log::ClearCaptured();
    EXPECT_EQ(assets.NextCityData(), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error, "[AssetsManager] Can't find next city data"), 1);

    // The fixture has no data for Japan, so the lookup must give null and not some other city.
    PlayerPrefsData::SetCurrentCity(CityType::Japan);
    EXPECT_EQ(assets.CurrentCityData(), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error, "[AssetsManager] Can't find city data"), 1);

    assets.citiesData.cities.clear();
    EXPECT_EQ(assets.NextCityData(), nullptr);
    // The log was not cleared after the first failure, so the count of two is that one plus the
    // one from the empty list.
    EXPECT_EQ(Log::Count(LogLevel::Error, "[AssetsManager] Can't find next city data"), 2);
}

TEST_F(AssetsManagerTest, ABattleGetsThreeUnlockedThemesOfOneCombination) {
    AssetsManager& assets = Start();
    std::set<std::vector<T>> seen;
    // Forty draws under a fixed seed, collected in a set. The two results hold the same three
    // themes in different orders, so the order of a combination must survive the draw.
    for (int i = 0; i < 40; ++i) seen.insert(assets.GetCurrentTheme());
    EXPECT_EQ(seen, (std::set<std::vector<T>>{{T::Street, T::Party, T::Coffee}, {T::Party, T::Coffee, T::Street}}));
    EXPECT_EQ(assets._matchedList.size(), 2u);

    // With Sleep unlocked more combinations qualify, and the number of distinct results rises from
    // two to five.
    DataManager::Instance().UnlockNewThemeData(T::Sleep);
    seen.clear();
    for (int i = 0; i < 80; ++i) seen.insert(assets.GetCurrentTheme());
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen.contains({T::Street, T::Coffee, T::Sleep}));
}

TEST_F(AssetsManagerTest, TheNewThemeComesFirst) {
    struct Case {
        std::vector<T> combination, expected;
    };
    const T n = T::Sleep;
    // In a three-theme combination the new theme trades places with the first: Street, Party,
    // Sleep becomes Sleep, Party, Street, not Sleep, Street, Party. With four themes the result is
    // the new one followed by the first two others, so Coffee drops out.
    for (const auto& c : {Case{{T::Street, T::Party, n}, {n, T::Party, T::Street}},
                          Case{{T::Street, n, T::Party}, {n, T::Street, T::Party}},
                          Case{{n, T::Street, T::Party}, {n, T::Street, T::Party}},
                          Case{{T::Street, T::Party, n, T::Coffee}, {n, T::Street, T::Party}}}) {
        SCOPED_TRACE(testing::PrintToString(c.combination));
        // Restart alone keeps the store, so the switch to a memory store comes after it and before
        // Start, which reads the stored themes.
        Restart();
        PlayerPrefs::UseMemory();
        // The first combination lacks the new theme. It gives the picker a wrong candidate, which
        // must lose to the second one.
        AssetsManager& assets = Start(WithCombinations(fixture, {{T::Street, T::Party, T::Coffee}, c.combination}));
        // Unlocking has to come before the query, since a combination with a locked theme does not
        // qualify.
        DataManager::Instance().UnlockNewThemeData(n);
        ConfigGame::newTheme = n;
        EXPECT_EQ(assets.GetCurrentThemeWithInNewTheme(), c.expected);
    }
}

TEST_F(AssetsManagerTest, ThemeQueriesWithoutAMatchFallBack) {
    // Neither combination can be used: Office is still locked in the first, and the second has two
    // themes where a battle needs three. The answer is then the default themes, with one error.
    AssetsManager& assets = Start(WithCombinations(fixture, {{T::Office, T::Party, T::Coffee}, {T::Street, T::Party}}));
    Log::ClearCaptured();
    EXPECT_EQ(assets.GetCurrentTheme(), (std::vector<T>{T::Street, T::Party, T::Coffee}));
    EXPECT_EQ(Log::Count(LogLevel::Error, "[AssetsManager] Can't find theme combination"), 1);

    // Now one combination matches, but the new theme Office is in no usable one. The query falls
    // back to the match without it and logs that.
    assets.combinationData.combination.push_back(ThemeItem{{T::Coffee, T::Street, T::Party}});
    ConfigGame::newTheme = T::Office;
    EXPECT_EQ(assets.GetCurrentThemeWithInNewTheme(), (std::vector<T>{T::Coffee, T::Street, T::Party}));
    EXPECT_TRUE(Log::Contains("[AssetsManager] Can't find theme combination with new theme Office"));
}

TEST_F(AssetsManagerTest, RandomWardrobePicksAndTheirFallbacks) {
    ContentSet content = fixture;
    for (auto& skin : content.dollSkins.dollSkins) {
        // Leaves Bag02 as the one bag an opponent may draw, hides the hats entirely, and below
        // removes the socks from the wardrobe. This gives three cases: one candidate, hidden items
        // only, and no items.
        if (skin.equipmentType == EquipmentType::Bag) skin.isHiddenRank = skin.armor != "Bag/Bag02";
        if (skin.equipmentType == EquipmentType::Hat) skin.isHiddenRank = true;
    }
    std::erase_if(content.dollSkins.dollSkins, [](const DollSkin& s) { return s.equipmentType == EquipmentType::Socks; });
    AssetsManager& assets = Start(content);
    Log::ClearCaptured();

    std::set<std::string> drawn, any;
    for (int i = 0; i < 60; ++i) {
        // The opponent's draw skips hidden items and so gives Bag02 each time, while the general
        // pick ignores the flag and reaches all four bags in sixty tries.
        drawn.insert(assets.GetRandomDollSkin(EquipmentType::Bag));
        any.insert(assets.GetRandomSkin(EquipmentType::Bag));
    }
    EXPECT_EQ(drawn, std::set<std::string>{"Bag/Bag02"});
    EXPECT_EQ(any.size(), 4u);
    EXPECT_EQ(Log::Count(LogLevel::Error, ""), 0);

    // For these two types the general pick returns the default without logging, but the opponent's
    // draw further down does report UnderWare.
    EXPECT_EQ(assets.GetRandomSkin(EquipmentType::UnderWare), "default");
    EXPECT_EQ(assets.GetRandomSkin(EquipmentType::None), "default");
    EXPECT_EQ(Log::Count(LogLevel::Error, ""), 0);
    EXPECT_EQ(assets.GetRandomDollSkin(EquipmentType::Hat), "default");
    EXPECT_EQ(assets.GetRandomDollSkin(EquipmentType::Socks), "default");
    EXPECT_EQ(assets.GetRandomSkin(EquipmentType::Socks), "default");
    EXPECT_EQ(assets.GetRandomDollSkin(EquipmentType::UnderWare), "default");
    EXPECT_EQ(Log::Count(LogLevel::Error, "[AssetsManager] No item an opponent can draw for slot Hat"), 1);
    // Socks were asked for twice, once through each method, yet this message may appear just once.
    EXPECT_EQ(Log::Count(LogLevel::Error, "[AssetsManager] No item in the wardrobe for slot Socks"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, "equipmentType UnderWare"), 1);
    EXPECT_TRUE(assets.Skins(EquipmentType::UnderWare).empty());
    ASSERT_NE(assets.GetSkinByTheme(T::Party), nullptr);
    EXPECT_EQ(assets.GetSkinByTheme(T::Party)->theme, T::Party);
    EXPECT_EQ(assets.GetSkinByTheme(T::Sexy), nullptr);
}

TEST_F(AssetsManagerTest, CurrencyChangesAndTapsPlayTheirSounds) {
    Start();
    engine::GameObject& audio = engine->CreateObject("AudioManager");
    std::vector<SoundLibrary::SoundGroup> sounds;
    // Each group holds a single clip named like the group, so the clip names in the audio log show
    // which sound was asked for.
    for (const char* name : {"Click_sfx", "Takecoin_sfx", "Sellcoin_sfx", "Takestar_sfx", "Usestar_sfx"}) {
        sounds.push_back({name, {{name}}});
    }
    audio.AddComponent<SoundLibrary>(sounds);
    audio.AddComponent<MusicLibrary>(std::vector<MusicLibrary::MusicGroup>{});
    audio.AddComponent<AmbientLibrary>(std::vector<AmbientLibrary::AmbientGroup>{});
    // Added last, when the three libraries are already on the same object.
    audio.AddComponent<AudioManager>();
    engine::AudioLog& played = engine::AudioMixer::For(*engine).Log();

    // The direction of the change picks the sound: up by 10 plays the take sound and down by 5 the
    // sell sound. Stars work alike, with 3 as a gain and 1 as a use.
    ResourcesManager::SetCoin(ResourcesManager::Coin() + 10);
    ResourcesManager::SetCoin(ResourcesManager::Coin() - 5);
    ResourcesManager::SetStar(3);
    ResourcesManager::SetStar(1);
    std::vector<std::string> names;
    for (const auto& record : played.Records()) names.push_back(record.clip);
    EXPECT_EQ(names, (std::vector<std::string>{"Takecoin_sfx", "Sellcoin_sfx", "Takestar_sfx", "Usestar_sfx"}));

    EffectClickPool& pool = engine->CreateObject("ClickPool").AddComponent<EffectClickPool>();
    // The pool is given a factory instead of a prefab asset, and parents each burst to the
    // transform passed in.
    pool.objectPrefab = [this](engine::Transform& parent) -> EffectClick& {
        return engine->CreateObject("Burst", &parent).AddComponent<EffectClick>();
    };
    engine::Input input(*engine);
    input.Tap(270, 480);
    engine->StepFrames(2);
    EXPECT_EQ(played.Count(engine::AudioAction::PlayOneShot, "Click_sfx"), 0) << "no main camera";

    // The tag is what makes this the main camera. The total of one click after the second tap also
    // shows that the first was dropped, not kept until a camera appeared.
    engine::GameObject& camera = engine->CreateObject("Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    input.Tap(270, 480);
    engine->StepFrames(3);
    EXPECT_EQ(played.Count(engine::AudioAction::PlayOneShot, "Click_sfx"), 1);
    const auto bursts = engine->FindAll<EffectClick>();
    ASSERT_EQ(bursts.size(), 1u);
    // The camera is never moved in this test, so the burst's world depth is compared directly with
    // the click depth.
    EXPECT_NEAR(bursts.front()->GetTransform().Position().z, AssetsManager::ClickDepth, 1e-3);
}

// The events outlive the engine, so a handler left subscribed would be called on a destroyed
// catalogue. The count must drop from one to zero when the engine goes.
TEST_F(AssetsManagerTest, ADestroyedCatalogueLeavesTheCurrencyEvents) {
    Start();
    EXPECT_EQ(VEvents::OnTakeCoin().Count(), 1);
    engine.reset();
    EXPECT_EQ(VEvents::OnTakeCoin().Count(), 0);
}

TEST_F(AssetsManagerTest, WearingHairUpdatesTheCatalogue) {
    AssetsManager& assets = Start();
    DataManager::Instance().EquipSkin(EquipmentType::Hair, "Hair/Hair02");
    EXPECT_EQ(assets.currentHair, "Hair/Hair02");
    // Initialising the hair slot again must keep the worn Hair02 and not return to the first-run
    // hair.
    DataManager::Instance().InitSkin(EquipmentType::Hair);
    EXPECT_EQ(assets.currentHair, "Hair/Hair02");
}

TEST_F(AssetsManagerTest, StartingShowsTheLoadingOverlayWithoutTheDimmerAndTheBannerGoesLater) {
    RecordingAdBridge bridge;
    FakeAdHolder& holder = engine->CreateObject("MainController").AddComponent<FakeAdHolder>();
    holder.bridge = &bridge;
    FakeBattleScreen& battleScreen = engine->CreateObject("GamePlayUI").AddComponent<FakeBattleScreen>();
    LoadingScreen& overlay = LoadingScreen::Build(*engine);
    engine::GameObject& overlayObject = overlay.GetGameObject();
    AssetsManager& assets = engine->CreateObject("AssetsManager").AddComponent<AssetsManager>(fixture);
    // Set after the component is added but before the first frame, in which the catalogue looks
    // for its overlay.
    assets.loadingScreen = &overlay;
    EXPECT_FALSE(assets.loadingPKMode) << "the find-opponent screen is set by the scene";

    engine->StepFrames(1);
    EXPECT_TRUE(overlayObject.ActiveSelf());
    // The battle screen counts the calls that turn its dimmer on; showing the overlay at start
    // must make none.
    EXPECT_EQ(battleScreen.on, 0);
    // Six steps of 0.1 s let the delayed banner call arrive. The whole call list is compared, so a
    // repeat or any other ad call fails too.
    engine->StepSeconds(0.6f, 0.1f);
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"HideBanner"});
}

// The fixture leaves loadingScreen unset; start-up must get through that with a single warning.
TEST_F(AssetsManagerTest, StartingWithoutAnOverlayWarns) {
    Start();
    EXPECT_EQ(Log::Count(LogLevel::Warning, "[AssetsManager] No loading overlay to show"), 1);
}

}  // namespace
