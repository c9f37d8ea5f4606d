/*
 * Sends events through the analytics front and compares what arrives at the Firebase and Adjust
 * recorders held by the test bed. A test that expects an Adjust record first maps the event name
 * to a token, then sets the service state, sends the event and reads both recorders back. Single
 * values keep their types on the Firebase side, while partner parameters for Adjust are text, so
 * one event is often checked in both forms. Comparisons through dump() also fix the order of the
 * keys. Stored preferences and the engine log are read as side effects of the same calls.
 */
#include <gtest/gtest.h>

#include "AnalyticsTestBed.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace NqToolKit::testing {
namespace {

using nlohmann::ordered_json;

class NqAnalyticsDispatchTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so recorders and host values set in one test
    // do not carry over through this object. The first-time checks further down also need their
    // stored flags to be unset when a test begins.
    AnalyticsTestBed bed;
};

TEST_F(NqAnalyticsDispatchTest, RoutesByServiceStateUpDownAndOff) {
    bed.MapToken("rate_submit", "tok_rate");
    struct Case {
        bool firebaseUp;
        bool enabled;
        std::size_t firebase;
        std::size_t adjust;
    };
    // The second row is the telling one: with Firebase down and analytics enabled the counts are 0
    // and 1, so Adjust does not depend on Firebase being up. With analytics disabled both counts
    // are 0, whatever the Firebase state.
    for (const Case c : {Case{true, true, 1, 1}, Case{false, true, 0, 1}, Case{true, false, 0, 0},
                         Case{false, false, 0, 0}}) {
        // The expected sizes are per case, so records must not pile up: without clearing, the
        // second case would still find the Firebase record of the first. The log must start empty
        // too, because the last two cases expect a line that the first two write.
        bed.ClearEvents();
        bed.SetState(c.firebaseUp, c.enabled);
        // Debug output stays on in all four cases, so a line absent from the log is explained by
        // the service state and not by silent logging.
        bed.analytics->EnableDebug = true;
        bed.analytics->RateSubmit(4);
        EXPECT_EQ(bed.Firebase().size(), c.firebase) << c.firebaseUp << c.enabled;
        EXPECT_EQ(bed.Adjust().size(), c.adjust) << c.firebaseUp << c.enabled;
        EXPECT_EQ(engine::Log::Contains("rate_star : 4"), c.enabled);
        // The event line above follows the enabled switch alone, whereas the success line needs
        // Firebase up as well. With Firebase down and analytics enabled, the first appears and the
        // second does not.
        EXPECT_EQ(engine::Log::Contains("Send Firebase Success!!!"), c.enabled && c.firebaseUp);
    }
}

TEST_F(NqAnalyticsDispatchTest, SingleParameterFormsKeepTheirTypesAndWriteNumbersWithoutLocale) {
    // One of the four names gets a token. That is why four calls give four Firebase records but a
    // single Adjust record, the one for p_double.
    bed.MapToken("p_double", "tok_d");
    bed.analytics->EnableDebug = true;
    bed.analytics->LogEvent("p_text", "k", "v");
    bed.analytics->LogEvent("p_int", "k", 7);
    // This value is above 2147483647, the 32-bit maximum, so a conversion to int on the way to the
    // recorder would change it and fail the comparison.
    bed.analytics->LogEvent("p_long", "k", std::int64_t{9000000000});
    bed.analytics->LogEvent("p_double", "k", 1234.5);
    const auto firebase = bed.Firebase();
    ASSERT_EQ(firebase.size(), 4u);
    EXPECT_EQ(firebase[0].parameters["k"], "v");
    EXPECT_EQ(firebase[1].parameters["k"], 7);
    EXPECT_EQ(firebase[2].parameters["k"], 9000000000);
    // The type is checked here and not the value: a number turned into text or cut to an integer
    // would fail.
    EXPECT_TRUE(firebase[3].parameters["k"].is_number_float());
    ASSERT_EQ(bed.AdjustPartners().size(), 1u);
    // The partner form is plain text with a point and no grouping sign, so a locale that writes
    // 1.234,5 must not influence it.
    EXPECT_EQ(bed.AdjustPartners()[0], (ordered_json{{"k", "1234.5"}}));
    EXPECT_TRUE(engine::Log::Contains("[<color=yellow>p_double</color>] <color=white>k : 1234.5</color>"));
}

