/*
 * Plays whole PK battles in the shipped scenes by stepping the engine and clicking the buttons
 * that are on show, then checks screens, saved values, logged analytics events and errors. Control
 * runs through StepUntil: a condition looks at the game after the steps, may tap something itself,
 * and ends the wait when it returns true. The base fixture starts without the ad screen; the
 * derived one puts it up before the first scene loads and has to close ads while it waits. Save
 * data, logs and singletons are shared statics, so each SetUp begins by resetting the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/ShippedGame.h"
#include "ads/front/Advertisements.h"
#include "app/scenes/GameScenes.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/popups/PopupPicker.h"
#include "battle/popups/PopupSpecialItem.h"
#include "battle/progression/PopupEndGame.h"
#include "battle/progression/PopupHeartProcess.h"
#include "battle/progression/PopupUnlockNewCity.h"
#include "battle/progression/PupupUnlockRank.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRenderPass.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/ui/PopupSettingsGamePlay.h"
#include "foundation/ui/UIManager.h"
#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "foundation/app/MainController.h"
#include "foundation/content/AssetsManager.h"
#include "platform/events/EventLog.h"
#include "ads/adapters/AdNetworkAdapters.h"
#include "engine/net/ScriptedWebClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/applovin/AppLovinSdk.h"
#include "platform/testing/PlatformDriver.h"
#include "platform/window/SimulatedAdScreen.h"
#include "toolkit/common/NqCommonConfig.h"
#include "tests/support/FreshToolkit.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {
namespace {

// The real scenes started headless on the shipped data, then a PK battle from the home scene.
class BattleTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so each test can count on standing
    // in Main.
    void SetUp() override {
        FreshShippedGame();
        GameScenes::Register(engine);
        engine.Scenes().LoadScene(0);
        ASSERT_TRUE(StepUntil([this] { return Active() == "Main"; }, 15));
    }
    // These are reached through their classes, not through the fixture, so they would outlast this
    // test's engine; they are reset while the engine still exists.
    void TearDown() override {
        Advertisements::Reset();
        NqToolKit::NqFirebase::Reset();
        NqToolKit::NqCommon::Reset();
        engine::WebRequest::Use(nullptr);
    }
    std::string Active() { return engine.Scenes().GetActiveScene().name; }
    // The qualified name reaches the shared helper; without it the call would find this method
    // again. A condition that returns false throughout turns it into a plain wait of the given
    // length.
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        return vestique_test::StepUntil(engine, condition, seconds);
    }
    // Returns the first match, or null. A popup can be fetched before it opens and then waited for
    // with Shown, but its scene must be loaded by then.
    template <typename T>
    T* Screen() {
        const auto found = engine.FindAll<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    // Null counts as not shown, and a hidden parent hides the screen too. The overload below does
    // the same for fields that hold an object instead of a component.
    static bool Shown(const engine::Component* screen) { return screen && screen->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    // Clicks the button directly, without a screen position, so something drawn over it does not
    // matter. The false for a missing or hidden button lets callers try one button and then
    // another.
    static bool Tap(engine::Button* button) {
        if (!button || !button->GetGameObject().ActiveInHierarchy()) return false;
        button->Click();
        return true;
    }
    // The next frame as the window would show it, written where a person can look at it.
    bool RenderFrameTo(const std::string& file) {
        engine::Renderer renderer(engine);
        renderer.AddPass(std::make_unique<engine::UiRenderPass>(engine));
        // The picture costs one more frame of game time, so the state may have moved on when this
        // method returns.
        engine.Step();
        const std::filesystem::path folder = std::filesystem::path(VESTIQUE_BINARY_DIR) / "artifacts";
        std::filesystem::create_directories(folder);
        return engine::PngFile::Write((folder / file).string(), renderer.CaptureFrame());
    }
    // Each open picker gets its formal option through the cell's own button, until the catwalk ends;
    // the first open picker, a moment after it opens, is drawn to a picture.
    int PickFormal(float seconds) {
        int picks = 0;
        auto* picker = Screen<PopupPicker>();
        float openFor = 0.0f;
        StepUntil([&] {
            // The time adds up only while the first picker is shown and nothing is picked, at 1/60
            // s per call; about sixty calls pass before the picture is taken and a cell tapped.
            if (Shown(picker) && picks == 0 && (openFor += 1.0f / 60.0f) < 1.0f) return false;
            if (Shown(picker) && picks == 0) {
                EXPECT_TRUE(RenderFrameTo("battle_mid.png"));
            }
            // Asked again because drawing the picture has stepped a frame, in which the picker may
            // have closed.
            if (Shown(picker)) {
                for (const auto& cell : picker->pickers) {
                    // The ad button is tried only when the apply button could not be tapped. The
                    // loop stops after one tap, so a call makes at most one pick.
                    if (cell && Shown(cell.Get()) && cell->appropriateness == Appropriateness::Formal &&
                        (Tap(cell->applyBtn.Get()) || Tap(cell->adsBtn.Get()))) {
                        ++picks;
                        break;
                    }
                }
            }
            return engine::Log::Contains("PlayerCompleteCatwalk");
        }, seconds);
        // A timeout is not reported separately; the caller judges by the number of picks.
        return picks;
    }
    // Keeps the order in which the events were recorded and returns copies, so later events do not
    // change a result already taken.
    std::vector<platform::EventRecord> Events(const std::string& name) const {
        std::vector<platform::EventRecord> found;
        for (const auto& record : platform::EventLog::RecordsOf("firebase_analytics")) {
            if (record.name == name) found.push_back(record);
        }
        return found;
    }
    std::vector<std::string> Checkpoints() const {
        std::vector<std::string> names;
        for (const auto& record : Events("funnel_user2")) names.push_back(record.parameters.value("checkpoint", ""));
        return names;
    }

    // As the home's play button does.
    void FindOpponent() { AssetsManager::Instance().loadingPKMode->Show(false); }

    engine::Engine engine;
    platform::PlatformDriver driver;
};

TEST_F(BattleTest, AWonBattleThroughTheCellsPaysItsRewardsAndEndsOnTheRankScreen) {
    // Both are read before the battle, since the checks further down compare differences.
    const int coinsBefore = ResourcesManager::Coin();
    const int rankingBefore = PlayerPrefsData::CurrentRanking();
    FindOpponent();
    ASSERT_TRUE(StepUntil([this] { return Active() == "Gameplay"; }, 5));
    EXPECT_EQ(PickFormal(90), 4);

    auto* special = Screen<PopupSpecialItem>();
    ASSERT_TRUE(StepUntil([&] { return Shown(special); }, 3));
    ASSERT_TRUE(Tap(special->applyButton.Get()));
    EXPECT_TRUE(GamePlayManager::Instance()->applySpecial);
    EXPECT_TRUE(GamePlayManager::Instance()->IsWin());

    auto* endGame = Screen<PopupEndGame>();
    ASSERT_TRUE(StepUntil([&] { return Shown(endGame) && Shown(endGame->winPopup.Get()); }, 40));
    EXPECT_EQ(PlayerPrefsData::PK_DayNo(), 2) << "the day is raised before any reward";
    StepUntil([] { return false; }, 0.5f);
    ASSERT_TRUE(Tap(endGame->getRewardBtn.Get()));
    // The least accepted pay of 60 is a zone of 2 times 30.
    const int zoneCoins = endGame->Coin();
    EXPECT_GE(zoneCoins, 60) << "the zone under the arrow, times 30";

    auto* hearts = Screen<PopupHeartProcess>();
    ASSERT_TRUE(StepUntil([&] { return Shown(hearts); }, 3));
    EXPECT_EQ(ResourcesManager::Coin(), coinsBefore + zoneCoins);
    // Read before the picture is drawn, because that steps the game by a frame. A label that is
    // not a number makes stoi throw and fails the test.
    const int heartsWon = std::stoi(hearts->heartTMP->Text());
    EXPECT_TRUE(RenderFrameTo("battle_hearts.png"));
    EXPECT_GT(heartsWon, 20) << "small amounts are replaced";
    auto* rank = Screen<PupupUnlockRank>();
    // The hearts screen can end in two ways: it offers its continue button, or it goes away for
    // the new city.
    StepUntil([&] { return Shown(hearts->continueBtn.Get()) || !Shown(hearts); }, 5);
    // The tap itself tells the two apart. With the button shown it succeeds and cityReached is
    // false; with the screen gone it returns false and cityReached is true, so the city popup is
    // played before the rank screen.
    const bool cityReached = !Tap(hearts->continueBtn.Get());
    if (cityReached) {
        auto* city = Screen<PopupUnlockNewCity>();
        ASSERT_TRUE(StepUntil([&] { return Shown(city); }, 2));
        StepUntil([] { return false; }, 1.2f);
        ASSERT_TRUE(Tap(city->adsButton.Get()));
    }
    ASSERT_TRUE(StepUntil([&] { return Shown(rank); }, 3));
    ASSERT_TRUE(StepUntil([&] { return Shown(rank->continueButton.Get()); }, 5));

    // Reaching the city empties the heart count; otherwise it equals the hearts just won, which
    // holds because the save starts with none.
    EXPECT_EQ(PlayerPrefsData::CurrentPKHeart(), cityReached ? 0 : heartsWon);
    EXPECT_EQ(PlayerPrefsData::CurrentExpRank(), 10) << "a base of 10 EXP with the bonus level 1";
    EXPECT_EQ(PlayerPrefsData::CurrentRank(), RankType::Beginner);
    // A better place is a smaller number, so the gain is before minus after: from 100 to 88 would
    // be 12, inside the accepted 10 to 15.
    EXPECT_GE(rankingBefore - PlayerPrefsData::CurrentRanking(), 10);
    EXPECT_LE(rankingBefore - PlayerPrefsData::CurrentRanking(), 15);
    ASSERT_EQ(Events("level_start").size(), 1u);
    const auto ends = Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    // A win is 1 and a loss 0, so the default of -1 makes a missing parameter fail in either test.
    EXPECT_EQ(ends[0].parameters.value("result", -1), 1);
    EXPECT_EQ(ends[0].parameters.value("resource_in", -1), zoneCoins);
    const auto checkpoints = Checkpoints();
    // Only the presence of these steps is checked, not their order, and the same four are expected
    // whether or not the city was reached.
    for (const char* step : {"pk_game_screen", "show_city_banner_screen", "get_banner_city_screen", "up_rank_screen"}) {
        EXPECT_NE(std::find(checkpoints.begin(), checkpoints.end(), step), checkpoints.end()) << step;
    }
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Exception"), 0);
}

// The battle with the networks' screens as the window has them (online, consent given earlier): a
// full-screen ad stays up until the player closes it.
class BattleWithAdsOnScreenTest : public BattleTest {
protected:
    // Repeats the base SetUp instead of calling it, because the ad screen must be in place before
    // scene 0 loads and the wait for Main has to close ads on the way.
    void SetUp() override {
        FreshShippedGame();
        adScreen = &WithAdsOnScreen(engine);
        for (auto* button : adScreen->GetGameObject().GetComponentsInChildren<engine::Button>(true)) {
            if (button->GetGameObject().Name() == "Close") close = button;
        }
        // Checked before the first wait, since CloseAd uses the pointer without asking.
        ASSERT_NE(close, nullptr);
        GameScenes::Register(engine);
        engine.Scenes().LoadScene(0);
        ASSERT_TRUE(StepUntil([this] { CloseAd(); return Active() == "Main"; }, 20));
        // Three more seconds in Main, to close ads that come up after the scene has changed.
        StepUntil([this] { CloseAd(); return false; }, 3);
    }
    // Does nothing until the screen allows closing, so a condition may call it on every frame.
    void CloseAd() {
        if (adScreen->CanClose()) close->Click();
    }
    // Asks both simulated networks, as either may hold the screen. The cast to a reference throws
    // if the current AppLovin SDK is not the simulated one.
    bool AdUp() {
        return driver.MobileAds().OnScreen() != nullptr ||
               dynamic_cast<platform::SimulatedAppLovinSdk&>(platform::AppLovinSdk::Current()).IsShowingAd();
    }

    platform::SimulatedAdScreen* adScreen = nullptr;
    engine::Button* close = nullptr;
};

// The special item's video is up when the end-of-battle interstitial is asked for: that show fails and
// the battle goes on to its end popup, once, under the video.
TEST_F(BattleWithAdsOnScreenTest, TheEndOfBattleInterstitialAskedForUnderTheSpecialItemsVideoFailsAndTheBattleGoesOn) {
    FindOpponent();
    ASSERT_TRUE(StepUntil([this] { CloseAd(); return Active() == "Gameplay"; }, 20));
    auto* special = Screen<PopupSpecialItem>();
    auto* picker = Screen<PopupPicker>();
    // Takes the first cell that can be tapped, whatever its appropriateness, since the result of
    // the battle does not matter here. Closing ads in the same condition lets picks made through
    // the ad button go on.
    ASSERT_TRUE(StepUntil([&] {
        CloseAd();
        if (Shown(picker)) {
            for (const auto& cell : picker->pickers) {
                if (cell && Shown(cell.Get()) && (Tap(cell->applyBtn.Get()) || Tap(cell->adsBtn.Get()))) break;
            }
        }
        return Shown(special);
    }, 120));
    // Clears away an ad left from the last pick, so that the next one seen is the special item's
    // video.
    StepUntil([this] { CloseAd(); return !AdUp(); }, 10);
    ASSERT_TRUE(Tap(special->applyButton.Get()));
    ASSERT_TRUE(StepUntil([this] { return AdUp(); }, 3)) << "the special item's video";
    // Counted once the video is up, so its own opening is already included and any increase
    // belongs to what comes after.
    const std::size_t failedBefore = Events("ad_inter_show_failed").size();
    const std::size_t openedBefore = Events("ad_inter_open").size();

    auto* endGame = Screen<PopupEndGame>();
    // Unlike the earlier waits this one must not call CloseAd: the video has to stay up while the
    // interstitial is asked for.
    ASSERT_TRUE(StepUntil([&] { return Shown(endGame); }, 40));
    EXPECT_TRUE(AdUp()) << "the video is still up";
    EXPECT_EQ(Events("ad_inter_show_failed").size(), failedBefore + 1) << "the end-of-battle interstitial";
    EXPECT_EQ(Events("ad_inter_open").size(), openedBefore) << "nothing opened on top of the video";

    // The player closes the video once its countdown is over: nothing was waiting under it.
    ASSERT_TRUE(StepUntil([this] { return adScreen->CanClose(); }, 6));
    close->Click();
    // Gives an ad that had been queued under the video half a second to appear.
    StepUntil([] { return false; }, 0.5f);
    EXPECT_FALSE(AdUp());
    EXPECT_TRUE(GamePlayManager::Instance()->applySpecial);
    EXPECT_TRUE(Shown(endGame));
    EXPECT_EQ(Events("ad_inter_show_failed").size(), failedBefore + 1);
    EXPECT_EQ(Events("ad_inter_open").size(), openedBefore);
}

// No picker cell is tapped in this test, so the battle runs to its end without the player's
// choices and is lost.
TEST_F(BattleTest, ALostBattleEndsAtHome) {
    FindOpponent();
    ASSERT_TRUE(StepUntil([this] { return Active() == "Gameplay"; }, 5));
    // The settings button of the walk opens the persistent settings popup, which holds the game still.
    engine::Button* settings = GamePlayManager::Instance()->gamePlayUI->settingsButton.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(settings); }, 20));
    ASSERT_TRUE(Tap(settings));
    PopupSettingsGamePlay* popup = UIManager::Instance().popupSettings.Get();
    ASSERT_TRUE(StepUntil([&] { return Shown(popup); }, 1));
    // The time scale is held at 0 until the popup closes; the test waits for 1 again before going
    // on, as the battle could not reach its end otherwise.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine.Step();
    ASSERT_TRUE(Tap(popup->btnClose.Get()));
    ASSERT_TRUE(StepUntil([] { return engine::Time::TimeScale() == 1.0f; }, 2));
    auto* endGame = Screen<PopupEndGame>();
    ASSERT_TRUE(StepUntil([&] { return Shown(endGame) && Shown(endGame->losePopup.Get()); }, 150));
    EXPECT_FALSE(GamePlayManager::Instance()->IsWin());
    EXPECT_EQ(PlayerPrefsData::PK_DayNo(), 1) << "a loss does not raise the day";
    const auto ends = Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].parameters.value("result", -1), 0);
    EXPECT_TRUE(RenderFrameTo("battle_lose.png"));
    ASSERT_TRUE(Tap(endGame->homeBtn.Get()));
    EXPECT_TRUE(StepUntil([this] { return Active() == "Main"; }, 3));
    // The manager goes with the Gameplay scene, so pointers taken through it, such as the settings
    // button, must not be used from here on.
    EXPECT_EQ(GamePlayManager::Instance(), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Exception"), 0);
}

}  // namespace
}  // namespace vestique_test
