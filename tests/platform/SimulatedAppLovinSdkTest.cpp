/*
 * Runs the simulated ad SDK frame by frame and checks the callbacks it raises. A test scripts the
 * next load or show of an ad kind, makes the call, steps the engine past the latency and compares
 * the recorded texts, whose order is the order in which the callbacks ran. A fullscreen ad has to
 * be loaded before it is shown, and showing uses it up. Banners instead load when created and
 * again at the refresh interval until they are destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/applovin/AppLovinDriver.h"
#include "platform/applovin/AppLovinSdk.h"

namespace platform {
namespace {

// The tests use this one id for different ad kinds, which lets them show that readiness is kept
// per kind and not per id.
constexpr const char* kUnit = "unit-1";

// Records every callback of every ad format as "Kind:Event".
class SimulatedAppLovinSdkTest : public ::testing::Test {
protected:
    // The engine and driver members are complete before this body runs, so the listeners attach to
    // the driver's SDK ahead of a test's first call.
    SimulatedAppLovinSdkTest() {
        Listen(AppLovinAdKind::AppOpen, "AppOpen");
        Listen(AppLovinAdKind::Interstitial, "Inter");
        Listen(AppLovinAdKind::Rewarded, "Reward");
        Listen(AppLovinAdKind::Banner, "Banner");
    }

    void Listen(AppLovinAdKind kind, const std::string& name) {
        AppLovinAdEvents& events = AppLovinSdk::Current().Events(kind);
        // Calling note with an event name makes the callback for that event. The ad's name is
        // captured by value because the parameter refers to a temporary that is gone once Listen
        // has returned, while the callbacks live on.
        const auto note = [this, name](const char* what) {
            return [this, name, what](const std::string&, const AppLovinAdInfo& info) {
                seen.push_back(name + ":" + what);
                infos.push_back(info);
            };
        };
        events.Loaded.Add(note("Loaded"));
        events.Displayed.Add(note("Displayed"));
        events.Hidden.Add(note("Hidden"));
        events.Clicked.Add(note("Clicked"));
        events.RevenuePaid.Add(note("Paid"));
        events.RewardReceived.Add(note("Reward"));
        // Failures add to seen but not to infos, so the same index can mean different events in
        // the two lists.
        events.LoadFailed.Add([this, name](const std::string&, const AppLovinError& error) {
            seen.push_back(name + ":LoadFailed:" + NameOf(error.code));
        });
        events.DisplayFailed.Add([this, name](const std::string&, const AppLovinError& error, const AppLovinAdInfo&) {
            seen.push_back(name + ":DisplayFailed:" + NameOf(error.code));
        });
    }

    SimulatedAppLovinSdk& Sdk() { return driver.Sdk(); }

    engine::Engine engine;
    AppLovinDriver driver;
    std::vector<std::string> seen;
    std::vector<AppLovinAdInfo> infos;
};

TEST_F(SimulatedAppLovinSdkTest, InitializationAnswersOnALaterFrameWithTheConfiguration) {
    Sdk().SetConfiguration({"VN"});
    std::vector<std::string> countries;
    Sdk().OnInitialized().Add([&](const AppLovinSdkConfiguration& c) { countries.push_back(c.countryCode); });
    Sdk().SetSdkKey("key");
    Sdk().Initialize();
    // The listener is not called from inside Initialize; the answer needs a step.
    EXPECT_TRUE(countries.empty());
    engine.StepSeconds(0.5f);
    EXPECT_EQ(countries, std::vector<std::string>{"VN"});
    EXPECT_TRUE(Sdk().IsInitialized());
}

TEST_F(SimulatedAppLovinSdkTest, LoadsAnswerAfterTheirLatencyAsScripted) {
    Sdk().ScriptLoad(AppLovinAdKind::Interstitial, {.latencySeconds = 1.0, .fills = false,
                                                   .errorCode = AppLovinErrorCode::NoNetwork});
    Sdk().LoadAd(AppLovinAdKind::Interstitial, kUnit);
    // A second load while one is under way is not a second request.
    Sdk().LoadAd(AppLovinAdKind::Interstitial, kUnit);
    // 0.9 s is short of the scripted 1.0 s; the next 0.2 s go past it.
    engine.StepSeconds(0.9f);
    EXPECT_TRUE(seen.empty());
    engine.StepSeconds(0.2f);
    EXPECT_EQ(seen, std::vector<std::string>{"Inter:LoadFailed:NoNetwork"});
    EXPECT_FALSE(Sdk().IsAdReady(AppLovinAdKind::Interstitial, kUnit));

    // The script was used up by the failed load, so this one fills after the default latency,
    // which is under 0.3 s.
    Sdk().LoadAd(AppLovinAdKind::Interstitial, kUnit);
    engine.StepSeconds(0.3f);
    EXPECT_EQ(seen.back(), "Inter:Loaded");
    EXPECT_TRUE(Sdk().IsAdReady(AppLovinAdKind::Interstitial, kUnit));
    EXPECT_FALSE(Sdk().IsAdReady(AppLovinAdKind::Rewarded, kUnit));
    EXPECT_EQ(infos.back().networkName, "AppLovin");
    // Counts calls and not answers: the load repeated while one was under way is included, so
    // three calls gave two answers.
    EXPECT_EQ(Sdk().LoadCount(AppLovinAdKind::Interstitial), 3);
}

TEST_F(SimulatedAppLovinSdkTest, RewardedShowDisplaysPaysGrantsAndHidesInOrder) {
    Sdk().ScriptLoad(AppLovinAdKind::Rewarded, {.networkName = "Mintegral", .revenue = 0.02});
    Sdk().LoadAd(AppLovinAdKind::Rewarded, kUnit);
    engine.StepSeconds(0.3f);
    // Drops the Loaded entry from both lists, so that infos[0] belongs to Displayed, infos[1] to
    // Paid and infos[2] to Clicked.
    seen.clear();
    infos.clear();
    Sdk().ScriptShow(AppLovinAdKind::Rewarded, {.showSeconds = 2.0, .clicked = true});
    Sdk().ShowAd(AppLovinAdKind::Rewarded, kUnit, "shop");
    EXPECT_TRUE(seen.empty());
    // The ad stops being ready as soon as ShowAd is called, a frame before Displayed is raised.
    EXPECT_FALSE(Sdk().IsAdReady(AppLovinAdKind::Rewarded, kUnit));
    engine.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"Reward:Displayed", "Reward:Paid", "Reward:Clicked"}));
    EXPECT_EQ(infos[1].revenue, 0.02);
    EXPECT_EQ(infos[1].placement, "shop");
    EXPECT_EQ(infos[1].networkName, "Mintegral");
    // Goes past the 2.0 s show. The reward comes at the end of the show, just before Hidden, and
    // not with the payment.
    engine.StepSeconds(2.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"Reward:Displayed", "Reward:Paid", "Reward:Clicked", "Reward:Reward",
                                              "Reward:Hidden"}));
    EXPECT_FALSE(Sdk().IsShowingAd());
}

TEST_F(SimulatedAppLovinSdkTest, AnAdHeldOnScreenEndsWhenTheDriverClosesItWithoutTheRewardWhenScriptedSo) {
    Sdk().LoadAd(AppLovinAdKind::Rewarded, kUnit);
    engine.StepSeconds(0.3f);
    // With no show time the ad stays up until CloseShownAd, here for 60 s. Turning the reward off
    // leaves Hidden as the only event after closing.
    Sdk().ScriptShow(AppLovinAdKind::Rewarded, {.showSeconds = std::nullopt, .earnsReward = false});
    Sdk().ShowAd(AppLovinAdKind::Rewarded, kUnit, "");
    engine.StepSeconds(60);
    EXPECT_TRUE(Sdk().IsShowingAd());
    seen.clear();
    Sdk().CloseShownAd();
    engine.Step();
    EXPECT_EQ(seen, std::vector<std::string>{"Reward:Hidden"});
}

TEST_F(SimulatedAppLovinSdkTest, DisplayFailuresComeOnTheNextFrame) {
    // This ad was never loaded. Its failure is raised on the first frame, ahead of the
    // interstitial's Loaded, which has to wait for its latency.
    Sdk().ShowAd(AppLovinAdKind::AppOpen, kUnit, "");
    Sdk().LoadAd(AppLovinAdKind::Interstitial, kUnit);
    engine.StepSeconds(0.3f);
    Sdk().ScriptShow(AppLovinAdKind::Interstitial, {.displays = false, .errorCode = AppLovinErrorCode::AdLoadFailed});
    Sdk().ShowAd(AppLovinAdKind::Interstitial, kUnit, "");
    engine.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"AppOpen:DisplayFailed:FullscreenAdNotReady", "Inter:Loaded",
                                              "Inter:DisplayFailed:AdLoadFailed"}));
    // The failed display used the ad up.
    EXPECT_FALSE(Sdk().IsAdReady(AppLovinAdKind::Interstitial, kUnit));
}

TEST_F(SimulatedAppLovinSdkTest, BannerLoadsWhenCreatedRefreshesAndStopsWhenDestroyed) {
    Sdk().SetBannerRefreshSeconds(10);
    // Only the load made by CreateBanner fails; the refresh 10 s later is unscripted and fills.
    Sdk().ScriptLoad(AppLovinAdKind::Banner, {.fills = false});
    Sdk().CreateBanner(kUnit, AppLovinBannerPosition::TopCenter);
    Sdk().SetBannerPlacement(kUnit, "MY");
    Sdk().SetBannerExtraParameter(kUnit, "k", "v");
    Sdk().SetBannerBackgroundColor(kUnit, engine::Color::Black());
    engine.StepSeconds(0.3f);
    EXPECT_EQ(seen, std::vector<std::string>{"Banner:LoadFailed:NoFill"});
    Sdk().ShowBanner(kUnit);
    // 0.3 s and 10.3 s make 10.6 s: enough for one refresh and its latency but not for a second,
    // hence two loads in all.
    engine.StepSeconds(10.3f);
    EXPECT_EQ(seen, (std::vector<std::string>{"Banner:LoadFailed:NoFill", "Banner:Loaded", "Banner:Paid"}));
    EXPECT_EQ(infos.back().placement, "MY");
    const auto state = Sdk().Banner(kUnit);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->position, AppLovinBannerPosition::TopCenter);
    EXPECT_EQ(state->extraParameters.at("k"), "v");
    EXPECT_EQ(state->backgroundColor, engine::Color::Black());
    EXPECT_TRUE(state->visible);
    EXPECT_EQ(state->loads, 2);

    Sdk().DestroyBanner(kUnit);
    // Long enough for three refreshes, none of which may happen. The banner's state can still be
    // read afterwards, marked as destroyed.
    engine.StepSeconds(30);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Sdk().Banner(kUnit)->loads, 2);
    EXPECT_TRUE(Sdk().Banner(kUnit)->destroyed);
}

TEST_F(SimulatedAppLovinSdkTest, HidingOrDestroyingABannerNeverCreatedThrows) {
    EXPECT_THROW(Sdk().HideBanner("none"), std::runtime_error);
    EXPECT_THROW(Sdk().DestroyBanner("none"), std::runtime_error);
    // Unlike hiding and destroying, showing an unknown banner does not throw, and it does not
    // create one either.
    Sdk().ShowBanner("none");
    EXPECT_FALSE(Sdk().Banner("none").has_value());
}

TEST_F(SimulatedAppLovinSdkTest, PendingAnswersAreDroppedWithTheSdk) {
    AppLovinSdk::Current().LoadAd(AppLovinAdKind::Rewarded, kUnit);
    // Drops the SDK while the load is pending. The second stepped below is far longer than the 0.3
    // s in which an unscripted load answers elsewhere, so silence means that the answer was
    // dropped and not merely late.
    AppLovinSdk::Reset();
    engine.StepSeconds(1);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace platform