TEST_F(NqAnalyticsDispatchTest, ParameterlessEventIsTrackedWithoutPartnerParameters) {
    bed.MapToken("loading_start", "tok_load");
    bed.analytics->EnableDebug = true;
    bed.analytics->LoadingStart();
    ASSERT_EQ(bed.FirebaseNames(), std::vector<std::string>{"loading_start"});
    EXPECT_TRUE(bed.Firebase()[0].parameters.empty());
    // An event without parameters still makes one Adjust record. Its partner object exists and is
    // empty, which differs from no record at all.
    ASSERT_EQ(bed.AdjustPartners().size(), 1u);
    EXPECT_TRUE(bed.AdjustPartners()[0].empty());
    EXPECT_EQ(bed.Adjust()[0].parameters["token"], "tok_load");
    EXPECT_TRUE(engine::Log::Contains("<color=white>loading_start</color>"));
}

TEST_F(NqAnalyticsDispatchTest, MapFormsSendEveryEntryAndObjectValuesAsText) {
    bed.MapToken("map_text", "tok_t");
    bed.MapToken("map_object", "tok_o");
    // The keys are given as b, then a, and must come out that way. A sorted container would turn
    // them round and fail the dump comparison.
    bed.analytics->LogEvent("map_text", TextParams{{"b", "2"}, {"a", "1"}});
    // The entry holding nullopt is dropped, not sent as null or empty text. The remaining values
    // become text even for Firebase, 3 as "3" and 0.25 as "0.25", unlike the single-parameter
    // forms, which keep numbers.
    bed.analytics->LogEvent("map_object", ObjectParams().Add("n", 3).Add("gone", std::nullopt).Add("f", 0.25));
    const auto firebase = bed.Firebase();
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_EQ(firebase[0].parameters.dump(), R"({"b":"2","a":"1"})");
    EXPECT_EQ(firebase[1].parameters.dump(), R"({"n":"3","f":"0.25"})");
    const auto partners = bed.AdjustPartners();
    ASSERT_EQ(partners.size(), 2u);
    EXPECT_EQ(partners[1].dump(), R"({"n":"3","f":"0.25"})");
}

TEST_F(NqAnalyticsDispatchTest, ObjectParamEventGoesToAttributionOnlyWhateverTheSwitches) {
    bed.MapToken("obj_only", "tok");
    // With Firebase up and analytics off, an ordinary event such as RateSubmit reaches neither
    // back end. LogObjectParamEvent ignores that switch and still produces its Adjust record.
    bed.SetState(true, false);
    bed.analytics->LogObjectParamEvent("obj_only", ObjectParams().Add("x", "y"));
    EXPECT_TRUE(bed.Firebase().empty());
    ASSERT_EQ(bed.AdjustPartners().size(), 1u);
    EXPECT_EQ(bed.AdjustPartners()[0], (ordered_json{{"x", "y"}}));
}

TEST_F(NqAnalyticsDispatchTest, LoadingEndReportsSecondsSinceTheModuleStarted) {
    bed.engine.StepSeconds(2.0f);
    // Start time is set after two seconds have already run, so the result shows whether it is
    // subtracted. Three more seconds give 3.0, where time counted from zero would give 5.0.
    bed.host.timeStart = engine::Time::GameTime();
    bed.engine.StepSeconds(3.0f, 0.25f);
    bed.analytics->LoadingEnd();
    bed.engine.StepSeconds(1.0f, 0.25f);
    // A second report does not restart the measurement: it gives 3 + 1 = 4 seconds from the same
    // start time, not the one second since the previous report.
    bed.analytics->LoadingEnd();
    const auto firebase = bed.Firebase();
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_NEAR(firebase[0].parameters["loading_time"].get<double>(), 3.0, 1e-4);
    EXPECT_NEAR(firebase[1].parameters["loading_time"].get<double>(), 4.0, 1e-4);
}

TEST_F(NqAnalyticsDispatchTest, SeveralParameterEventsCarryDayAndSessionInOrder) {
    bed.host.day = 2;
    bed.host.session = 5;
    bed.MapToken("spend_virtual_currency", "tok_s");
    bed.analytics->SpendVirtualCurrency(120, "coin", "dress");
    ASSERT_EQ(bed.Firebase().size(), 1u);
    // Day and session are taken from the host and placed ahead of the caller's arguments. Firebase
    // gets 2, 5 and 120 as numbers, and the partner dump below has the same keys in the same order
    // as text.
    EXPECT_EQ(bed.Firebase()[0].parameters.dump(),
              R"({"day":2,"session":5,"value":120,"virtual_currency_name":"coin","item_name":"dress"})");
    EXPECT_EQ(bed.AdjustPartners()[0].dump(),
              R"({"day":"2","session":"5","value":"120","virtual_currency_name":"coin","item_name":"dress"})");
}

