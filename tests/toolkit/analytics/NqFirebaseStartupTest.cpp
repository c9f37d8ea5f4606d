/*
 * Runs the toolkit's start-up against simulated services and checks the order of its steps, from
 * the dependency check through remote configuration to the first analytics events. A test scripts
 * the answers it wants, calls Start(), steps the engine until the fetch is done, and then compares
 * slices of one shared timeline. Entries there carry a prefix for their source, such as event,
 * remote, firebase or adjust. Success, failure, offline and late answers take different paths, yet
 * once the dependency check is settled or skipped, each is expected to end in a fetch-done event.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/firebase/DependencyStatus.h"
#include "tests/toolkit/support/ToolkitStart.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace NqToolKit {
namespace {

using vestique_test::ToolkitStart;
using Entries = std::vector<std::string>;

// Tokens of the shipped analytics settings.
constexpr const char* kFirstOpenToken = "adjust:vq4fo0";
// Used to prove absence after a failed dependency check. It is not among the milestones, so the
// slices for a successful start show loading_start through its Firebase entry alone.
constexpr const char* kLoadingStartToken = "adjust:vq1ls0";

// A filter, not an expected order: Only() returns the matching entries in the order they happened,
// as the differing results below show. A step that is not listed here stays invisible to those
// comparisons.
const Entries kMilestones = {"event:initialized=true", "event:initialized=false", "event:fetch-done",
                             "initialize-returned", kFirstOpenToken, "firebase:loading_start",
                             "firebase:campaign_first_open", "firebase:campaign_session_1",
                             "firebase:general_user_active"};

class NqFirebaseStartupTest : public ::testing::Test {
protected:
    // Dereferences the pointer directly, so a remote configuration must exist by then. The tests
    // call this after Start().
    NqRemoteConfig& Remote() { return *NqFirebase::RemoteConfig(); }
    ToolkitStart start;
};

TEST_F(NqFirebaseStartupTest, SwitchedOffBothEventsAreRaisedInsideInitialize) {
    start.UseData({{"enableFirebase", false}});
    start.Start();
    // With Firebase switched off there is nothing to wait for, so both events come before
    // initialize-returned and no engine step is needed. The first-open token still goes to Adjust.
    EXPECT_EQ(start.timeline.Only(kMilestones),
              (Entries{"event:initialized=false", "event:fetch-done", kFirstOpenToken, "initialize-returned"}));
    EXPECT_TRUE(Remote().IsFetchDone);
    EXPECT_FALSE(Remote().IsFetchSuccess);

    int late = 0;
    // The event is not replayed for handlers added after it was raised, so late stays 0. Code that
    // subscribes after Initialize has to look at IsFetchDone as well, or it may wait for good.
    NqFirebase::Instance().OnRemoteFetchDoneEvent.Add([&late] { ++late; });
    start.engine.StepSeconds(3);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(start.timeline.Count("event:fetch-done"), 1);
    EXPECT_EQ(start.driver.App().CheckCount(), 0);
    // IndexOf gives -1 for an entry that never occurred. Together with the check count of 0 this
    // shows that neither the dependency check nor remote configuration was touched.
    EXPECT_EQ(start.timeline.IndexOf("remote:defaults"), -1);
    EXPECT_EQ(Remote().GetIntCustomConfig("ad_video_battle_level"), 3);  // the editor value
}

TEST_F(NqFirebaseStartupTest, AFailedDependencyCheckEndsRemoteConfigurationBeforeTheStartUpEvents) {
    start.driver.App().SetDependencyAnswer(platform::DependencyStatus::UnavailableUpdating, 2);
    start.Start();
    start.RunUntilFetchDone();
    // The first-open token follows fetch-done in the expected slice, so a couple more frames are
    // run before it is compared.
    start.engine.StepFrames(2);
    // Here initialize-returned comes first because the answer arrives during later frames, unlike
    // the switched-off case. Fetch-done is still raised, so code waiting for it is released, and
    // Adjust gets its token while no firebase entry appears.
    EXPECT_EQ(start.timeline.Only(kMilestones), (Entries{"initialize-returned", "event:initialized=false",
                                                         "event:fetch-done", kFirstOpenToken}));
    EXPECT_TRUE(engine::Log::Contains("Could not resolve all Firebase dependencies: UnavailableUpdating"));
    EXPECT_EQ(start.timeline.IndexOf("remote:defaults"), -1);
    EXPECT_EQ(start.timeline.IndexOf(kLoadingStartToken), -1);  // loading_start only when the service is up
    EXPECT_FALSE(Remote().IsFetchSuccess);
    EXPECT_EQ(Remote().BannerType, "Adaptive");
}

TEST_F(NqFirebaseStartupTest, ADependencyCheckThatNeverAnswersHoldsStartUp) {
    start.driver.App().SetNeverAnswers();
    start.Start();
    // Thirty seconds is far beyond the one-second safety net that covers a late activation. That
    // net does not cover the dependency check: without an answer, neither fetch-done nor the
    // start-up events come.
    start.engine.StepSeconds(30);
    EXPECT_EQ(start.timeline.IndexOf("event:fetch-done"), -1);
    EXPECT_FALSE(Remote().IsFetchDone);
    EXPECT_EQ(start.timeline.IndexOf(kFirstOpenToken), -1);
}

TEST_F(NqFirebaseStartupTest, OfflineTheHeldValuesAreReadWithoutAFetch) {
    // These stand for values activated earlier and held on the device, not for a server answer.
    // Reading 45 and 9 at the end proves that they are used without a fetch.
    start.remote->simulated.SetActivatedValues({{"interval_between_interstitial", "45"}, {"ad_video_battle_level", "9"}});
    // A failing probe request is what marks the device as offline.
    start.web->Fail(start.ProbeAddress(), "Cannot resolve destination host");
    start.Start();
    start.RunUntilFetchDone();
    // The filter names remote:fetch although the expected list lacks it, so an attempted fetch
    // would show up as an extra entry and fail the comparison.
    const Entries chain = start.timeline.Only(
        {"event:initialized=true", "remote:defaults", "remote:defaults-done", "remote:fetch", "event:fetch-done"});
    EXPECT_EQ(chain, (Entries{"event:initialized=true", "remote:defaults", "remote:defaults-done", "event:fetch-done"}));
    EXPECT_EQ(start.web->CountRequests(start.ProbeAddress()), 1);
    EXPECT_DOUBLE_EQ(start.web->Requests().back().timeoutSeconds, NqRemoteConfig::PROBE_TIMEOUT_SECONDS);
    EXPECT_FALSE(Remote().IsFetchSuccess);
    EXPECT_FLOAT_EQ(Remote().IntervalBetweenInterstitial, 45);
    // This key is not among the held values, so the registered default answers. Defaults therefore
    // have to be in place before the values are read, as the chain above shows.
    EXPECT_FLOAT_EQ(Remote().IntervalInterstitialFromStart, 30);  // the ad settings' value, registered as default
    EXPECT_EQ(Remote().GetIntCustomConfig("ad_video_battle_level"), 9);
    EXPECT_TRUE(engine::Log::Contains("RemoteConfig error with no internet!"));
}

TEST_F(NqFirebaseStartupTest, WithTheServiceUpTheStartUpEventsPrecedeAFetchThatSucceeds) {
    start.remote->simulated.SetServerValues(
        {{"interval_between_interstitial", "45"}, {"ad_video_battle_level", "7"}, {"banner_type", "Banner"}});
    bool successAtDone = false;
    start.Start();
    // Subscribing after Start() is early enough here, because fetch-done comes in a later frame.
    // The handler copies IsFetchSuccess at the moment of the event, which proves that the flag is
    // set before listeners run.
    NqFirebase::Instance().OnRemoteFetchDoneEvent.Add([&] { successAtDone = Remote().IsFetchSuccess; });
    start.RunUntilFetchDone();
    EXPECT_EQ(start.timeline.Only(kMilestones),
              (Entries{"initialize-returned", "event:initialized=true", "firebase:loading_start",
                       "firebase:campaign_first_open", kFirstOpenToken, "firebase:campaign_session_1",
                       "firebase:general_user_active", "event:fetch-done"}));
    // Settings come before the fetch so that its timeout applies, and activation comes before
    // fetch-done so that listeners read the new values.
    EXPECT_EQ(start.timeline.Only({"remote:defaults", "remote:defaults-done", "remote:settings", "remote:fetch",
                                   "remote:fetched", "remote:activate", "remote:activated", "event:fetch-done"}),
              (Entries{"remote:defaults", "remote:defaults-done", "remote:settings", "remote:fetch", "remote:fetched",
                       "remote:activate", "remote:activated", "event:fetch-done"}));
    EXPECT_TRUE(successAtDone);
    EXPECT_EQ(start.remote->simulated.Settings().fetchTimeoutInMilliseconds, 2000u);
    // A minimum interval of zero keeps a recently fetched result from being reused in place of a
    // new request.
    EXPECT_EQ(start.remote->simulated.Settings().minimumFetchIntervalInMilliseconds, 0u);
    EXPECT_FLOAT_EQ(Remote().IntervalBetweenInterstitial, 45);
    EXPECT_EQ(Remote().BannerType, "Banner");
    EXPECT_EQ(Remote().GetIntCustomConfig("ad_video_battle_level"), 7);
    start.engine.StepSeconds(3);  // the safety net finds the fetch done
    EXPECT_EQ(start.timeline.Count("event:fetch-done"), 1);
}

// One way for a fetch to go wrong: a label for the failure trace, the simulated answer with its
// delay in seconds, and the log text that must result.
struct FailedFetch {
    const char* name;
    platform::FetchScript script;
    const char* line;
};

TEST_F(NqFirebaseStartupTest, AFetchThatFailsIsThrottledOrPendingEndsAtOnceReadingNothing) {
    // The last row is scripted to succeed, but after 3.0 seconds, which is past the fetch timeout
    // of 2000 milliseconds, so it has to be treated as a failure too.
    const FailedFetch cases[] = {
        {"error", {0.2, platform::FetchScript::Outcome::Failure, platform::FetchFailureReason::Error},
         "Fetch failed for unknown reason"},
        {"throttled", {0.2, platform::FetchScript::Outcome::Failure, platform::FetchFailureReason::Throttled},
         "Fetch throttled until "},
        {"pending", {0.2, platform::FetchScript::Outcome::Pending, {}}, "Latest Fetch call still pending."},
        {"slow", {3.0, platform::FetchScript::Outcome::Success, {}}, "Fetch encountered an error."},
    };
    for (const FailedFetch& failed : cases) {
        SCOPED_TRACE(failed.name);
        // Each case gets its own start, so timeline counts begin from nothing. The fixture's own
        // start object is never started in this test.
        ToolkitStart run;
        run.remote->simulated.SetServerValues({{"interval_between_interstitial", "45"}, {"ad_video_battle_level", "7"}});
        run.remote->simulated.ScriptFetch(failed.script);
        run.Start();
        run.RunUntilFetchDone();
        NqRemoteConfig& remote = *NqFirebase::RemoteConfig();
        ASSERT_TRUE(remote.IsFetchDone);
        // Being exactly one place after remote:fetched means that no activation step was recorded
        // in between.
        EXPECT_EQ(run.timeline.IndexOf("event:fetch-done"), run.timeline.IndexOf("remote:fetched") + 1);
        EXPECT_EQ(run.timeline.IndexOf("remote:activate"), -1);
        EXPECT_TRUE(engine::Log::Contains(failed.line));
        EXPECT_FALSE(remote.IsFetchSuccess);
        EXPECT_EQ(remote.BannerType, "Adaptive");
        EXPECT_EQ(remote.MaxRetryLoadAd, 0);
        // Zero shows that the values were not read at all. The offline path, which does read them,
        // would give the registered default or a held value. The custom key still answers with the
        // editor value 3.
        EXPECT_FLOAT_EQ(remote.IntervalBetweenInterstitial, 0);
        EXPECT_EQ(remote.GetIntCustomConfig("ad_video_battle_level"), 3);
        run.engine.StepSeconds(2);
        EXPECT_EQ(run.timeline.Count("event:fetch-done"), 1);
    }
}

TEST_F(NqFirebaseStartupTest, ALateActivationIsCaughtByTheRealTimeSafetyNetAndStillRefreshesTheValues) {
    start.remote->simulated.SetServerValues({{"interval_between_interstitial", "45"}, {"ad_video_battle_level", "7"}});
    // Activation takes 1.5 seconds and the safety net ends the wait after one, so fetch-done comes
    // about half a second before the values are active.
    start.remote->simulated.SetActivationLatency(1.5);
    engine::Time::SetTimeScale(0);  // a popup holds game time: the net runs on real time
    start.Start();
    start.RunUntilFetchDone();
    ASSERT_GE(start.timeline.IndexOf("event:fetch-done"), 0);
    EXPECT_EQ(start.timeline.IndexOf("remote:activated"), -1);
    NqRemoteConfig& remote = Remote();
    EXPECT_FALSE(remote.IsFetchSuccess);
    EXPECT_FLOAT_EQ(remote.IntervalBetweenInterstitial, 30);  // the held default
    EXPECT_EQ(remote.GetIntCustomConfig("ad_video_battle_level"), 3);

    // About 0.5 seconds of the activation remain, and 0.6 covers them. The values and
    // IsFetchSuccess then change without a second fetch-done, so anything copied during the event
    // has to be read again to pick up 45 and 7.
    start.engine.StepSeconds(0.6f);
    EXPECT_GE(start.timeline.IndexOf("remote:activated"), 0);
    EXPECT_TRUE(remote.IsFetchSuccess);
    EXPECT_FLOAT_EQ(remote.IntervalBetweenInterstitial, 45);
    EXPECT_EQ(remote.GetIntCustomConfig("ad_video_battle_level"), 7);
    EXPECT_EQ(start.timeline.Count("event:fetch-done"), 1);
}

TEST_F(NqFirebaseStartupTest, TheSafetyNetWaitsOneSecondAfterTheFetchAnswered) {
    // With no activation answer at all, the net is the one thing that can end the wait, so the
    // time measured below is its own.
    start.remote->simulated.SetActivationNeverAnswers();
    start.Start();
    while (start.timeline.IndexOf("remote:fetched") < 0) start.engine.Step();
    const float fetched = engine::Time::RealtimeSinceStartup();
    start.RunUntilFetchDone();
    const float waited = engine::Time::RealtimeSinceStartup() - fetched;
    // The bounds leave room for float rounding and for the length of a frame around the one-second
    // wait.
    EXPECT_GE(waited, 0.99f);
    EXPECT_LE(waited, 1.05f);
    EXPECT_FALSE(Remote().IsFetchSuccess);
}

TEST_F(NqFirebaseStartupTest, InitializeRunsOnce) {
    start.Start();
    // The repeated call comes before the engine has been stepped, while the first is still waiting
    // for its dependency answer. It must not start another check or send the events again.
    NqFirebase::Instance().Initialize();
    start.RunUntilFetchDone();
    EXPECT_EQ(start.driver.App().CheckCount(), 1);
    EXPECT_EQ(start.timeline.Count("event:initialized=true"), 1);
    EXPECT_EQ(start.timeline.Count("firebase:loading_start"), 1);
}

}  // namespace
}  // namespace NqToolKit
