/*
 * Runs two simulated ad networks side by side and checks that they share one place for a
 * full-screen ad. Both networks write their open, close and failure events into the same seen
 * list, so one sequence tells who got the screen and who was refused. The tests also ask
 * FullScreenSlot::Current() whether the place is free again after a close, a failed show, a
 * Destroy or the loss of the last holder.
 */
#include "platform/core/FullScreenSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/applovin/AppLovinDriver.h"
#include "platform/testing/PlatformDriver.h"

namespace platform {
namespace {

using Kind = FullScreenAd::Kind;
constexpr const char* kUnit = "unit";

// Both simulated networks, with their ads held on screen until closed, as in the window.
class FullScreenSlotTest : public ::testing::Test {
protected:
    // Asks the second network for one ad of each kind up front; the answers come once the engine
    // is stepped, which LoadFirst does before the first show.
    FullScreenSlotTest() {
        engine::PlayerPrefs::UseMemory();
        first.MobileAds().SetPlayerCloses(true);
        second.Sdk().SetPlayerCloses(true);
        for (auto kind : {AppLovinAdKind::Interstitial, AppLovinAdKind::Rewarded, AppLovinAdKind::AppOpen}) {
            AppLovinAdEvents& events = second.Sdk().Events(kind);
            events.Displayed.Add([this](const std::string&, const AppLovinAdInfo&) { seen.push_back("second:open"); });
            events.Hidden.Add([this](const std::string&, const AppLovinAdInfo&) { seen.push_back("second:closed"); });
            events.DisplayFailed.Add([this](const std::string&, const AppLovinError& error, const AppLovinAdInfo&) {
                seen.push_back("second:failed:" + NameOf(error.code));
            });
            second.Sdk().LoadAd(kind, kUnit);
        }
    }

    std::shared_ptr<FullScreenAd> LoadFirst(Kind kind) {
        std::shared_ptr<FullScreenAd> held;
        // The callback writes to a local, so the load must be answered within the half second
        // stepped below.
        first.MobileAds().LoadFullScreen(kind, kUnit, {}, [&held](std::shared_ptr<FullScreenAd> ad, const AdError*) {
            held = std::move(ad);
        });
        engine.StepSeconds(0.5f);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded here and the caller gets null.
        EXPECT_TRUE(held);
        if (!held) return held;
        held->OnOpened.Add([this] { seen.push_back("first:open"); });
        held->OnClosed.Add([this] { seen.push_back("first:closed"); });
        held->OnShowFailed.Add([this](const AdError& error) { seen.push_back("first:failed:" + std::to_string(error.code)); });
        return held;
    }

    engine::Engine engine;
    PlatformDriver first;
    AppLovinDriver second;
    std::vector<std::string> seen;
};

TEST_F(FullScreenSlotTest, AShowWhileAnotherNetworksAdIsUpFailsThroughItsOwnShowFailure) {
    // Every full-screen kind of the one network against every kind of the other.
    for (const Kind firstKind : {Kind::Interstitial, Kind::Rewarded, Kind::AppOpen}) {
        for (const AppLovinAdKind secondKind : {AppLovinAdKind::Interstitial, AppLovinAdKind::Rewarded, AppLovinAdKind::AppOpen}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(firstKind)) + "/" + std::to_string(static_cast<int>(secondKind)));
            seen.clear();
            const auto up = LoadFirst(firstKind);
            const auto waiting = LoadFirst(firstKind);
            ASSERT_TRUE(up && waiting);
            up->Show([] {});
            engine.Step();
            ASSERT_TRUE(second.Sdk().IsAdReady(secondKind, kUnit));
            second.Sdk().ShowAd(secondKind, kUnit, "placement");
            waiting->Show([] {});
            engine.Step();
            EXPECT_EQ(seen, (std::vector<std::string>{"first:open", "second:failed:FullscreenAdAlreadyShowing",
                                                      "first:failed:" + std::to_string(AdError::FULL_SCREEN_AD_SHOWING)}));
            EXPECT_TRUE(second.Sdk().IsAdReady(secondKind, kUnit)) << "a refused show keeps the ad";
            // The close is recorded inside this call, so the clear below removes it and the second
            // sequence starts empty.
            first.MobileAds().OnScreen()->UserCloses();

            // Once the screen is free the other network's ad is served, and now the first network waits.
            seen.clear();
            second.Sdk().ShowAd(secondKind, kUnit, "placement");
            engine.Step();
            // Loaded while the second network's ad is up: showing needs a free screen, loading
            // does not.
            const auto later = LoadFirst(firstKind);
            later->Show([] {});
            engine.Step();
            second.Sdk().CloseShownAd();
            engine.Step();
            EXPECT_EQ(seen, (std::vector<std::string>{"second:open", "first:failed:" + std::to_string(AdError::FULL_SCREEN_AD_SHOWING),
                                                      "second:closed"}));
            EXPECT_FALSE(FullScreenSlot::Current().Taken());
            // The shown ad is used up, so another is loaded for the next pair to find ready; the
            // half second lets the load finish.
            second.Sdk().LoadAd(secondKind, kUnit);
            engine.StepSeconds(0.5f);
        }
    }
}

TEST_F(FullScreenSlotTest, AnAdThatFailsToShowOrIsDroppedFreesTheScreen) {
    ShowScript fails;
    fails.fails = true;
    first.MobileAds().Server().SetShow(AdFormat::Interstitial, fails);
    const auto failing = LoadFirst(Kind::Interstitial);
    failing->Show();
    engine.Step();
    EXPECT_FALSE(FullScreenSlot::Current().Taken());

    // Puts the default show script back, so that the next case tests Destroy and not another
    // failed show.
    first.MobileAds().Server().SetShow(AdFormat::Interstitial, ShowScript{});
    auto dropped = LoadFirst(Kind::Interstitial);
    dropped->Show();
    // The pointer still holds the ad here, so it is Destroy that frees the screen, not the release
    // of the ad.
    dropped->Destroy();
    EXPECT_FALSE(FullScreenSlot::Current().Taken()) << "destroyed before it opened";
    auto onScreen = LoadFirst(Kind::Rewarded);
    onScreen->Show([] {});
    engine.Step();
    ASSERT_TRUE(FullScreenSlot::Current().Taken());
    // LoadFirst moved the ad out of its callback, so this is the last owner; the check below would
    // fail if the driver shared ownership.
    onScreen.reset();
    EXPECT_FALSE(FullScreenSlot::Current().Taken()) << "gone with its last holder";
}

}  // namespace
}  // namespace platform
