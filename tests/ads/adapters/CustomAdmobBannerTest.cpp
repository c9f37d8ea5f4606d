/*
 * Drives CustomAdmob's banner, native ad and consent handling through AdmobBed against the
 * simulated SDK. A test calls the adapter or initialises the front, then steps frames; nothing
 * moves between steps, so the state between a request and its answer can be checked. Results are
 * read from the callbacks, the recorded events and the simulated server's requests. Scripts for
 * loads and for consent have to be set before the request or flow they should shape.
 */
#include <gtest/gtest.h>

#include "ads/adapters/CustomAdmob.h"
#include "engine/core/Time.h"
#include "engine/net/WebResponse.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toolkit/common/NqCommonConfig.h"
#include "tests/ads/adapters/AdmobBed.h"

namespace vestique_test {
namespace {

using platform::AdFormat;
using Strings = std::vector<std::string>;

// Holds the bed and the banner answers. The answers are a member because a callback may come after
// the function that passed it has returned.
class CustomAdmobBannerTest : public ::testing::Test {
protected:
    // Forgets the start-up events, so event counts begin at zero. The server's request counts are
    // not reset.
    NqToolKit::CustomAdmob& Started() {
        NqToolKit::CustomAdmob& admob = bed.Start();
        bed.ClearEvents();
        return admob;
    }
    // Shows the banner and steps until it has answered.
    std::vector<bool> ShowAndWait(NqToolKit::CustomAdmob& admob, int frames = 2) {
        std::vector<bool> answers;
        // Writes to the member, not to the local vector, which is gone if the answer comes late.
        // With 0 frames, only an answer given inside ShowBanner itself is returned.
        admob.ShowBanner([this](bool shown) { results.push_back(shown); });
        bed.Step(frames);
        // Hands the answers over and leaves the member empty for the next show.
        answers.swap(results);
        return answers;
    }
    AdmobBed bed;
    std::vector<bool> results;
};

TEST_F(CustomAdmobBannerTest, FirstShowLoadsAnAdaptiveBottomBannerAndAnswersWhenLoaded) {
    NqToolKit::CustomAdmob& admob = Started();
    admob.ShowBanner([this](bool shown) { results.push_back(shown); });
    EXPECT_TRUE(results.empty()) << "the answer waits for the load";
    EXPECT_EQ((bed.Events()), (Strings{"Banner:load", "Banner:create"}));
    // One frame is enough for the simulated load to answer.
    bed.Step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(bed.Count("Banner:loaded"), 1);
    platform::SimulatedBannerView* view = bed.Sdk().LastBanner();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Size().kind, platform::AdSize::Kind::AnchoredAdaptive);
    EXPECT_EQ(view->Position(), platform::AdPosition::Bottom);
    EXPECT_FLOAT_EQ(admob.BannerHeight(), view->GetHeightInPixels());
    EXPECT_TRUE(admob.BannerAlreadyUsed());
    bed.Step();
    EXPECT_GT(bed.Front().timeShowCollapsibleBanner, 0) << "the impression stamps the collapsible timer";
    EXPECT_EQ(bed.Count("Banner:paid"), 0) << "the front raises no paid event of its own";
}

TEST_F(CustomAdmobBannerTest, HiddenLoadedBannerIsShownAgainWithoutARequest) {
    NqToolKit::CustomAdmob& admob = Started();
    ShowAndWait(admob);
    admob.HideBanner();
    EXPECT_FALSE(bed.Sdk().LastBanner()->IsOnScreen());
    // Taken after the first show, so an unchanged number proves that the second show used the
    // loaded view.
    const int requests = bed.Server().CountRequests(AdFormat::Banner);
    EXPECT_EQ(ShowAndWait(admob, 0), std::vector<bool>{true}) << "answered at once";
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Banner), requests);
    EXPECT_TRUE(bed.Sdk().LastBanner()->IsOnScreen());
}

