/*
 * Follows the opponent search screen from Show to the scene load and on to Hide. MakeScreen builds
 * the screen with a two-animation skeleton, and recording fakes note the service calls and scene
 * loads in order. After Show the screen waits about a second, rolls bot names for about another
 * second while the chosen name already sits in ConfigGame, then fixes the label and loads the
 * battle. A replay skips the roll, and Hide plays the end animation before the collapsible banner
 * comes.
 */
#include "battle/popups/LoadingPKMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Label.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/VEvents.h"
#include "tests/battle/popups/PopupRun.h"

namespace {

// Time advances in frames of a sixtieth of a second, so an event can land up to a frame late. The
// checks keep some distance from the expected moments for that reason.
constexpr float Frame = 1.0f / 60.0f;

// All three services write to one list, so a test can compare the order between them as well as
// the calls themselves.
struct RecordingServices : IFindOpponentServices {
    std::vector<std::string> calls;
    void Funnel(const std::string& checkpoint) override { calls.push_back("funnel:" + checkpoint); }
    void HideBanner() override { calls.push_back("hideBanner"); }
    void ShowBannerCollap() override { calls.push_back("collapsible"); }
};

// Notes the requested scene without loading it, so the test's own objects stay in place after the
// request.
struct RecordingChanger : engine::Component, ISceneChanger {
    std::vector<std::string> loads;
    void LoadScene(const std::string& newScene) override { loads.push_back(newScene); }
};

class LoadingPKModeTest : public ::testing::Test {
protected:
    LoadingPKModeTest() {
        ResetPopupRun(5);
        // The changer is only placed in the engine and never handed to the screen, which has to
        // find it there by itself.
        changer = &engine.CreateObject("SceneChanger").AddComponent<RecordingChanger>();
    }

    void StartCatalogue(std::vector<std::string> bots) {
        ContentSet content;
        content.botsName = std::move(bots);
        StartPopupCatalogue(engine, std::move(content));
    }

    // The screen with its labels and an animated skeleton: "start" 0.5 s, "end" 0.4 s.
    LoadingPKMode& MakeScreen() {
        engine::GameObject& object = engine.CreateObject("LoadingPKMode");
        // Marks the object to outlive a scene change, as the screen is still needed for Hide once
        // the battle has been loaded.
        engine.DontDestroyOnLoad(object);
        auto data = std::make_shared<engine::SkeletonData>("FindOpponent");
        data->AddAnimation({"start", 0.5f, {}});
        data->AddAnimation({"end", 0.4f, {}});
        auto& graphic = engine.CreateObject("Skeleton", &object.GetTransform()).AddComponent<engine::SkeletonGraphic>();
        // The skeleton needs its data before the screen first plays "start" or "end", because the
        // screen looks them up by name.
        graphic.Initialize(data);
        LoadingPKMode& screen = object.AddComponent<LoadingPKMode>();
        screen.playerName = engine.CreateObject("PlayerName").AddComponent<engine::Label>();
        screen.opponentName = engine.CreateObject("OpponentName").AddComponent<engine::Label>();
        screen.skeleton = graphic;
        screen.starAnimation = "start";
        screen.endAnimation = "end";
        screen.services = &services;
        // Left inactive after all fields are set, so that Show is what brings the screen up.
        object.SetActive(false);
        return screen;
    }

    engine::Engine engine;
    RecordingServices services;
    RecordingChanger* changer = nullptr;
};

TEST_F(LoadingPKModeTest, RollsTheBotNamesThenFixesOneAndLoadsTheBattle) {
    const std::vector<std::string> bots{"Mia", "Lola", "Ivy", "Nora", "Zoe"};
    StartCatalogue(bots);
    DataManager::Instance().UserData.SetPlayerName("Kat");
    LoadingPKMode& screen = MakeScreen();
    screen.Show(false);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"funnel:find_enemy_screen", "hideBanner"}));
    EXPECT_TRUE(screen.IsActive());
    EXPECT_EQ(screen.playerName->Text(), "Kat");
    EXPECT_EQ(screen.skeleton->GetAnimationState()->GetCurrent(0)->Animation().name, "start");

    // Stops just under the one-second wait; the next 0.1 s carries it over to 1.08 s and into the
    // roll.
    engine.StepSeconds(0.98f, Frame);
    EXPECT_FALSE(screen.IsRolling());
    EXPECT_TRUE(changer->loads.empty());

    engine.StepSeconds(0.1f, Frame);
    ASSERT_TRUE(screen.IsRolling());
    // The opponent is chosen when the roll starts. The label goes on changing, but this value has
    // to be the one it stops on.
    const std::string fixed = ConfigGame::opponentName;
    EXPECT_NE(std::ranges::find(bots, fixed), bots.end());
    std::vector<std::string> rolled;
    // Sixteen samples 0.05 s apart cover 0.8 s and end at 1.88 s, still inside the roll. The
    // battle must not have been asked for yet.
    for (int i = 0; i < 16; ++i) {
        engine.StepSeconds(0.05f, Frame);
        rolled.push_back(screen.opponentName->Text());
        EXPECT_NE(std::ranges::find(bots, rolled.back()), bots.end());
    }
    // Sorting comes first because unique only drops equal neighbours. The start of the range it
    // returns, less the start of the list, is the number of different names seen.
    std::ranges::sort(rolled);
    EXPECT_GT(std::ranges::unique(rolled).begin() - rolled.begin(), 1) << "the label rolls";
    EXPECT_TRUE(changer->loads.empty());

    // At 2.08 s the roll is over: the label shows the fixed name and the single load has been
    // requested.
    engine.StepSeconds(0.2f, Frame);
    EXPECT_FALSE(screen.IsRolling());
    EXPECT_EQ(screen.opponentName->Text(), fixed);
    EXPECT_EQ(ConfigGame::opponentName, fixed);
    EXPECT_EQ(changer->loads, (std::vector<std::string>{"Gameplay"}));
    engine.StepSeconds(0.5f, Frame);
    EXPECT_EQ(screen.opponentName->Text(), fixed) << "the roulette stopped with the name fixed";
    EXPECT_EQ(changer->loads.size(), 1u);
}

