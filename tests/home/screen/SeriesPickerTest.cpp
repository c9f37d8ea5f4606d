/*
 * Shows the series picker over the home and checks its cards: what each one offers for the current
 * stars, what a tap on it does, and how the list scrolls. Open enters the home and shows the
 * picker, Card scrolls to a series and returns its card, and Offered names the button that card
 * shows. The stars, unlocked series and tried series are saved state that the cards reflect when
 * they are set up, so the tests store these before they open the picker. Several tests follow a
 * tap further, into the battle scene or to the bridge's video calls.
 */
#include "battle/progression/PopupSeriesPK.h"

#include "battle/progression/SeriesPKListAdapter.h"
#include "battle/progression/SeriesPrefab.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "home/screen/Tutorial.h"
#include "tests/home/HomeBed.h"
#include "tests/support/PointerGestures.h"

namespace {

// The picker as the home builds it, over the shipped series.
class SeriesPickerTest : public HomeBed {
protected:
    // Waits 0.3 s before showing the picker, as it builds its cards for a moment after the home
    // opens. The two frames afterwards let the list lay its cards out. Passing false keeps the
    // first-run tutorial running.
    PopupSeriesPK& Open(bool tutorialDone = true) {
        PlayerPrefsData::SetTutorialBattleFinished(tutorialDone);
        EnterHome();
        engine.StepSeconds(0.3f);
        PopupSeriesPK* picker = PopupSeriesPK::Instance();
        EXPECT_NE(picker, nullptr);
        picker->ShowWithTutorial();
        engine.StepFrames(2);
        return *picker;
    }
    // The card of the series, scrolled into view.
    SeriesPrefab& Card(const std::string& series) {
        // The list keeps fewer cards than it has series, so the wanted one may not exist until its
        // index is scrolled to. Cards without data are skipped, and the rest are matched by title.
        // A later scroll may hand the returned card to another series, so look it up again rather
        // than keep it for long.
        const auto& free = AssetsManager::Instance().seriesDataFree;
        for (std::size_t i = 0; i < free.size(); ++i) {
            if (EnumName(free[i].series) == series) Find<SeriesPKListAdapter>("FreeTab").ScrollTo(static_cast<int>(i));
        }
        for (SeriesPrefab* card : engine.FindAll<SeriesPrefab>()) {
            if (card->HasData() && card->title->Text() == series) return *card;
        }
        ADD_FAILURE() << "no card of " << series;
        // A reference has to be returned even after the failure is recorded, so some other card
        // stands in and the test runs on.
        return *engine.FindAll<SeriesPrefab>().front();
    }
    // Checks the buttons in the order play, unlock, ads, tryOn and returns the first active one,
    // or "none".
    static std::string Offered(const SeriesPrefab& card) {
        for (const auto& [name, button] : {std::pair{"play", card.playButton}, {"unlock", card.unlockButton},
                                           {"ads", card.adsButton}, {"tryOn", card.tryOnButton}}) {
            if (button->GetGameObject().ActiveSelf()) return name;
        }
        return "none";
    }
};

TEST_F(SeriesPickerTest, EachCardOffersExactlyOneWay) {
    // InLove costs exactly 50, so this balance also tests that having just the price is enough.
    ResourcesManager::SetStar(50);
    PlayerPrefsData::SetTryOnSeries({static_cast<int>(Series::Cosplay)});
    PopupSeriesPK& picker = Open();
    EXPECT_TRUE(picker.GetGameObject().ActiveSelf());
    struct Case {
        const char* series;
        const char* offer;
    };
    const Case cases[] = {
        {"Daily", "play"},      // unlocked at the first start
        {"InLove", "unlock"},   // price 50 = the balance
        {"Job", "unlock"},      // cheaper than the balance
        {"Art", "ads"},         // too dear, no trial
        {"Cosplay", "ads"},     // too dear, tried already
        {"FairyTale", "tryOn"}, // too dear, a trial offered
    };
    for (const Case& c : cases) EXPECT_EQ(Offered(Card(c.series)), c.offer) << c.series;
    EXPECT_EQ(Card("InLove").price->Text(), "50 <sprite name=star>");
    EXPECT_FALSE(Card("Daily").price->GetGameObject().ActiveSelf());
}

// A hard flick up the list: it glides to its end, runs past it by less than the list's height, and
// comes to rest exactly at its end with the last series in view, its cards recycled on the way.
TEST_F(SeriesPickerTest, AFlungListSettlesInsideItsElasticEnd) {
    PopupSeriesPK& picker = Open();
    engine.StepSeconds(1.5f);  // the home's loading overlay lifts
    engine::EventSystem& events = *engine::EventSystem::Current(engine);
    auto& list = Find<SeriesPKListAdapter>("FreeTab");
    auto& scroll = Find<engine::ScrollRect>("FreeTab");
    const engine::Rect view = dynamic_cast<const engine::RectTransform&>(scroll.GetTransform()).WorldRect();
    const engine::Vector2 centre = vestique_test::ScreenCentre(scroll);
    // The drag runs from 0.45 of the view's height on one side of the centre to 0.45 on the other.
    // It covers 0.9 of the height and still starts and ends inside the list.
    const engine::Vector2 stroke{0, view.height * 0.45f};
    // How far the content's end has been pulled inside the view's edge: 0 at rest at the end,
    // positive while the list runs past it.
    const auto pastEnd = [&scroll] { return scroll.ContentBounds().y - scroll.ViewBounds().y; };
    float overshoot = 0;
    // Flicks until the end is reached, ten times at most, and follows each glide for up to 600
    // frames, which is 10 s. A list that never stops therefore fails the test instead of hanging
    // it. The overshoot is sampled on every frame because it is gone again once the list has
    // settled.
    for (int flick = 0; flick < 10 && scroll.VerticalNormalizedPosition() > 0.0f; ++flick) {
        vestique_test::Drag(engine, events, centre + stroke, centre - stroke, 2);
        for (int frame = 0; frame < 600 && scroll.velocity != engine::Vector2{}; ++frame) {
            engine.Step(1.0f / 60);
            overshoot = std::max(overshoot, pastEnd());
        }
        vestique_test::StepUntilSettled(engine, scroll);
    }
    EXPECT_GT(overshoot, 0.0f) << "the flick ran past the end";
    EXPECT_LT(overshoot, scroll.ViewBounds().height);
    EXPECT_FLOAT_EQ(pastEnd(), 0.0f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    const int count = list.ItemsCount();
    EXPECT_EQ(count, static_cast<int>(AssetsManager::Instance().seriesDataFree.size()));
    ASSERT_NE(list.HolderOfItem(count - 1), nullptr);
    // Fewer card objects than series means that cards were reused while scrolling.
    EXPECT_LT(static_cast<int>(picker.freeContent->Children().size()), count) << "its cards were recycled";
    // Back to the top by the wheel.
    events.Wheel(centre.x, centre.y, {0, 100});
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    EXPECT_NE(list.HolderOfItem(0), nullptr);
}

TEST_F(SeriesPickerTest, UnlockingChecksTheBalanceAtTheTap) {
    ResourcesManager::SetStar(50);
    Open();
    // Both cards are fetched before the purchase, so the job card was set up while the balance was
    // still 50.
    SeriesPrefab& inLove = Card("InLove");
    SeriesPrefab& job = Card("Job");
    inLove.unlockButton->Click();
    EXPECT_EQ(ResourcesManager::Star(), 0);
    EXPECT_EQ(Offered(Card("InLove")), "play");
    // The job card still offers its unlock from before; the tap finds 0 stars and refuses.
    job.unlockButton->Click();
    EXPECT_EQ(ResourcesManager::Star(), 0);
    const auto unlocked = PlayerPrefsData::UnlockedSeries();
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), static_cast<int>(Series::Job)), 0);
}