TEST_F(CustomAdmobBannerTest, HideBeforeTheLoadEndsDestroysTheViewAndAnswersFalse) {
    NqToolKit::CustomAdmob& admob = Started();
    admob.ShowBanner([this](bool shown) { results.push_back(shown); });
    admob.HideBanner();
    // No frame has been stepped: HideBanner itself answers the waiting callback.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(bed.Sdk().LastBanner()->IsDestroyed());
    EXPECT_TRUE(admob.forceReload);
    // Goes past the frame in which the load would have answered.
    bed.Step(2);
    EXPECT_EQ(bed.Count("Banner:loaded"), 0) << "a destroyed view raises nothing";
}

TEST_F(CustomAdmobBannerTest, LoadFailureDestroysTheViewAnswersFalseAndTheNextShowLoadsAgain) {
    platform::LoadScript fail;
    fail.fills = false;
    fail.error.message = "Network error.";
    // The script serves one load: the first show fails and the second is filled. The total of 2
    // requests also shows that start-up asks for no banner.
    bed.Server().ScriptLoad(AdFormat::Banner, fail);
    NqToolKit::CustomAdmob& admob = Started();
    EXPECT_EQ(ShowAndWait(admob), std::vector<bool>{false});
    EXPECT_EQ(bed.Record("Banner:load_failed").AdErrorMessage, "Network error.");
    EXPECT_EQ(admob.banner, nullptr);
    EXPECT_EQ(ShowAndWait(admob), std::vector<bool>{true});
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Banner), 2);
}

TEST_F(CustomAdmobBannerTest, OfflineShowLeavesTheAnswerPending) {
    NqToolKit::CustomAdmob& admob = Started();
    bed.SetOnline(false);
    // Empty means neither true nor false: the callback has not been called, and no request has
    // gone out.
    EXPECT_TRUE(ShowAndWait(admob).empty());
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Banner), 0);
}

TEST_F(CustomAdmobBannerTest, CollapsibleExtrasGoOnlyWithTheFirstBannerRequestAfterForceReload) {
    nlohmann::json asset = AdmobBed::Asset();
    asset["useAdmobCollapsibleBanner"] = true;
    // Replaces the default asset set by the bed's constructor, so it must come before the front
    // starts.
    bed.UseAsset(asset);
    NqToolKit::CustomAdmob& admob = Started();
    // The asset sets the collapsible interval from the start to 0, so half a second is past it.
    bed.StepSeconds(0.5f);
    admob.ForceReloadBanner();
    ShowAndWait(admob);
    const platform::AdRequest first = bed.Server().LastRequest(AdFormat::Banner)->request;
    EXPECT_EQ(first.Extra("collapsible"), "bottom");
    ASSERT_TRUE(first.Extra("collapsible_request_id"));
    EXPECT_EQ(first.Extra("collapsible_request_id")->size(), 36u);
    EXPECT_TRUE(bed.Sdk().LastBanner()->IsCollapsible());
    // Destroying the banner makes the next show send a new request, but without ForceReloadBanner
    // that request carries neither extra.
    admob.DestroyBanner();
    ShowAndWait(admob);
    const platform::AdRequest second = bed.Server().LastRequest(AdFormat::Banner)->request;
    EXPECT_FALSE(second.Extra("collapsible"));
    EXPECT_FALSE(second.Extra("collapsible_request_id"));
    // A request of another kind in between clears the mark.
    admob.ForceReloadBanner();
    // Drops the current interstitial so that LoadInterstitial sends a request between the forced
    // reload and the banner.
    admob.interstitial.reset();
    admob.LoadInterstitial();
    ShowAndWait(admob);
    EXPECT_FALSE(bed.Server().LastRequest(AdFormat::Banner)->request.Extra("collapsible"));
}

TEST_F(CustomAdmobBannerTest, BannerClickReportsClickedThenOpened) {
    NqToolKit::CustomAdmob& admob = Started();
    ShowAndWait(admob);
    bed.ClearEvents();
    bed.Sdk().LastBanner()->UserClicks();
    EXPECT_EQ(bed.Events(), (Strings{"Banner:clicked", "Banner:opened"}));
}

