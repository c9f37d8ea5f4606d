/*
 * Exercises the attribution component through the test bed: token lookup, event filtering, revenue
 * records and the on/off switch. Results are read from the simulated service's records and the
 * captured log. The last test covers the Appsflyer component, which is expected to record nothing.
 */
#include <gtest/gtest.h>

#include "AnalyticsTestBed.h"
#include "engine/log/Log.h"
#include "platform/events/EventLog.h"
#include "toolkit/analytics/NqAppsflyer.h"

namespace NqToolKit::testing {
namespace {

class NqAdjustTest : public ::testing::Test {
protected:
    AnalyticsTestBed bed;
};

TEST_F(NqAdjustTest, TokenIsTheFirstRowsAndAnEmptyTokenIsNone) {
    bed.MapToken("twice", "first");
    bed.MapToken("twice", "second");
    // The lookup stops at the first row with the name, even if its token is empty, so "later" is
    // not reached.
    bed.MapToken("empty", "");
    bed.MapToken("empty", "later");
    EXPECT_EQ(bed.adjust->GetToken("twice"), "first");
    EXPECT_EQ(bed.adjust->GetToken("empty"), std::nullopt);
    EXPECT_EQ(bed.adjust->GetToken("Twice"), std::nullopt) << "names match exactly";
    EXPECT_EQ(bed.adjust->GetToken("unknown"), std::nullopt);
}

TEST_F(NqAdjustTest, OnlyMappedEventsAreTrackedAndEntriesWithoutValueAreSkipped) {
    bed.MapToken("mapped", "tok_m");
    bed.MapToken("empty", "");
    // The entry without a value is dropped and the number 1 is sent as the text "1".
    bed.adjust->LogEvent("mapped", ObjectParams().Add("a", 1).Add("b", std::nullopt).Add("c", "x"));
    // An empty token and a missing row both suppress the event, which leaves one record in total.
    bed.adjust->LogEvent("empty", "p", ParamValue(std::string("v")));
    bed.adjust->LogEvent("unmapped", "p", ParamValue(std::string("v")));
    const auto adjust = bed.Adjust();
    ASSERT_EQ(adjust.size(), 1u);
    EXPECT_EQ(adjust[0].parameters["token"], "tok_m");
    EXPECT_EQ(adjust[0].parameters["partner_parameters"].dump(), R"({"a":"1","c":"x"})");
}

TEST_F(NqAdjustTest, RevenueSourceByNetworkWithItsNetworkUnitAndPlacement) {
    struct Case {
        const char* network;
        const char* source;
    };
    // Unity has no source of its own here and shows the fallback to admob_sdk.
    for (const Case c : {Case{"Admob", "admob_sdk"}, Case{"AppLovin", "applovin_max_sdk"},
                         Case{"IronSource", "ironsource_sdk"}, Case{"Unity", "admob_sdk"}}) {
        // Without this the records of earlier cases would add up and break the size check.
        bed.ClearEvents();
        // The first argument picks the source, while the second is what gets reported as the
        // network.
        bed.adjust->LogRevenue(c.network, "mediated_by", "Interstitial", 0.002, "USD", "unit-7");
        const auto adjust = bed.Adjust();
        ASSERT_EQ(adjust.size(), 1u) << c.network;
        EXPECT_EQ(adjust[0].name, "ad_revenue");
        // Comparing the dumped ordered JSON makes the order of the keys part of the expectation.
        EXPECT_EQ(adjust[0].parameters.dump(),
                  nlohmann::ordered_json({{"source", c.source},
                                          {"revenue", 0.002},
                                          {"currency", "USD"},
                                          {"network", "mediated_by"},
                                          {"unit", "unit-7"},
                                          {"placement", "Interstitial"}})
                      .dump());
    }
}

TEST_F(NqAdjustTest, SwitchedOffSendsNothingAndLogsNothing) {
    bed.MapToken("mapped", "tok_m");
    // Debug logging is on while the component is off, so the empty log shows that the switch
    // silences logging as well as sending.
    bed.adjust->enableDebug = true;
    bed.adjust->EnableAdjust = false;
    bed.adjust->LogEvent("mapped", "p", std::nullopt);
    bed.adjust->LogRevenue("Admob", "m", "Banner", 1.0, "USD", "u");
    EXPECT_TRUE(bed.Adjust().empty());
    EXPECT_TRUE(engine::Log::Captured().empty());

    // The same kind of calls now log, which proves the silence above came from the switch.
    bed.adjust->EnableAdjust = true;
    bed.adjust->LogEvent("mapped", "p", std::nullopt);
    bed.adjust->LogRevenue("AppLovin", "m", "Banner", 1.0, "USD", "u");
    EXPECT_TRUE(engine::Log::Contains("[<color=yellow>mapped</color>] <color=white>tok_m</color>"));
    EXPECT_TRUE(engine::Log::Contains("[<color=yellow>LogRevenue</color>] <color=white>applovin_max_sdk</color>"));
}

TEST_F(NqAdjustTest, AppsflyerSendsNothing) {
    NqAppsflyer& appsflyer = bed.engine.CreateObject("other").AddComponent<NqAppsflyer>();
    appsflyer.LogEvent("mapped", ObjectParams().Add("a", 1));
    appsflyer.LogEvent("mapped", "p", std::nullopt);
    appsflyer.LogRevenue("Admob", "m", "Banner", 1.0, "USD");
    bed.analytics->LogAppsFlyerEvent("mapped", ObjectParams());
    // Looks at the records of all services, so a call rerouted to another one would fail here too.
    EXPECT_TRUE(platform::EventLog::Records().empty());
}

}  // namespace
}  // namespace NqToolKit::testing
