/*
 * Enters the home scene with chosen saved progress and checks what the visit leaves behind:
 * visible objects, logged events, saved counters, music and the active scene. The tests write
 * PlayerPrefsData before they call EnterHome, because the visit acts on the progress it finds
 * there. Clicks then start transitions that unfold while the engine is stepped, so the waits
 * between the checks are part of what is tested. The daily reset is the exception: it builds its
 * managers by hand and gives each a fixed clock.
 */
#include "home/screen/MainManager.h"

#include <chrono>

#include "battle/progression/PopupSeriesPK.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutMask.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "home/screen/Tutorial.h"
#include "home/screen/TutorialSelfCare.h"
#include "tests/home/HomeBed.h"

namespace {

using Days = std::chrono::days;

class MainManagerTest : public HomeBed {
protected:
    engine::Button& Button(const std::string& name) { return Find<engine::Button>(name); }
    // True when the object exists and it and all its parents are active. A missing object reads
    // the same as a hidden one, so a false result does not prove that the name exists.
    bool Shown(const std::string& name) const {
        engine::GameObject* object = Object(name);
        return object && object->ActiveInHierarchy();
    }
    // The mixer's log keeps growing across scene loads, so callers compare this count with an
    // earlier one rather than with a fixed number.
    int MusicPlays() { return engine::AudioMixer::For(engine).Log().Count(engine::AudioAction::Play, "Bg_home"); }
};

TEST_F(MainManagerTest, SceneShape) {
    EnterHome();
    EXPECT_EQ(Find<engine::Canvas>("HomeCanvas").sortingOrder, 0);
    EXPECT_EQ(Find<engine::Canvas>("PopupCanvas").sortingOrder, 10);
    EXPECT_EQ(Find<engine::Canvas>("TutorialCanvas").sortingOrder, 20);
    for (const char* shown : {"HomeScreen", "PlayButton", "ProfileButton", "MainManager", "EventSystem", "Tutorial"}) {
        EXPECT_TRUE(Shown(shown)) << shown;
    }
    // The picker builds its cards for a moment, then waits hidden.
    engine.StepSeconds(0.5f);
    for (const char* hidden : {"PopupSeriesPK", "Cheat", "TutorialSelfCare/UnmaskedPanel"}) {
        if (std::string(hidden).find('/') != std::string::npos) continue;
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_FALSE(Find<SelfCare::TutorialSelfCare>("TutorialSelfCare").unmaskedPanel->ActiveSelf());
    EXPECT_EQ(Find<MainManager>("MainManager").popupSeriesPk.Get(), PopupSeriesPK::Instance());
}

TEST_F(MainManagerTest, FirstRunSpotlightsThePlayButtonAndHidesTheOtherModes) {
    EnterHome();
    const std::vector<std::string> events = Events();
    // Stops the test here if the visit logged too little, before the event lookups below.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(Count("home_view"), 1);
    EXPECT_EQ(Last("tutorial_begin")["tutorial_mode"], "PK");
    EXPECT_EQ(Last("tutorial_progress")["tutorial_step"], 1);
    for (const char* hidden : {"SelfCareButton", "TaskButton", "QuestButton", "ShopButton", "DuetButton",
                               "CompetitionButton"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_TRUE(Shown("UnmaskedPanel"));
    EXPECT_TRUE(Shown("BattleBtnHand"));
    auto& play = dynamic_cast<engine::RectTransform&>(Button("PlayButton").GetTransform());
    // The cutout gets 0.7 s to reach the button; half a unit of slack then allows for rounding.
    engine.StepSeconds(0.7f);
    auto& mask = dynamic_cast<engine::RectTransform&>(Find<engine::CutoutMask>("Unmask").GetTransform());
    EXPECT_NEAR(mask.Size().x, play.Size().x, 0.5f);
    EXPECT_NEAR(mask.Position().y, play.Position().y, 0.5f);
    // The hand points at the button from beside its caption, which stays readable.
    const auto& hand = dynamic_cast<engine::RectTransform&>(Object("BattleBtnHand/HandPicture")->GetTransform());
    const auto& caption = dynamic_cast<engine::RectTransform&>(*play.Find("Label"));
    EXPECT_FALSE(hand.WorldRect().Contains(caption.WorldRect().Center()));
    // Tests one corner of the hand's rectangle, the one at its smallest x and largest y. Together
    // with the check above, that corner must lie on the button while the caption's centre stays
    // uncovered.
    EXPECT_TRUE(play.WorldRect().Contains({hand.WorldRect().x, hand.WorldRect().YMax()})) << "it still touches the button";

    // A later visit before the first battle is won repeats step 1.
    EnterHome();
    // Counts run over the whole test, not per visit: the first visit logged one step, this one
    // makes two, and the visit after the won battle must leave the total at 2.
    EXPECT_EQ(Count("tutorial_progress"), 2);
    PlayerPrefsData::SetTutorialBattleFinished(true);
    EnterHome();
    EXPECT_EQ(Count("tutorial_progress"), 2);
    EXPECT_FALSE(Shown("UnmaskedPanel"));
    EXPECT_TRUE(Shown("CompetitionButton"));
}

TEST_F(MainManagerTest, PlayLeadsThroughTheFindOpponentScreenIntoTheBattle) {
    EnterHome();
    Button("PlayButton").Click();
    EXPECT_EQ(Count("home_battle"), 1);
    EXPECT_EQ(Count("loading_start"), 1);
    // An assertion, because the next line dereferences the pointer and a null would crash the
    // whole run.
    ASSERT_NE(findOpponent, nullptr);
    EXPECT_TRUE(findOpponent->GetGameObject().ActiveSelf());
    engine.StepSeconds(2.2f);
    EXPECT_EQ(Active(), "Gameplay");
}

// Each case stores a different last login day, sets both counts above zero and then activates a
// manager. The counts must drop to 0, and IsNewDay must turn false, which shows that the reset
// also recorded the current day.
TEST_F(MainManagerTest, DailyResetOnANewOrUnreadableDay) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool reset;
    };
    const auto now = std::chrono::system_clock::now();
    const Case cases[] = {
        {"absent", [] {}, true},
        {"unreadable", [] { engine::PlayerPrefs::SetString(PlayerPrefsData::LastLoginDayKey, "yesterday-ish"); }, true},
        {"yesterday",
         [] {
             // The epoch's day plus 20000 whole days, at midnight: a fixed day in the past, not
             // literally the day before the clock's.
             PlayerPrefsData::SetLastLoginDay(std::chrono::floor<std::chrono::seconds>(
                 std::chrono::local_days{std::chrono::floor<Days>(std::chrono::local_seconds{}) } + Days{20000}));
         },
         true},
    };
    for (const Case& c : cases) {
        // Wipes the day recorded by the previous case's manager; without this the next case would
        // start on a day already seen. The counts have to be written after it.
        engine::PlayerPrefs::DeleteAll();
        c.store();
        PlayerPrefsData::SetUpgradeBodyCount(4);
        PlayerPrefsData::SetSkinCareCount(2);
        engine::GameObject& object = engine.CreateObject(std::string("Manager ") + c.name);
        // Kept inactive while the component is added, so that the fixed clock is in place before
        // activation runs the manager's start-up code and its daily check.
        object.SetActive(false);
        auto& manager = object.AddComponent<MainManager>();
        manager.clock = [now] { return now; };
        object.SetActive(true);
        EXPECT_EQ(PlayerPrefsData::UpgradeBodyCount(), c.reset ? 0 : 4) << c.name;
        EXPECT_EQ(PlayerPrefsData::SkinCareCount(), c.reset ? 0 : 2) << c.name;
        EXPECT_FALSE(manager.IsNewDay()) << c.name;
        engine.DestroyImmediate(object);
    }
    // The same day keeps the counts.
    PlayerPrefsData::SetUpgradeBodyCount(3);
    engine::GameObject& again = engine.CreateObject("Manager again");
    again.SetActive(false);
    // The prefs still hold the day recorded by the last case, since nothing wiped them after it.
    // One second later must therefore not count as a new day, and the 3 stays.
    again.AddComponent<MainManager>().clock = [now] { return now + std::chrono::seconds(1); };
    again.SetActive(true);
    EXPECT_EQ(PlayerPrefsData::UpgradeBodyCount(), 3);
}

// PK_DayNo decides the gate: 2 keeps the makeover group hidden, 3 shows it. SelfCare_DayNo goes up
// on a refused press too, so it reads 1 after the toast and 2 after the press that gets through.
TEST_F(MainManagerTest, MakeoverGateOpensFromTheThirdDay) {
    PlayerPrefsData::SetTutorialBattleFinished(true);
    PlayerPrefsData::SetPK_DayNo(2);
    EnterHome();
    EXPECT_FALSE(Shown("SelfCareGroup"));
    // The click refuses with the toast, but the visit and its level record stay.
    Find<MainManager>("MainManager").OnSelfCareClick();
    EXPECT_TRUE(engine::Log::Contains("Win 2 Battle to open this feature!"));
    EXPECT_EQ(PlayerPrefsData::SelfCare_DayNo(), 1);
    EXPECT_EQ(Count("home_makeover"), 1);
    EXPECT_EQ(Last("level_start")["level_name"], "level_1");
    EXPECT_EQ(Last("level_start")["level_mode"], "Makeover");
    // A full second is longer than the accepted press below needs to change scenes, so a load
    // started by mistake would show here.
    engine.StepSeconds(1.0f);
    EXPECT_EQ(Active(), "Main");

    PlayerPrefsData::SetPK_DayNo(3);
    EnterHome();
    EXPECT_TRUE(Shown("SelfCareGroup"));
    EXPECT_TRUE(Shown("SelfCareButton"));
    Button("SelfCareButton").Click();
    EXPECT_EQ(PlayerPrefsData::SelfCare_DayNo(), 2);
    // The load waits a moment after the press: at 0.4 s the home is still active, at 0.6 s the
    // makeover has replaced it. The overlay is looked up after that change and must switch itself
    // off within the next second.
    engine.StepSeconds(0.4f);
    EXPECT_EQ(Active(), "Main");
    engine.StepSeconds(0.2f);
    EXPECT_EQ(Active(), "SelfCare");
    LoadingScreen* overlay = AssetsManager::Instance().loadingScreen.Get();
    ASSERT_NE(overlay, nullptr);
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
}

// Pressed again while the makeover loads: no second visit counted, no second load.
TEST_F(MainManagerTest, ASecondMakeoverPressWhileItLoadsDoesNothing) {
    PlayerPrefsData::SetTutorialBattleFinished(true);
    PlayerPrefsData::SetPK_DayNo(3);
    EnterHome();
    int loads = 0;
    // Added after EnterHome, so the home's own load is not counted.
    const int listener = engine.Scenes().sceneLoaded.Add([&loads](const engine::Scene&) { ++loads; });
    Button("SelfCareButton").Click();
    // At 0.2 s the first press is still waiting for its scene change, so the home's button can be
    // pressed again.
    engine.StepSeconds(0.2f);
    Button("SelfCareButton").Click();
    EXPECT_EQ(PlayerPrefsData::SelfCare_DayNo(), 1);
    EXPECT_EQ(Count("home_makeover"), 1);
    // Long enough for a second load, if one had been queued, to finish and be counted.
    engine.StepSeconds(2.0f);
    EXPECT_EQ(Active(), "SelfCare");
    EXPECT_EQ(loads, 1);
    // The listener holds a reference to the local counter, so it must be gone before the test
    // returns.
    engine.Scenes().sceneLoaded.Remove(listener);
}

// Coming back from the makeover adds no Play entry, so the track was never restarted; coming back
// from a battle adds exactly one.
TEST_F(MainManagerTest, HomeMusicGoesOnAfterTheMakeoverAndRestartsAfterABattle) {
    PlayerPrefsData::SetTutorialBattleFinished(true);
    EnterHome();
    const int first = MusicPlays();
    EXPECT_GE(first, 1);
    Load("SelfCare");
    Load("Main");
    EXPECT_EQ(MusicPlays(), first);
    Load("Gameplay");
    Load("Main");
    EXPECT_EQ(MusicPlays(), first + 1);
}

TEST_F(MainManagerTest, ButtonsLeftToTheSceneSayComingSoon) {
    PlayerPrefsData::SetTutorialBattleFinished(true);
    EnterHome();
    Button("ShopButton").Click();
    EXPECT_TRUE(engine::Log::Contains("Coming soon..."));
}

}  // namespace