TEST_F(CustomAdmobBannerTest, NativeAdIsHandedOutOnceAndTheNextOneIsRequestedAtOnce) {
    NqToolKit::CustomAdmob& admob = Started();
    ASSERT_TRUE(admob.IsNativeAdAvailable());
    const std::optional<NativeAdData> first = admob.GetNativeAdData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->HeadlineText, "Simulated native ad");
    EXPECT_EQ(first->ImageTextures, Strings{"native_image"});
    EXPECT_FALSE(admob.IsNativeAdAvailable());
    // The ad is used up, yet the data stays readable until the next one arrives. Both calls are
    // reported as call_show.
    const std::optional<NativeAdData> second = admob.GetNativeAdData();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->HeadlineText, first->HeadlineText) << "the same data again until a new ad loads";
    EXPECT_EQ(bed.Count("Native:call_show"), 2);
    // Taken after both calls and still one short: the next request goes out during the two frames,
    // and two calls lead to only one.
    const int requests = bed.Server().CountRequests(AdFormat::Native);
    bed.Step(2);
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Native), requests + 1);
    EXPECT_TRUE(admob.IsNativeAdAvailable());
    EXPECT_EQ(bed.Record("Native:loaded").AdSource, "Admob");
}

TEST_F(CustomAdmobBannerTest, NineRegistrationsUseTheNativeAdUp) {
    NqToolKit::CustomAdmob& admob = Started();
    engine::GameObject& view = bed.front.engine.CreateObject("NativeView");
    // Each call takes the next part of the ad, even for the same object. After nine the ad has
    // none left, so the tenth changes neither count.
    for (int i = 0; i < 9; ++i) admob.NativeAdRegisterGameObject(view);
    admob.NativeAdRegisterGameObject(view);  // nothing left to take
    EXPECT_EQ(admob.ListNativeAdComponentTypes.size(), 9u);
    EXPECT_EQ(bed.Sdk().LastNative()->RegisteredCount(), 9);
    EXPECT_FALSE(admob.GetNativeAdData());
    admob.nativeAdReady = false;  // let the load through
    EXPECT_FALSE(admob.IsNativeAdAvailable());
    bed.Step(2);
    EXPECT_TRUE(admob.ListNativeAdComponentTypes.empty()) << "a new ad starts with no parts";
    bed.ClearEvents();
    admob.NativeAdRegisterGameObject(view);
    bed.Sdk().LastNative()->UserTaps();
    EXPECT_EQ(bed.Events(), (Strings{"Native:clicked", "Native:open"}));
}

TEST_F(CustomAdmobBannerTest, NativeLoadFailureRetries) {
    platform::LoadScript fail;
    fail.fills = false;
    // Scripted before Start, because the native load is part of start-up.
    bed.Server().ScriptLoad(AdFormat::Native, fail);
    // Two frames show the failure while the retry is still waiting.
    NqToolKit::CustomAdmob& admob = bed.Start(2);
    EXPECT_EQ(bed.Count("Native:load_failed"), 1);
    EXPECT_FALSE(admob.isNativeAdLoading);
    EXPECT_EQ(admob.currentRetryNativeAd, 1);
    // The retry falls within these 2.1 seconds, and the filled load puts the counter back from 1
    // to 0.
    bed.StepSeconds(2.1f);
    EXPECT_TRUE(admob.IsNativeAdAvailable());
    EXPECT_EQ(admob.currentRetryNativeAd, 0);
}

// ---------------------------------------------------------------- consent

class CustomAdmobConsentTest : public ::testing::Test {
protected:
    // Runs after the bed member is constructed, so it removes the consent that AdmobBed has just
    // stored. With the key in place the form flow would not be reached.
    CustomAdmobConsentTest() { engine::PlayerPrefs::DeleteKey(Advertisements::USER_CONSENT_KEY); }
    AdmobBed bed;
};