// Fills a closed rewarded ad for the ADSEvent tests. AdFirst and InternetStatus hold a marker text
// that must not arrive, because the front works out both values itself. The error message is left
// unset and is expected as an empty string.
AdEventData ClosedReward() {
    AdEventData data;
    data.AdPlatForm = "Admob";
    data.AdPlacement = "video_coin";
    data.AdSource = "mediator";
    data.AdUnitName = "unit-1";
    data.AdDuration = 15000;
    data.AdFirst = "ignored";
    data.InternetStatus = "ignored";
    data.AdDistance = 42;
    data.AdAction = "closed";
    return data;
}

TEST_F(NqAnalyticsDispatchTest, AdEventIsNamedByKindAndStepAndFlagsItsFirstTimeOnce) {
    // The token name has to match the composed event name: the kind ad_reward, an underscore and
    // the action "closed".
    bed.MapToken("ad_reward_closed", "tok_ad");
    bed.analytics->ADSEvent(AdsTrackingEvent::ad_reward, ClosedReward());
    // Going offline between two otherwise equal events lets the second one show both changes at
    // once: internet_status turns FALSE, and so does ad_first because the flag is already taken.
    bed.host.online = false;
    bed.analytics->ADSEvent(AdsTrackingEvent::ad_reward, ClosedReward());
    const auto firebase = bed.Firebase();
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_EQ(firebase[0].name, "ad_reward_closed");
    // AdAction appears in the event name and not among the parameters. The duration and distance
    // stay numbers here, while the partner side has "15000".
    EXPECT_EQ(firebase[0].parameters.dump(),
              R"({"ad_platform":"Admob","ad_placement":"video_coin","ad_source":"mediator","ad_unit_name":"unit-1",)"
              R"("ad_error_message":"","ad_duration":15000,"ad_first":"TRUE","internet_status":"TRUE",)"
              R"("ad_distance":42})");
    EXPECT_EQ(firebase[1].parameters["ad_first"], "FALSE");
    EXPECT_EQ(firebase[1].parameters["internet_status"], "FALSE");
    const auto partners = bed.AdjustPartners();
    ASSERT_EQ(partners.size(), 2u);
    // Both back ends must report the same answer for one event. If the flag were taken once per
    // back end, the second to ask would already get FALSE.
    EXPECT_EQ(partners[0]["ad_first"], "TRUE");
    EXPECT_EQ(partners[1]["ad_first"], "FALSE");
    EXPECT_EQ(partners[0]["ad_duration"], "15000");
    // The stored key is the event name followed directly by is_first_time, with no separator
    // between them. Changing that spelling would make flags already stored unreachable, and old
    // events would count as first again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_reward_closedis_first_time"), 1);
}

TEST_F(NqAnalyticsDispatchTest, AdEventWithAnalyticsOffStoresNoFirstTimeFlag) {
    bed.SetState(true, false);
    bed.analytics->ADSEvent(AdsTrackingEvent::ad_inter, ClosedReward());
    // An event that is not sent must not use up the flag. The same event after switching analytics
    // on therefore still reports TRUE.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ad_inter_closedis_first_time"));
    bed.SetState(true, true);
    bed.analytics->ADSEvent(AdsTrackingEvent::ad_inter, ClosedReward());
    ASSERT_EQ(bed.Firebase().size(), 1u);
    EXPECT_EQ(bed.Firebase()[0].parameters["ad_first"], "TRUE");
}

TEST_F(NqAnalyticsDispatchTest, AdImpressionNamesByNetworkAndRepeatsMediatedOnesOnly) {
    // The token is mapped on purpose. The empty Adjust list checked in the loop then cannot be
    // explained by a missing token.
    bed.MapToken("ad_impression", "tok_imp");
    struct Case {
        const char* network;
        std::vector<std::string> events;
        const char* platform;
    };
    // AppLovin and IronSource produce a network-specific event followed by the general one, in
    // that order. Admob gets just its own name, and an unlisted network gets just the general name
    // with an empty platform. The platform text can differ from the input: "AppLovin" is reported
    // as "Applovin".
    for (const Case& c : {Case{"Admob", {"ad_impression_admob"}, "Admob"},
                          Case{"AppLovin", {"ad_impression_max", "ad_impression"}, "Applovin"},
                          Case{"IronSource", {"ad_impression_iron", "ad_impression"}, "ironSource"},
                          Case{"Other", {"ad_impression"}, ""}}) {
        bed.ClearEvents();
        bed.analytics->LogAdImpression(c.network, "Rewarded", "src", "unit", 0.0125, 12500, "USD");
        EXPECT_EQ(bed.FirebaseNames(), c.events) << c.network;
        for (const auto& record : bed.Firebase()) {
            EXPECT_EQ(record.parameters.dump(), ordered_json({{"ad_platform", c.platform},
                                                              {"ad_source", "src"},
                                                              {"ad_unit_name", "unit"},
                                                              {"ad_format", "Rewarded"},
                                                              {"value", 0.0125},
                                                              {"currency", "USD"}})
                                                    .dump());
        }
        EXPECT_TRUE(bed.Adjust().empty()) << "revenue reaches attribution through its own report";
    }
}

