/*
 * Tests the toolkit's common host: its settings, the watch on the internet connection, the loading
 * popup and the no-video toast. A scripted web client answers the probes and the engine is stepped
 * by hand, so waits of many seconds run at once and at known times. NqCommon::Instance creates the
 * host with its canvas, but the watch runs only after Initialize has published the settings. The
 * connection watch and the toast follow game time and stop at time scale 0, while the popup's
 * time-out follows real time. The drawn tests render the interface into a recording target and
 * look at what was painted.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/net/ScriptedWebClient.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"
#include "tests/support/RecordingRenderContext.h"
#include "tests/support/TempFolder.h"
#include "toolkit/common/ConnectionManager.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonCanvas.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/common/NqCommonConst.h"
#include "toolkit/common/NqCommonPopupLoading.h"
#include "toolkit/common/RotateLoop.h"
#include "toolkit/common/ToastNoVideo1.h"

namespace NqToolKit {
namespace {

// Names under .test are reserved and belong to no real site; the scripted client supplies the
// answers.
constexpr const char* kProbe = "https://probe.test/a";
constexpr const char* kSecondProbe = "https://probe.test/b";

// Supplies the engine, the shipped data and a scripted web client. The engine member is built
// before SetUp runs, so the host created by a test finds an engine to belong to.
class NqCommonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
        auto client = std::make_unique<engine::ScriptedWebClient>();
        // The plain pointer is taken before the move hands the client over; the tests use it to
        // script answers and count requests.
        web = client.get();
        engine::WebRequest::Use(std::move(client));
        // The tests count requests to this page after Initialize, so the list set here has to
        // survive that call.
        NqCommonConfig::DomainsCheckInternet = {kProbe};
    }

    NqCommon& Started() {
        NqCommon& host = NqCommon::Instance();
        host.Initialize();
        return host;
    }
    // Counts the report lines in the captured log. It can see them only while debug logging is
    // enabled; a product build suppresses them.
    int Reports(const char* result) const {
        return engine::Log::Count(engine::LogLevel::Info, std::string("==> Handle Connection Result ") + result);
    }

    engine::Engine engine;
    engine::ScriptedWebClient* web = nullptr;
};

TEST_F(NqCommonTest, BeforeInitializeNothingIsCheckedAndTheConnectionCountsAsWorking) {
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    NqCommon& host = NqCommon::Instance();
    // Longer than the shipped interval of 30 seconds, so a watch that was already running would
    // have sent a probe.
    engine.StepSeconds(40);
    EXPECT_TRUE(host.IsInternetAvailability());
    EXPECT_TRUE(web->Requests().empty());
    EXPECT_EQ(engine.Find("NqCommon"), &host.GetGameObject());
    EXPECT_NE(host.GetGameObject().GetTransform().Find(NqCommonCanvas::RESOURCE_NAME), nullptr);
}

TEST_F(NqCommonTest, InitializeRunsOncePublishingTheShippedSettings) {
    NqCommon& host = Started();
    host.Initialize();
    // The second Initialize must return without doing its work again, which shows as a single log
    // line.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Initialize Helper"), 1);
    EXPECT_EQ(NqCommonConst::PolicyLink, "https://vestique.example/privacy-policy");
    EXPECT_FALSE(NqCommonConst::DisableAllDebugLog);
    EXPECT_TRUE(NqCommonConfig::EnableNetworkReachable);
    EXPECT_TRUE(NqCommonConfig::EnableInternetConnection);
    EXPECT_EQ(NqCommonConfig::IntervalCheckInternetConnection, 30);
    EXPECT_EQ(host.connectionResult, ConnectionResult::Working);
}

TEST_F(NqCommonTest, AProductBuildForcesEveryDisableSwitch) {
    vestique_test::TempFolder data;
    // The product build flag wins over the explicit false beside it, and also sets the two
    // switches that the file does not name.
    std::ofstream(data / "CommonSettingsData.json") << R"({"EnableProductBuild": true, "DisableAllDebugLog": false})";
    engine::Resources::SetDataRoot(data.Path());
    Started();
    EXPECT_TRUE(NqCommonConst::DisableAllDebugLog);
    EXPECT_TRUE(NqCommonConst::DisableAllDebugMode);
    EXPECT_TRUE(NqCommonConst::DisableInGameDebug);
    // Cleared after the start, so the zero below concerns only the result handled on the next
    // line.
    engine::Log::ClearCaptured();
    NqCommon::Instance().HandleConnectionResult(ConnectionResult::Working);
    EXPECT_EQ(Reports("Working"), 0);
}

TEST_F(NqCommonTest, AMissingSettingsAssetIsReportedAndTheWatchRunsOnANewAssetsValues) {
    vestique_test::TempFolder empty;
    engine::Resources::SetDataRoot(empty.Path());
    Started();
    // The start goes on after this error, with the reachability watch enabled and the usual 30
    // second interval.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Not Found Common Setting. Go to RkPlugins > Setting!"), 1);
    EXPECT_TRUE(NqCommonConfig::EnableNetworkReachable);
    EXPECT_EQ(NqCommonConfig::IntervalCheckInternetConnection, 30);
}

TEST_F(NqCommonTest, TheFirstProbeWaitsForTheIntervalAndFollowsItWhileWorking) {
    web->RespondText(kProbe, "ok");
    Started();
    // The stops lie around the due times: no probe at 29.5 seconds, one at 31, still one at 59,
    // two at 62. The margin leaves room for the watch's own tick and the first request.
    engine.StepSeconds(29.5f);
    EXPECT_EQ(web->CountRequests(kProbe), 0);
    engine.StepSeconds(1.5f);
    EXPECT_EQ(web->CountRequests(kProbe), 1);
    EXPECT_EQ(web->Requests()[0].timeoutSeconds, 0);  // no time-out of its own
    engine.StepSeconds(28);
    EXPECT_EQ(web->CountRequests(kProbe), 1);
    engine.StepSeconds(3);
    EXPECT_EQ(web->CountRequests(kProbe), 2);
}

TEST_F(NqCommonTest, OfflineDeviceThenBackOnlineWithTheProbe) {
    NqCommon& host = Started();
    // The probe answers after 30 frames, half a second at 60 frames a second; the 0.6 in the limit
    // below allows for it.
    web->RespondText(kProbe, "ok", 30);
    engine.StepSeconds(0.5f);
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // A little over one second, enough for one tick of the watch to notice that the device is
    // offline. No probe is sent in that state.
    engine.StepSeconds(1.1f);
    EXPECT_EQ(host.connectionResult, ConnectionResult::NetworkCardDisabled);
    EXPECT_FALSE(host.IsInternetAvailability());
    EXPECT_TRUE(web->Requests().empty());

    engine::Device::SetInternetReachability(engine::NetworkReachability::ViaCarrier);
    // Coming back needs a successful probe, not just a reachable device. After a failure the watch
    // waits 5 seconds instead of 30, and the loop gives up after 10 seconds of game time.
    const float back = engine::Time::GameTime();
    while (host.connectionResult != ConnectionResult::Working && engine::Time::GameTime() - back < 10) engine.Step();
    EXPECT_EQ(host.connectionResult, ConnectionResult::Working);
    EXPECT_LE(engine::Time::GameTime() - back, 5.0f + 1.0f + 0.6f);  // the interval, a tick, the request
}

TEST_F(NqCommonTest, WithoutTheProbeReachabilityAloneDecides) {
    NqCommon& host = Started();
    // Switched off after Started, because Initialize publishes the shipped settings, where the
    // probe is enabled.
    NqCommonConfig::EnableInternetConnection = false;
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine.StepSeconds(1.2f);
    EXPECT_EQ(host.connectionResult, ConnectionResult::NetworkCardDisabled);
    engine::Device::SetInternetReachability(engine::NetworkReachability::ViaLocalArea);
    // With no probe to wait for, the next tick is enough; the 5 second retry does not apply.
    engine.StepSeconds(1.1f);
    EXPECT_EQ(host.connectionResult, ConnectionResult::Working);
    EXPECT_TRUE(web->Requests().empty());
}

TEST_F(NqCommonTest, WithTheReachabilityWatchOffTheConnectionAlwaysCounts) {
    NqCommon& host = Started();
    NqCommonConfig::EnableNetworkReachable = false;
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Even a recorded failure on an offline device does not count once the watch is off.
    host.HandleConnectionResult(ConnectionResult::CannotReachInternet);
    engine.StepSeconds(40);
    EXPECT_TRUE(host.IsInternetAvailability());
    EXPECT_TRUE(web->Requests().empty());
}

TEST_F(NqCommonTest, OneWorkingProbeIsEnoughAndAllFailingIsReportedOnce) {
    NqCommon& host = Started();
    NqCommonConfig::DomainsCheckInternet = {kProbe, kSecondProbe};
    web->Fail(kProbe, "refused", 1);
    web->RespondText(kSecondProbe, "ok", 3);
    // Reporting a failure by hand puts the watch on its 5 second retry, so a check falls within
    // the next 6 seconds.
    host.HandleConnectionResult(ConnectionResult::CannotReachInternet);
    engine.StepSeconds(6);
    // The first page fails early and the second answers later. The early failure must not settle
    // the check while another probe is still under way.
    EXPECT_EQ(host.connectionResult, ConnectionResult::Working);

    web->Fail(kSecondProbe, "timed out", 2, 0);
    web->Fail(kProbe, "server error", 1, 503);
    host.HandleConnectionResult(ConnectionResult::CannotReachInternet);
    // The call above logs a report of its own; without clearing, the count below would be 2.
    engine::Log::ClearCaptured();
    // Long enough for one check and both answers, too short for a second check that would report
    // again.
    engine.StepSeconds(5.5f);
    EXPECT_EQ(host.connectionResult, ConnectionResult::CannotReachInternet);
    EXPECT_EQ(Reports("CannotReachInternet"), 1);
    EXPECT_EQ(ConnectionManager::Instance().AvailableServers(), 0);
}

TEST_F(NqCommonTest, ALateAnswerOfAnEarlierCheckIsDiscarded) {
    NqCommon& host = Started();
    // Starts the short retry. The first check comes after about 5 seconds and its failure, due 8
    // seconds later, at about 13; the second check succeeds at about 10 or 11, in between.
    host.HandleConnectionResult(ConnectionResult::CannotReachInternet);
    web->Fail(kProbe, "no route", 60 * 8);  // the first check's probe answers after the next check
    engine.StepSeconds(5.5f);
    ASSERT_EQ(web->CountRequests(kProbe), 1);
    // Scripted once the first request is on its way, so this answer serves the second check.
    web->RespondText(kProbe, "ok", 1);
    engine.StepSeconds(5.5f);
    ASSERT_EQ(web->CountRequests(kProbe), 2);
    EXPECT_EQ(host.connectionResult, ConnectionResult::Working);
    // Removes the failure reported by hand at the start, so that only a late report could be
    // counted.
    engine::Log::ClearCaptured();
    engine.StepSeconds(3);  // the first probe's failure is due now
    EXPECT_EQ(host.connectionResult, ConnectionResult::Working);
    EXPECT_EQ(Reports("CannotReachInternet"), 0);
}

TEST_F(NqCommonTest, ChecksStandStillWhileTheTimeScaleIsZero) {
    NqCommon& host = Started();
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::Time::SetTimeScale(0);
    // Three seconds of stepping add no game time, so the one second tick does not come and the
    // offline device goes unnoticed.
    engine.StepSeconds(3);
    EXPECT_EQ(host.connectionResult, ConnectionResult::Working);
    engine::Time::SetTimeScale(1);
    engine.StepSeconds(1.1f);
    EXPECT_EQ(host.connectionResult, ConnectionResult::NetworkCardDisabled);
}

TEST_F(NqCommonTest, TheLoadingPopupHidesAtTheTimeOutOfItsLatestShowAfterAHide) {
    NqCommon& host = Started();
    NqCommonPopupLoading& popup = *NqCommon::UI().PopupLoading;
    EXPECT_FALSE(popup.IsShowing());
    host.ShowLoading(true, 20);
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_TRUE(popup.IconAds->ActiveSelf());
    engine.StepSeconds(5);
    // Hiding has to cancel the running time-out. The second show comes 6 seconds after the first
    // and ends at 26; an old time-out left alive would close it at 20.
    host.HideLoading();
    EXPECT_FALSE(popup.IsShowing());
    engine.StepSeconds(1);
    host.ShowLoading(false, 20);
    EXPECT_FALSE(popup.IconAds->ActiveSelf());
    engine::Time::SetTimeScale(0);  // the time-out runs on real time
    // Now 25.8 seconds after the first show, well past its time-out of 20 but just short of the
    // second one.
    engine.StepSeconds(19.8f);
    EXPECT_TRUE(popup.IsShowing());
    engine.StepSeconds(0.4f);
    EXPECT_FALSE(popup.IsShowing());
}

TEST_F(NqCommonTest, ASecondShowKeepsTheEarlierTimeOut) {
    NqCommon& host = Started();
    host.ShowLoading(true, 3);
    engine.StepSeconds(1);
    host.ShowLoading(true, 20);
    // 3.2 seconds after the first show. Without a hide in between, the time-out of 3 stays in
    // force and the later 20 does not extend it.
    engine.StepSeconds(2.2f);
    EXPECT_FALSE(NqCommon::UI().PopupLoading->IsShowing());
}

TEST_F(NqCommonTest, TheNoVideoToastFadesInRisesFadesOutAndSwitchesOff) {
    NqCommon& host = Started();
    ToastNoVideo1& toast = *NqCommon::UI().goToastNoVideo;
    host.ShowToastNoVideo();
    // The host switches the toast on a moment later, not within the call.
    EXPECT_FALSE(toast.GetGameObject().ActiveSelf());
    engine.StepSeconds(0.05f);
    ASSERT_TRUE(toast.GetGameObject().ActiveSelf());
    EXPECT_EQ(toast.text->Text(), "Video is not ready yet");
    // The fade-in is over while the rise has not begun: the background rests at 0.8, the text is
    // fully opaque and y is still 200.
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(toast.bg->Alpha(), 0.8f, 1e-4);
    EXPECT_NEAR(toast.text->Alpha(), 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(toast.bg->GetTransform().LocalPosition().y, 200);
    engine.StepSeconds(1.6f);  // halfway through the rise
    EXPECT_GT(toast.bg->GetTransform().LocalPosition().y, 300);
    EXPECT_LT(toast.text->Alpha(), 0.7f);

    // Called straight on the toast while it is still rising. Position and text alpha must be reset
    // at once, before any step, or the second showing would begin halfway up.
    toast.StartShow("again");  // restarts from the start position
    EXPECT_FLOAT_EQ(toast.bg->GetTransform().LocalPosition().y, 200);
    EXPECT_FLOAT_EQ(toast.text->Alpha(), 0);
    // A showing lasts about 3 seconds: still on at 2.9, off at 3.1, with the background left at
    // its end height of 600.
    engine.StepSeconds(2.9f);
    EXPECT_TRUE(toast.GetGameObject().ActiveSelf());
    engine.StepSeconds(0.2f);
    EXPECT_FALSE(toast.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(toast.bg->GetTransform().LocalPosition().y, 600);
}

TEST_F(NqCommonTest, TheToastStandsStillWhileTheTimeScaleIsZero) {
    Started();
    ToastNoVideo1& toast = *NqCommon::UI().goToastNoVideo;
    // StartShow is called without the host here, so the object is switched on by hand first.
    toast.GetGameObject().SetActive(true);
    toast.StartShow("held");
    engine.StepSeconds(2);
    // Taken 2 seconds into the showing, when both height and alpha are changing, so an animation
    // that ran on would be noticed.
    const float y = toast.bg->GetTransform().LocalPosition().y;
    const float alpha = toast.text->Alpha();
    engine::Time::SetTimeScale(0);
    engine.StepSeconds(5);
    EXPECT_TRUE(toast.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(toast.bg->GetTransform().LocalPosition().y, y);
    EXPECT_FLOAT_EQ(toast.text->Alpha(), alpha);
    engine::Time::SetTimeScale(1);
    // Only game time counts: 2 seconds before the halt and 1.2 after it pass the 3 second end, the
    // 5 in between do not.
    engine.StepSeconds(1.2f);
    EXPECT_FALSE(toast.GetGameObject().ActiveSelf());
}

// Adds drawing to the base fixture. The screen has the same size as the recording target, so
// layout positions can be compared directly with drawn ones.
class NqCommonDrawnTest : public NqCommonTest {
protected:
    void SetUp() override {
        NqCommonTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
    }
    // The frame's interface as the screen shows it.
    engine::RecordingRenderContext Drawn() {
        engine::RecordingRenderContext target{1080, 1920};
        engine::UiRenderPass(engine).Render(target);
        return target;
    }
};

TEST_F(NqCommonDrawnTest, TheShownToastAndLoadingPopupAreDrawnOnTheToolkitCanvas) {
    NqCommon& host = Started();
    EXPECT_TRUE(Drawn().DrawnNames().empty());  // both off until shown

    host.ShowToastNoVideo();
    // Late enough for the text to be opaque, early enough for the toast to be still about 200
    // above the centre: 1920 / 2 - 200 puts it at y 760.
    engine.StepSeconds(0.7f);
    host.ShowLoading(true, 20);
    engine.Step();
    engine::RecordingRenderContext target = Drawn();
    const auto* text = target.Find("Video is not ready yet");
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->color.a, 1.0f, 1e-4);
    // The background sits 200 units above the screen's centre (y down on the target).
    EXPECT_NEAR(text->area.y + text->area.height / 2, 1920 / 2 - ToastNoVideo1::START_Y, 0.5f);
    ASSERT_NE(target.Find(NqCommonCanvas::SPINNER_PICTURE), nullptr);
    ASSERT_NE(target.Find(NqCommonCanvas::ICON_ADS_PICTURE), nullptr);
    const auto names = target.DrawnNames();
    // Names are listed in drawing order, so the last one lies on top.
    EXPECT_EQ(names.back(), "Video is not ready yet");  // the toast lies over the popup

    // Hides first, so that the next show starts afresh, this time without the ads icon.
    host.HideLoading();
    host.ShowLoading(false, 20);
    engine.StepSeconds(0.5f);
    target = Drawn();
    EXPECT_NE(target.Find(NqCommonCanvas::SPINNER_PICTURE), nullptr);
    EXPECT_EQ(target.Find(NqCommonCanvas::ICON_ADS_PICTURE), nullptr);
    const RotateLoop& spinner = *NqCommon::UI().PopupLoading->GetGameObject().GetComponentInChildren<RotateLoop>();
    // Half a second at 200 degrees a second is about -100. The angle is expected to run on below
    // zero, not to wrap to 260.
    EXPECT_LT(spinner.rectComponent->LocalEulerAngles().z, -90);  // clockwise, about 200 degrees a second
}

TEST_F(NqCommonDrawnTest, TheDrawnPopupGoesAtItsTimeOutOnRealTime) {
    NqCommon& host = Started();
    host.ShowLoading(true, 2);
    engine::Time::SetTimeScale(0);
    // Game time stands still here, so the wait is measured on the real-time clock; the popup is
    // looked at 0.1 seconds before and after its 2 second time-out.
    const float shown = engine::Time::RealtimeSinceStartup();
    while (engine::Time::RealtimeSinceStartup() - shown < 1.9f) engine.Step();
    EXPECT_NE(Drawn().Find(NqCommonCanvas::SPINNER_PICTURE), nullptr);
    while (engine::Time::RealtimeSinceStartup() - shown < 2.1f) engine.Step();
    EXPECT_FALSE(NqCommon::UI().PopupLoading->IsShowing());
    EXPECT_TRUE(Drawn().DrawnNames().empty());
    EXPECT_TRUE(Drawn().CallsOf(engine::RecordingRenderContext::Kind::Fill).empty());  // nor its dimmer
}

TEST_F(NqCommonTest, TheHostBelongsToTheCurrentEngine) {
    {
        // This engine is created after the fixture's and destroyed at the end of the block, which
        // makes the fixture's engine the current one again.
        engine::Engine earlier;
        Started();
        ASSERT_TRUE(NqCommonConfig::EnableNetworkReachable);
    }
    // Must give a new host on the remaining engine, not the one that went with the inner engine.
    // The new host is not initialized, and the settings published by the old one are back to off.
    NqCommon& host = NqCommon::Instance();
    EXPECT_EQ(&host.GetEngine(), &engine);
    EXPECT_FALSE(host.IsInitialized());
    EXPECT_FALSE(NqCommonConfig::EnableNetworkReachable);
}

}  // namespace
}  // namespace NqToolKit