TEST_F(SeriesPickerTest, StarVideoPaysTwentyEvenWithEveryEffectBusy) {
    PopupSeriesPK& picker = Open();
    // Leaves no effect idle when the reward arrives: the stars must be paid even if none is free
    // to play.
    for (auto& fx : picker.starFx) fx->Play();
    Card("Art").adsButton->Click();
    EXPECT_EQ(bridge.calls.back(), "ShowRewardedVideo:pk_group");
    // The parameter's key ends in a space, and the lookup has to spell it the same way.
    EXPECT_EQ(Last("pk_group_ads")["pk_grouptheme "], "Art");
    EXPECT_EQ(ResourcesManager::Star(), 20);
    EXPECT_EQ(Offered(Card("Job")), "unlock") << "the cards are set up again";
}

TEST_F(SeriesPickerTest, PlayStartsOneBattleThroughTheFindOpponentScreen) {
    Open();
    // Taken after Open, so that the loads which led to the home are not counted.
    const std::size_t loadsBefore = SceneChanger::Instance().sceneHistory.size();
    Card("Daily").playButton->Click();
    EXPECT_EQ(Count("pk_start"), 1);
    EXPECT_EQ(ConfigGame::currentSeries, Series::Daily);
    EXPECT_TRUE(findOpponent->GetGameObject().ActiveSelf());
    EXPECT_EQ(Count("loading_start"), 1);
    engine.StepSeconds(3.0f);
    EXPECT_EQ(Active(), "Gameplay");
    EXPECT_EQ(SceneChanger::Instance().sceneHistory.size(), loadsBefore + 1) << "one load for one battle";
}