TEST_F(LoadingPKModeTest, ReplayKeepsTheOpponentForOneBattleOnly) {
    StartCatalogue({"Mia", "Lola", "Ivy", "Nora", "Zoe", "Ada", "Bea"});
    LoadingPKMode& screen = MakeScreen();
    ConfigGame::opponentName = "Rival";
    // Turns the random choice off for the next Show only. The load then comes after about 1 s
    // without a roll, and the flag is back to true afterwards.
    screen.SetRandomOpponent(false);
    screen.Show(false);
    engine.StepSeconds(1.05f, Frame);
    EXPECT_EQ(changer->loads, (std::vector<std::string>{"Gameplay"}));
    EXPECT_EQ(ConfigGame::opponentName, "Rival");
    EXPECT_TRUE(screen.randomOpponent);
    EXPECT_FALSE(screen.IsRolling());

    screen.Show(false);
    // The second Show takes the full path again and needs about 2 s. "Rival" is not among the bot
    // names, so any rolled opponent differs from it.
    engine.StepSeconds(2.2f, Frame);
    EXPECT_EQ(changer->loads.size(), 2u);
    EXPECT_NE(ConfigGame::opponentName, "Rival");
}

TEST_F(LoadingPKModeTest, OneBotNameIsRolledAndFixed) {
    StartCatalogue({"Solo"});
    LoadingPKMode& screen = MakeScreen();
    screen.Show(false);
    // 1.5 s is in the middle of the roll and 2.1 s is after it. With one name both moments show
    // the same text, and the roll must cope with having no other name to change to.
    engine.StepSeconds(1.5f, Frame);
    EXPECT_EQ(screen.opponentName->Text(), "Solo");
    engine.StepSeconds(0.6f, Frame);
    EXPECT_EQ(screen.opponentName->Text(), "Solo");
    EXPECT_EQ(ConfigGame::opponentName, "Solo");
    EXPECT_EQ(changer->loads.size(), 1u);
}

TEST_F(LoadingPKModeTest, NoBotNamesKeepsTheLastOpponentAndStillLoads) {
    StartCatalogue({});
    LoadingPKMode& screen = MakeScreen();
    // With an empty list there is nothing to draw, so the earlier name stays and is what the label
    // shows. The load still has to come, or the player would be stuck on this screen.
    ConfigGame::opponentName = "Rival";
    screen.Show(false);
    engine.StepSeconds(2.2f, Frame);
    EXPECT_EQ(ConfigGame::opponentName, "Rival");
    EXPECT_EQ(screen.opponentName->Text(), "Rival");
    EXPECT_EQ(changer->loads, (std::vector<std::string>{"Gameplay"}));
}

TEST_F(LoadingPKModeTest, HidePlaysTheEndThenGivesWayToTheCollapsibleBanner) {
    StartCatalogue({"Mia"});
    LoadingPKMode& screen = MakeScreen();
    screen.Show(false);
    engine.StepSeconds(0.2f, Frame);
    // Drops the calls made by Show, so that the list holds only what Hide causes.
    services.calls.clear();
    int callbacks = 0;
    // The callback runs after the banner call but while the screen is still active, so the caller
    // can act before the screen disappears.
    screen.Hide([&] {
        ++callbacks;
        EXPECT_EQ(services.calls, (std::vector<std::string>{"collapsible"}));
        EXPECT_TRUE(screen.IsActive());
    });
    // Hide was asked for at 0.2 s, and "start" lasts 0.5 s. At 0.45 s the intro is still playing
    // and nothing has been called; "end" then takes 0.4 s, so all is over by about 0.9 s, before
    // the check at 0.95 s.
    engine.StepSeconds(0.25f, Frame);
    EXPECT_TRUE(screen.IsActive()) << "the intro plays out first";
    EXPECT_TRUE(services.calls.empty());
    engine.StepSeconds(0.5f, Frame);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(screen.IsActive());
    EXPECT_EQ(services.calls, (std::vector<std::string>{"collapsible"}));
}

TEST_F(LoadingPKModeTest, HideWithoutTheEndAnimationGivesWayAtOnce) {
    StartCatalogue({"Mia"});
    LoadingPKMode& screen = MakeScreen();
    // The skeleton has no animation of this name, so there is no end to wait for. Hide must finish
    // within the call, without any frame being stepped.
    screen.endAnimation = "missing";
    screen.Show(false);
    services.calls.clear();
    screen.Hide();
    EXPECT_FALSE(screen.IsActive());
    EXPECT_EQ(services.calls, (std::vector<std::string>{"collapsible"}));
}

}  // namespace
