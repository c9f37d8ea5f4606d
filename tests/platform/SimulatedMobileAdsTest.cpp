/*
 * Drives the simulated ad network and consent information frame by frame. Each test sets how the
 * simulation should answer, makes its requests, steps the engine and then checks what the
 * callbacks recorded. Load answers come on a later engine step, so a check made before that step
 * sees nothing yet.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/testing/PlatformDriver.h"

namespace {

using platform::AdFormat;
using Kind = platform::FullScreenAd::Kind;

class SimulatedMobileAdsTest : public ::testing::Test {
protected:
    SimulatedMobileAdsTest() { }

    // Loads one interstitial; counts the answers.
    void Load(const std::string& unit = "unit") {
        driver.MobileAds().LoadFullScreen(Kind::Interstitial, unit, {},
                                          [this](std::shared_ptr<platform::FullScreenAd> ad, const platform::AdError* e) {
                                              if (ad) loaded.push_back(std::move(ad));
                                              if (e) errors.push_back(*e);
                                          });
    }

    engine::Engine engine;
    platform::PlatformDriver driver;
    std::vector<std::shared_ptr<platform::FullScreenAd>> loaded;
    std::vector<platform::AdError> errors;
};

TEST_F(SimulatedMobileAdsTest, AnswersOnALaterFrameAndAFillRateThinsDeterministically) {
    driver.MobileAds().Server().SetFillRate(AdFormat::Interstitial, 0.5);
    for (int i = 0; i < 4; ++i) Load();
    EXPECT_TRUE(loaded.empty() && errors.empty()) << "never inside the call";
    engine.Step();
    // Half of the four requests are filled and the other half get NO_FILL; exact counts can be
    // expected because the thinning is not random.
    EXPECT_EQ(loaded.size(), 2u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].code, platform::AdError::NO_FILL);
    EXPECT_EQ(driver.MobileAds().Server().CountRequests(AdFormat::Interstitial), 4);
}

TEST_F(SimulatedMobileAdsTest, ScriptedAnswersComeFirstWithTheirLatencyAndAnEmptyUnitFails) {
    platform::LoadScript slow;
    slow.latencySeconds = 1.0;
    slow.adSourceName = "Source A";
    driver.MobileAds().Server().ScriptLoad(AdFormat::Interstitial, slow);
    Load();
    // 0.9 s is still short of the scripted 1.0 s; the next 0.2 s brings the total to 1.1 s and the
    // ad arrives.
    engine.StepSeconds(0.9f);
    EXPECT_TRUE(loaded.empty());
    engine.StepSeconds(0.2f);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->GetResponseInfo()->adSourceName, "Source A");
    Load("");
    engine.Step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, platform::AdError::INVALID_REQUEST);
}

TEST_F(SimulatedMobileAdsTest, AShownAdOpensPaysAndClosesOnceAndCannotBeShownAgain) {
    platform::ShowScript show;
    // Keeps the ad up until UserCloses, so the test decides when the close comes.
    show.autoClose = false;
    driver.MobileAds().Server().SetShow(AdFormat::Interstitial, show);
    Load();
    engine.Step();
    platform::FullScreenAd& ad = *loaded.at(0);
    std::vector<std::string> seen;
    ad.OnOpened.Add([&] { seen.push_back("opened"); });
    ad.OnPaid.Add([&](const platform::AdValue&) { seen.push_back("paid"); });
    ad.OnClosed.Add([&] { seen.push_back("closed"); });
    ad.OnShowFailed.Add([&](const platform::AdError&) { seen.push_back("failed"); });
    ad.Show();
    // An ad is used up by Show itself, before a frame has opened it.
    EXPECT_FALSE(ad.CanShowAd());
    engine.Step();
    ASSERT_NE(driver.MobileAds().OnScreen(), nullptr);
    driver.MobileAds().OnScreen()->UserCloses();
    // This second Show on the same ad is what adds "failed" to the list; the earlier events must
    // not appear again.
    ad.Show();
    engine.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid", "closed", "failed"}));
}

TEST_F(SimulatedMobileAdsTest, ConsentChoiceIsKeptInTheStoreForALaterRun) {
    platform::ConsentScript script;
    script.inEea = true;
    driver.Consent().SetScript(script);
    platform::SimulatedConsentInformation& consent = driver.Consent();
    bool updated = false;
    consent.Update({}, [&](const platform::FormError* error) { updated = error == nullptr; });
    engine.Step();
    ASSERT_TRUE(updated);
    EXPECT_EQ(consent.GetConsentStatus(), platform::ConsentStatus::Required);
    std::shared_ptr<platform::ConsentForm> form;
    consent.LoadForm([&](std::shared_ptr<platform::ConsentForm> f, const platform::FormError*) { form = f; });
    engine.Step();
    ASSERT_TRUE(form);
    // No player answers here: the simulated form gives consent by itself by the end of the next
    // step.
    form->Show({});
    engine.Step();
    // A new object plays the part of the next run. It has had no Update, so the status it gives
    // comes from the stored choice.
    platform::SimulatedConsentInformation later;
    EXPECT_EQ(later.GetConsentStatus(), platform::ConsentStatus::Obtained);
    EXPECT_EQ(later.StoredChoice(), true);
    later.Reset();
    // The reset made through one object is seen by the other, so the choice is read from the store
    // and not from a copy in consent.
    EXPECT_EQ(consent.StoredChoice(), std::nullopt);
}

}  // namespace