TEST_F(CustomAdmobConsentTest, RequiredConsentStopsTimeShowsTheFormRecordsTheChoiceThenStartsTheNetwork) {
    platform::ConsentScript script;
    script.inEea = true;
    script.answer = platform::ConsentScript::Answer::Deny;
    bed.front.driver.Consent().SetScript(script);
    // Initialises the front directly, without Start, so the adapter can be looked at halfway
    // through the flow.
    bed.Front().Initialize();
    bed.Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "time stands still while the form is prepared and shown";
    EXPECT_FALSE(bed.Adapter().initialized);
    // Stops at the first frame with the adapter initialised. The limit of ten turns a flow that
    // never ends into a failed check and not a hang.
    for (int i = 0; i < 10 && !bed.Adapter().initialized; ++i) bed.Step();
    EXPECT_TRUE(bed.Adapter().initialized);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(bed.front.driver.Consent().FormsShown(), 1);
    EXPECT_EQ(bed.front.driver.Consent().StoredChoice(), false);
    EXPECT_EQ(bed.front.driver.Consent().LastParameters().debugGeography,
              platform::ConsentRequestParameters::DebugGeography::EEA);
    // Further frames, to show that the finished flow does not begin again.
    bed.Step(5);
    EXPECT_EQ(bed.front.driver.Consent().FormsShown(), 1) << "an obtained consent shows no second form";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(CustomAdmobConsentTest, ObtainedConsentEndsWithoutAFormAndRestoresTime) {
    // Writes the status where the simulated platform keeps it, before the front starts. The flow
    // then ends without an update request or a form.
    engine::PlayerPrefs::SetInt(platform::SimulatedConsentInformation::STATUS_KEY,
                                static_cast<int>(platform::ConsentStatus::Obtained));
    bed.Front().Initialize();
    for (int i = 0; i < 10 && !bed.Adapter().initialized; ++i) bed.Step();
    EXPECT_TRUE(bed.Adapter().initialized);
    EXPECT_EQ(bed.front.driver.Consent().FormsShown(), 0);
    EXPECT_EQ(bed.front.driver.Consent().UpdateCount(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(CustomAdmobConsentTest, PlatformErrorsEndTheFlowAndTheNetworkStartsAnyway) {
    // Each pass fails another stage: 0 the update, 1 the loading of the form, 2 its showing. In
    // each case time must run again and no choice may be stored.
    for (const int failing : {0, 1, 2}) {
        // A new bed per pass, since an adapter that is already initialised would end the loop at
        // once. Its constructor stores a consent again, so the key has to be deleted after it.
        AdmobBed local;
        engine::PlayerPrefs::DeleteKey(Advertisements::USER_CONSENT_KEY);
        platform::ConsentScript script;
        script.inEea = true;
        const platform::FormError error{platform::FormError::NETWORK_ERROR, "offline"};
        if (failing == 0) script.updateError = error;
        if (failing == 1) script.loadError = error;
        if (failing == 2) script.showError = error;
        local.front.driver.Consent().SetScript(script);
        local.Front().Initialize();
        for (int i = 0; i < 10 && !local.Adapter().initialized; ++i) local.Step();
        EXPECT_TRUE(local.Adapter().initialized) << failing;
        EXPECT_EQ(engine::Time::TimeScale(), 1) << failing;
        EXPECT_FALSE(local.front.driver.Consent().StoredChoice()) << failing;
    }
}

TEST_F(CustomAdmobConsentTest, FailedProbeRunsTheActionOnceAndLeavesTheTimeScale) {
    NqToolKit::CustomAdmob& admob = bed.Start();
    // Set after Start, so only the consent window opened below meets the refused connection.
    bed.front.web->Respond(NqToolKit::NqCommonConfig::DEFAULT_PROBE_ADDRESS, engine::WebResponse::Failure("refused"));
    // 0.5 differs from 0, the value of a pause, and from 1, the value set after a form, so either
    // change would be seen.
    engine::Time::SetTimeScale(0.5f);
    int closed = 0;
    admob.ShowBuiltInConsentWindow([&closed] { ++closed; });
    // Several frames, so that a second call of the action would be counted too.
    bed.Step(5);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
}

}  // namespace
}  // namespace vestique_test
