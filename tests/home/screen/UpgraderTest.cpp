/*
 * Checks the home's two upgrades, body and face, each paid with coins or by watching a video, and
 * the makeover tutorial that leads the player through them. A test sets the coin balance, enters
 * the home on a chosen day and clicks; it then compares labels, saved levels, coins and events
 * with the curves in AssetsManager. Which button a track shows depends on whether the balance
 * covers its price, and the tutorial's spotlight has to follow that choice. The spotlight tests
 * therefore pick balances just above or below a price and wait for the cutout to arrive before
 * they measure it.
 */
#include "home/screen/Upgrader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/CutoutMask.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/UiRenderPass.h"
#include "foundation/core/EffectTMPUI.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "home/screen/MainManager.h"
#include "home/screen/TutorialSelfCare.h"
#include "tests/home/HomeBed.h"
#include "tests/support/RecordingRenderContext.h"

namespace {

using HomeScreen::Upgrader;

class UpgraderTest : public HomeBed {
protected:
    // Coins and levels must be set before this call, since the panel shows the state found on
    // entering. The tutorial tests pass day 3.
    void Enter(int day = 5) {
        PlayerPrefsData::SetTutorialBattleFinished(true);
        PlayerPrefsData::SetPK_DayNo(day);
        EnterHome();
    }
    Upgrader& Panel() { return Find<Upgrader>("Upgrader"); }
    std::string Text(const std::string& path) { return Find<engine::Label>(path).Text(); }
    // Reads the object's own flag and ignores its parents. The path must exist, because the result
    // is dereferenced unchecked.
    bool Shown(const std::string& path) { return Object(path)->ActiveSelf(); }
    // Null while no hand is shown. Otherwise the parent tells whether the hand is still on a
    // button or has joined the overlay.
    engine::Transform* SpotlightHandParent() {
        auto& spotlight = Find<SelfCare::TutorialSelfCare>("TutorialSelfCare");
        return spotlight.CurrentHand() ? spotlight.CurrentHand()->Parent() : nullptr;
    }
};

// Levels start at 1. A purchase charges the price of the current level and raises it, so the
// button then shows the price for level 2. Expected values come from the curves, so retuned data
// does not break the test.
TEST_F(UpgraderTest, CoinStepChargesTheLevelsPriceAndShowsTheNext) {
    ResourcesManager::SetCoin(1000);
    Enter();
    const SelfCareData& body = AssetsManager::Instance().upgradeBodyData;
    EXPECT_EQ(Text("UpgradeBodyButton/Price"), std::to_string(body.GetIncreaseCoin(1)) + " <sprite name=coin>");
    EXPECT_EQ(Text("UpgradeBodyGroup/Level"), "Level 1");
    EXPECT_EQ(Text("UpgradeBodyGroup/Percent"), "+" + std::to_string(body.GetIncreasePercent(1)) + "%");
    Find<engine::Button>("UpgradeBodyButton").Click();
    EXPECT_EQ(ResourcesManager::Coin(), 1000 - body.GetIncreaseCoin(1));
    EXPECT_EQ(PlayerPrefsData::HeartPercentAdditionalLevel(), 2);
    EXPECT_EQ(Text("UpgradeBodyButton/Price"), std::to_string(body.GetIncreaseCoin(2)) + " <sprite name=coin>");
    // The number at the end is the day's count of upgrades, not the level. The two tracks spell
    // their event names differently, with and without the last underscore.
    EXPECT_EQ(Count("makeover_body_up_1"), 1);
    Find<engine::Button>("SkinCareButton").Click();
    EXPECT_EQ(Count("makeover_face_up1"), 1);
    EXPECT_EQ(PlayerPrefsData::ExpPercentAdditionalLevel(), 2);
    // A floating text rises from the track.
    EXPECT_FALSE(engine.FindAll<EffectTMPUI>().empty());

    // A new day numbers the events from 1 again.
    PlayerPrefsData::SetLastLoginDay(PlayerPrefsExtension::MinDateTime());
    EnterHome();
    Find<engine::Button>("UpgradeBodyButton").Click();
    EXPECT_EQ(Count("makeover_body_up_1"), 2);
}

TEST_F(UpgraderTest, ExactlyThePriceBuysBothUpgrades) {
    const SelfCareData& body = AssetsManager::Instance().upgradeBodyData;
    const SelfCareData& face = AssetsManager::Instance().skincareData;
    // With the shipped prices of 112 and 168 the balance is 280: the body leaves 168, exactly the
    // face's price, and the face leaves 0. Both purchases sit on the boundary where the balance
    // equals the price.
    ResourcesManager::SetCoin(static_cast<int>(body.GetIncreaseCoin(1) + face.GetIncreaseCoin(1)));
    Enter();
    ASSERT_TRUE(Shown("UpgradeBodyButton"));
    Find<engine::Button>("UpgradeBodyButton").Click();
    EXPECT_EQ(PlayerPrefsData::HeartPercentAdditionalLevel(), 2);
    EXPECT_EQ(ResourcesManager::Coin(), face.GetIncreaseCoin(1));
    // The first payment must not hide this button, as the remaining coins still cover the price.
    ASSERT_TRUE(Shown("SkinCareButton"));
    Find<engine::Button>("SkinCareButton").Click();
    EXPECT_EQ(PlayerPrefsData::ExpPercentAdditionalLevel(), 2);
    EXPECT_EQ(ResourcesManager::Coin(), 0);
    EXPECT_FALSE(engine::Log::Contains("Not enough coins"));
}

TEST_F(UpgraderTest, ShortOfCoinsTheVideoPaysAndACoinTapIsRefused) {
    ResourcesManager::SetCoin(10);
    Enter();
    EXPECT_FALSE(Shown("UpgradeBodyButton"));
    EXPECT_TRUE(Shown("UpgradeBodyAdsButton"));
    // Calls the coin purchase directly, because its button is hidden at this balance. A refusal
    // must leave both the level and the day's count as they were.
    Panel().UpgradeBody(false);
    EXPECT_TRUE(engine::Log::Contains("Not enough coins"));
    EXPECT_EQ(PlayerPrefsData::HeartPercentAdditionalLevel(), 1);
    EXPECT_EQ(PlayerPrefsData::UpgradeBodyCount(), 0);
    // The group around the track is a button too, and at this balance a click on it starts the
    // video. The level rises and the 10 coins stay.
    Find<engine::Button>("UpgradeBodyGroup").Click();
    EXPECT_EQ(bridge.calls.back(), "ShowRewardedVideo:video_upgrade_body");
    EXPECT_EQ(PlayerPrefsData::HeartPercentAdditionalLevel(), 2);
    EXPECT_EQ(ResourcesManager::Coin(), 10);
    Find<engine::Button>("SkinCareAdsButton").Click();
    EXPECT_EQ(bridge.calls.back(), "ShowRewardedVideo:video_self_care");
    EXPECT_EQ(PlayerPrefsData::ExpPercentAdditionalLevel(), 2);
}

// A price that is not a number or too large for 64 bits must become the largest value, which no
// balance can cover. Converting such a float to an integer is undefined in C++ and could give a
// negative price, and subtracting that would add coins.
TEST_F(UpgraderTest, CurvesBeyondRangeNeverPayThePlayer) {
    ResourcesManager::SetCoin(5000);
    for (const float factor : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        Boot();
        // Set after Boot and before the home is entered, so the panel already works with the
        // broken curve when it first shows its price.
        AssetsManager::Instance().upgradeBodyData.increaseCoin = factor;
        EnterHome();
        EXPECT_EQ(Panel().BodyPrice(), std::numeric_limits<std::int64_t>::max()) << factor;
        EXPECT_FALSE(Shown("UpgradeBodyButton"));
        Panel().UpgradeBody(false);
        EXPECT_EQ(ResourcesManager::Coin(), 5000) << factor;
        EXPECT_EQ(PlayerPrefsData::HeartPercentAdditionalLevel(), 1) << factor;
    }
}

TEST_F(UpgraderTest, MakeoverTutorialWalksBodyFaceAndTheMakeoverButton) {
    ResourcesManager::SetCoin(1000);
    // 1000 coins cover both upgrades, so the spotlight aims at the coin buttons throughout.
    Enter(3);
    EXPECT_EQ(Last("tutorial_begin")["tutorial_mode"], "makeover");
    EXPECT_EQ(Last("tutorial_progress")["tutorial_step"], 1);
    engine.StepSeconds(0.8f);
    EXPECT_TRUE(Object("ChatBody")->ActiveSelf());
    // The hand rode on the button for a moment, then joined the overlay.
    EXPECT_EQ(SpotlightHandParent(), &Object("TutorialSelfCare/UnmaskedPanel")->GetTransform());
    // The same cutout moves from target to target, so this reference is used again for every later
    // step.
    auto& mask = dynamic_cast<engine::RectTransform&>(
        Find<engine::CutoutMask>("TutorialSelfCare/UnmaskedPanel/Unmask").GetTransform());
    auto& bodyButton = dynamic_cast<engine::RectTransform&>(Object("UpgradeBodyButton")->GetTransform());
    EXPECT_NEAR(mask.Position().x, bodyButton.Position().x, 0.5f);
    // Over a button that coins can pay for, the overlay catches the taps outside its hole.
    EXPECT_TRUE(Find<engine::CutoutOverlay>("TutorialSelfCare/UnmaskedPanel").raycastTarget);

    Find<engine::Button>("UpgradeBodyButton").Click();
    EXPECT_EQ(Last("tutorial_progress")["tutorial_step"], 2);
    EXPECT_TRUE(PlayerPrefsData::TutorialBodyFinished());
    // The bubble must go within the click itself; no time has been stepped yet.
    EXPECT_FALSE(Object("ChatBody")->ActiveSelf());
    // Every step gets the same 0.8 s for the cutout to travel before its position is compared.
    engine.StepSeconds(0.8f);
    auto& faceButton = dynamic_cast<engine::RectTransform&>(Object("SkinCareButton")->GetTransform());
    EXPECT_NEAR(mask.Position().x, faceButton.Position().x, 0.5f);

    Find<engine::Button>("SkinCareButton").Click();
    EXPECT_EQ(Count("tutorial_complete"), 1);
    EXPECT_TRUE(PlayerPrefsData::TutorialSelfCareFinished());
    engine.StepSeconds(0.8f);
    auto& makeover = dynamic_cast<engine::RectTransform&>(Object("SelfCareButton")->GetTransform());
    EXPECT_NEAR(mask.Position().x, makeover.Position().x, 0.5f);
    // Last sees just the latest step. Collecting them all in order also catches one that was
    // repeated, skipped or logged too early. By now the face purchase has brought the log to step
    // 4.
    std::vector<int> steps;
    for (const auto& record : Records()) {
        if (record.name == "tutorial_progress") steps.push_back(record.parameters["tutorial_step"]);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    // The makeover click takes the spotlight away.
    Find<engine::Button>("SelfCareButton").Click();
    EXPECT_FALSE(Object("TutorialSelfCare/UnmaskedPanel")->ActiveSelf());
}

TEST_F(UpgraderTest, ShortOfCoinsTheTutorialSpotlightsTheVideoButtonItShows) {
    // 100 coins fall short of the body's 112, so the track shows its video button and the cutout
    // must take that button's place and width.
    ResourcesManager::SetCoin(100);
    Enter(3);
    engine.StepSeconds(0.8f);
    auto& mask = dynamic_cast<engine::RectTransform&>(
        Find<engine::CutoutMask>("TutorialSelfCare/UnmaskedPanel/Unmask").GetTransform());
    auto& video = dynamic_cast<engine::RectTransform&>(Object("UpgradeBodyAdsButton")->GetTransform());
    EXPECT_TRUE(video.GetGameObject().ActiveSelf());
    EXPECT_FALSE(Object("UpgradeBodyButton")->ActiveSelf());
    EXPECT_NEAR(mask.Position().x, video.Position().x, 0.5f);
    EXPECT_NEAR(mask.Size().x, video.Size().x, 0.5f);
    // A video may never be ready: over a video button the overlay dims but lets the home be used.
    EXPECT_FALSE(Find<engine::CutoutOverlay>("TutorialSelfCare/UnmaskedPanel").raycastTarget);
    Find<engine::Button>("UpgradeBodyAdsButton").Click();
    engine.StepSeconds(0.8f);
    auto& faceVideo = dynamic_cast<engine::RectTransform&>(Object("SkinCareAdsButton")->GetTransform());
    EXPECT_NEAR(mask.Position().x, faceVideo.Position().x, 0.5f);
    // Paying by video moves the tutorial on just as coins do.
    EXPECT_EQ(Last("tutorial_progress")["tutorial_step"], 2);
}

// The body's hook aims the face step before the body is paid for; when that payment leaves too few
// coins for the face, the spotlight follows to the face's video button and stops blocking the home.
TEST_F(UpgraderTest, ABodyPaymentThatLeavesTooFewCoinsForTheFaceMovesItsSpotlightToTheVideo) {
    // The shipped curves at level 1: the body costs 112, the face 168.
    ResourcesManager::SetCoin(112 + 168 - 1);
    Enter(3);
    // The balance is built from these two prices, so the test stops if the curves have changed. Of
    // the 279 coins, 112 go to the body and 167 remain, one fewer than the face costs.
    ASSERT_EQ(Panel().BodyPrice(), 112);
    ASSERT_EQ(Panel().FacePrice(), 168);
    engine.StepSeconds(0.8f);
    Find<engine::Button>("UpgradeBodyButton").Click();
    EXPECT_LT(ResourcesManager::Coin(), Panel().FacePrice());
    // Time for the spotlight to end at the video button, although the face step was first aimed at
    // the coin button.
    engine.StepSeconds(0.8f);
    auto& mask = dynamic_cast<engine::RectTransform&>(
        Find<engine::CutoutMask>("TutorialSelfCare/UnmaskedPanel/Unmask").GetTransform());
    auto& faceVideo = dynamic_cast<engine::RectTransform&>(Object("SkinCareAdsButton")->GetTransform());
    EXPECT_TRUE(faceVideo.GetGameObject().ActiveSelf());
    EXPECT_NEAR(mask.Position().x, faceVideo.Position().x, 0.5f);
    EXPECT_NEAR(mask.Position().y, faceVideo.Position().y, 0.5f);
    EXPECT_FALSE(Find<engine::CutoutOverlay>("TutorialSelfCare/UnmaskedPanel").raycastTarget);
    // The change of target must not leave the hand behind on a button: it has to end up on the
    // overlay.
    EXPECT_EQ(SpotlightHandParent(), &Object("TutorialSelfCare/UnmaskedPanel")->GetTransform());
}

// Short of coins the makeover spotlight only dims, so the home's popups can be opened under it: each
// must then be drawn over the spotlight's overlay, bubble and hand, not beneath them.
TEST_F(UpgraderTest, PopupsOpenedDuringTheMakeoverTutorialAreDrawnOverIt) {
    struct Case {
        const char* button;
        const char* popupTitle;
    };
    // Each round enters the home again with 100 coins, so every popup is opened under a fresh
    // spotlight that only dims. The trace names the button whose round failed.
    for (const Case c : {Case{"CompetitionButton", "PK Series"}, Case{"ProfileButton", "Profile"},
                         Case{"InfoButton", "Your bonuses"}}) {
        SCOPED_TRACE(c.button);
        ResourcesManager::SetCoin(100);
        Enter(3);
        engine.StepSeconds(0.8f);
        Find<engine::Button>(c.button).Click();
        engine.StepSeconds(1.0f);
        // Records what is drawn instead of painting it. The names come in drawing order, so a
        // smaller index means further down in the picture.
        engine::RecordingRenderContext target{1080, 1920};
        engine::UiRenderPass(engine).Render(target);
        const std::vector<std::string> names = target.DrawnNames();
        const auto bubble = std::find(names.begin(), names.end(), "Make your body shine!");
        const auto title = std::find(names.begin(), names.end(), c.popupTitle);
        // Both texts must have been drawn: find returns the end for a missing one, and the order
        // check below would then compare meaningless positions.
        ASSERT_NE(bubble, names.end());
        ASSERT_NE(title, names.end());
        EXPECT_LT(bubble - names.begin(), title - names.begin()) << "the tutorial's bubble is drawn over the popup";
    }
}

TEST_F(UpgraderTest, InfoPopupShowsBothBonusesAndClosesThroughItsInterstitial) {
    // Stored before the home is entered, so that the popup has to show the percentage for level 3
    // and not the starting one.
    PlayerPrefsData::SetHeartPercentAdditionalLevel(3);
    Enter();
    Find<engine::Button>("InfoButton").Click();
    engine.Step();
    const SelfCareData& body = AssetsManager::Instance().upgradeBodyData;
    EXPECT_EQ(Text("PopupInfoUpgrade/Panel/HeartPercent"), "+" + std::to_string(body.GetIncreasePercent(3)) + "%");
    Find<engine::Button>("PopupInfoUpgrade/Panel/CloseButton").Click();
    EXPECT_EQ(bridge.calls.back(), "ShowInterstitial inter_info_close");
}

TEST_F(UpgraderTest, NoFloatingTextsIsLoggedNotACrash) {
    Boot();
    // Emptied after Boot and before the home is entered, so the purchase finds no text to pick.
    // The upgrade must go through all the same, with the missing effect only logged.
    AssetsManager::Instance().textUpgradeEffectData.bodyTexts.clear();
    ResourcesManager::SetCoin(1000);
    Enter();
    Find<engine::Button>("UpgradeBodyButton").Click();
    EXPECT_EQ(PlayerPrefsData::HeartPercentAdditionalLevel(), 2);
    EXPECT_TRUE(engine::Log::Contains("No floating texts"));
}

}  // namespace