TEST_F(SeriesPickerTest, TrialPlaysOnceThenOffersTheStarVideo) {
    Open();
    Card("FairyTale").tryOnButton->Click();
    // Searches all the calls instead of the last one, as others may follow the video within the
    // same click.
    EXPECT_NE(std::find(bridge.calls.begin(), bridge.calls.end(), "ShowRewardedVideo:try_on_series"), bridge.calls.end());
    EXPECT_EQ(ConfigGame::currentSeries, Series::FairyTale);
    const auto tried = PlayerPrefsData::TryOnSeries();
    EXPECT_EQ(std::count(tried.begin(), tried.end(), static_cast<int>(Series::FairyTale)), 1);
    engine.StepSeconds(3.0f);
    EXPECT_EQ(Active(), "Gameplay");
}

TEST_F(SeriesPickerTest, FirstRunSpotlightsTheFirstCardAndHomeIsRefused) {
    PopupSeriesPK& picker = Open(false);
    // Entering the home logged step 1; showing the picker moves the tutorial to step 2 and its
    // hand from the battle button to the first card.
    EXPECT_EQ(Last("tutorial_progress")["tutorial_step"], 2);
    auto& tutorial = Find<HomeScreen::Tutorial>("Tutorial");
    ASSERT_NE(tutorial.CurrentHand(), nullptr);
    EXPECT_EQ(tutorial.CurrentHand()->GetGameObject().Name(), "PlayBtnHand");
    EXPECT_FALSE(Object("BattleBtnHand")->ActiveSelf());
    picker.homeButton->Click();
    EXPECT_TRUE(picker.GetGameObject().ActiveSelf()) << "the picker stays during the first-run tutorial";
}

TEST_F(SeriesPickerTest, HomeButtonHidesThePicker) {
    PopupSeriesPK& picker = Open();
    picker.homeButton->Click();
    // The picker gets half a second to hide, and the home must still be the active scene
    // afterwards.
    engine.StepSeconds(0.5f);
    EXPECT_FALSE(picker.GetGameObject().ActiveSelf());
    EXPECT_EQ(Active(), "Main");
}

}  // namespace