TEST_F(NqAnalyticsDispatchTest, AdImpressionNeedsFirebaseUpAndLogsItsValues) {
    bed.analytics->EnableDebug = true;
    bed.SetState(false, true);
    bed.analytics->LogAdImpression("AppLovin", "Banner", "src", "unit", 0.5, 0, "EUR");
    EXPECT_TRUE(bed.Firebase().empty());
    // This has to run before the second call, whose log lines contain the same text. Even with
    // debug on, an impression is not logged while Firebase is down, whereas RateSubmit logs its
    // values in that state.
    EXPECT_FALSE(engine::Log::Contains("ad_impression"));
    bed.SetState(true, true);
    bed.analytics->LogAdImpression("AppLovin", "Banner", "src", "unit", 0.5, 0, "EUR");
    // The logged microvalue is derived from the value, 0.5 * 1000000 = 500000. The 0 passed in
    // that position does not show up.
    EXPECT_TRUE(engine::Log::Contains("[<color=yellow>ad_impression_max</color>] <color=white>ad_platform: Applovin; "
                                      "ad_source: src; ad_unit_name: unit; ad_format: Banner; value: 0.5; "
                                      "microvalue: 500000; currency: EUR</color>"));
    EXPECT_TRUE(engine::Log::Contains("[<color=yellow>ad_impression</color>]"));
}

TEST_F(NqAnalyticsDispatchTest, DayAndSessionPropertiesAdvanceOnceAndAreStoredEvenWhenFirebaseIsDown) {
    bed.host.day = 0;
    bed.host.session = 1;
    bed.SetState(false, true);
    bed.analytics->SetPropertyUserActive();
    EXPECT_TRUE(bed.Properties().empty());
    // Day and session are stored although nothing could be sent. The later call with Firebase up
    // finds them unchanged and sends nothing, so values passed over while the service was down are
    // not reported afterwards.
    EXPECT_EQ(bed.host.propertyDay, 0);
    EXPECT_EQ(bed.host.propertySession, 1);

    bed.SetState(true, true);
    bed.analytics->SetPropertyUserActive();
    EXPECT_TRUE(bed.Properties().empty()) << "nothing new to report";
    // Session rises from 1 to 2 while the day stays at 0. Of the two calls that follow, one
    // therefore has something new, and a single property is recorded.
    bed.host.session = 2;
    bed.analytics->SetPropertyDay();
    bed.analytics->SetPropertySession();
    const auto properties = bed.Properties();
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].name, "session_count");
    EXPECT_EQ(properties[0].parameters["value"], "session_2");
}

TEST_F(NqAnalyticsDispatchTest, LevelAndModePropertiesNeedAnalyticsOn) {
    bed.analytics->SetPropertyLevel(12);
    bed.analytics->SetPropertyMode(LevelTrackingMode::Makeover);
    // Switching off after two properties makes the third call the probe: level 13 must not raise
    // the count above two.
    bed.SetState(true, false);
    bed.analytics->SetPropertyLevel(13);
    const auto properties = bed.Properties();
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0].name, "up_level");
    EXPECT_EQ(properties[0].parameters["value"], "level_12");
    EXPECT_EQ(properties[1].name, "up_mode");
    EXPECT_EQ(properties[1].parameters["value"], "Makeover");
}

TEST_F(NqAnalyticsDispatchTest, FrontWithoutItsModuleReadsANotStartedModule) {
    // With no host to ask, the front falls back to day 0, session 0 and an online status of "TRUE"
    // instead of failing. Both events are still sent.
    bed.analytics->SetHost(nullptr);
    bed.analytics->GeneralUserActive();
    bed.analytics->ADSEvent(AdsTrackingEvent::ad_banner, ClosedReward());
    const auto firebase = bed.Firebase();
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_EQ(firebase[0].parameters.dump(), R"({"day":0,"session":0})");
    EXPECT_EQ(firebase[1].parameters["internet_status"], "TRUE");
}

}  // namespace
}  // namespace NqToolKit::testing
