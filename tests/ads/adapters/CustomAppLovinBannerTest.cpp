/*
 * Checks the AppLovin adapter's banner, mostly through the front, against the simulated SDK in
 * AppLovinBed. The first show creates the banner and starts its load, and the answer to that load
 * decides whether the front counts it as on screen. Later shows reuse the same banner and are
 * answered at its next load. Answers take time, so the engine is stepped between asking and
 * checking, except where the adapter has to answer at once.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/ads/adapters/AppLovinBed.h"

namespace vestique_test {
namespace {

using platform::AppLovinAdKind;
using platform::AppLovinBannerPosition;

TEST(CustomAppLovinBanner, TheFirstShowCreatesTheBannerWhichAnswersWhenItLoads) {
    AppLovinBed al;
    // With no refresh interval the banner loads again only when the test calls RefreshBanner,
    // which keeps the load count of 1 below exact.
    al.Sdk().SetBannerRefreshSeconds(std::nullopt);
    NqToolKit::CustomAppLovin& adapter = al.Start();
    al.Clear();
    al.Front().ShowBanner();
    EXPECT_TRUE(adapter.BannerAlreadyUsed());
    // The banner exists by now, but the front waits for the load's answer before it counts it as
    // on screen.
    EXPECT_FALSE(al.Front().IsBannerOnScreen());
    al.bed.engine.StepSeconds(0.5f);
    EXPECT_TRUE(al.Front().IsBannerOnScreen());
    EXPECT_EQ(al.Steps("Banner"), (std::vector<std::string>{"load", "create", "loaded"}));
    for (const AdEventData& report : al.reports) {
        EXPECT_EQ(report.AdPlacement, "Bottom");
        EXPECT_EQ(report.AdUnitName, AppLovinBed::BANNER);
    }
    const auto banner = al.Sdk().Banner(AppLovinBed::BANNER);
    ASSERT_TRUE(banner.has_value());
    EXPECT_EQ(banner->position, AppLovinBannerPosition::BottomCenter);
    EXPECT_EQ(banner->placement, "MY_BANNER_PLACEMENT");
    EXPECT_EQ(banner->backgroundColor, engine::Color(0, 0, 0, 1));
    // The adaptive kind keeps the network's own sizing.
    EXPECT_TRUE(banner->extraParameters.empty());
    EXPECT_FALSE(banner->width.has_value());
    EXPECT_TRUE(banner->visible);

    // Later shows only report the load; the banner stays the one created.
    al.Clear();
    al.Front().ShowBanner();
    al.bed.engine.StepSeconds(0.5f);
    EXPECT_EQ(al.Steps("Banner"), std::vector<std::string>{"load"});
    // The second show sends no load of its own, so its caller waits until the banner refreshes.
    EXPECT_EQ(al.Sdk().LoadCount(AppLovinAdKind::Banner), 1);
    // It answers at its next load.
    al.Sdk().RefreshBanner(AppLovinBed::BANNER);
    al.bed.engine.StepSeconds(0.5f);
    EXPECT_EQ(al.Steps("Banner"), (std::vector<std::string>{"load", "loaded"}));
    // Tests false after a successful load here and after a failed one further down, so it does not
    // tell whether the banner loaded.
    EXPECT_FALSE(adapter.DisplayResult);
}

TEST(CustomAppLovinBanner, AStandardBannerHasAFixedWidthByDeviceShape) {
    for (const bool tablet : {false, true}) {
        AppLovinBed al;
        al.Sdk().SetTablet(tablet);
        al.Start();
        al.Front().ShowBanner(BannerType::Banner, BannerPosition::Top);
        // Read without a step: the banner is created inside the show call, before its load
        // answers.
        const auto banner = al.Sdk().Banner(AppLovinBed::BANNER);
        ASSERT_TRUE(banner.has_value());
        EXPECT_EQ(banner->position, AppLovinBannerPosition::TopCenter);
        EXPECT_EQ(banner->extraParameters.at("adaptive_banner"), "false");
        // Turning the adaptive kind off means the adapter must give a width itself: 480 on a
        // tablet, 320 on other devices.
        EXPECT_EQ(banner->width, tablet ? 480.0f : 320.0f);
        EXPECT_EQ(al.reports.back().AdPlacement, "Top");
    }
}

TEST(CustomAppLovinBanner, ALoadFailureAnswersFalseSoTheFrontMovesOn) {
    AppLovinBed al;
    al.Sdk().ScriptLoad(AppLovinAdKind::Banner, {.fills = false, .errorMessage = "No banner today"});
    // Debug is on because the log line with the CustomAppLovin prefix checked below is not written
    // without it.
    NqToolKit::CustomAppLovin& adapter = al.Start({{"debugLog", true}});
    al.Clear();
    al.Front().ShowBanner();
    al.bed.engine.StepSeconds(0.5f);
    EXPECT_FALSE(al.Front().IsBannerOnScreen());
    EXPECT_EQ(al.Steps("Banner"), (std::vector<std::string>{"load", "create", "load_failed"}));
    EXPECT_EQ(al.reports.back().AdErrorMessage, "No banner today");
    EXPECT_TRUE(engine::Log::Contains("No Banners Available"));
    EXPECT_TRUE(engine::Log::Contains("MobieAdsScripts (CustomAppLovin) banner ad failed to load NoFill No banner today"));
    EXPECT_FALSE(adapter.DisplayResult);
}

TEST(CustomAppLovinBanner, ClicksAndRevenueReachTheFront) {
    AppLovinBed al;
    al.Sdk().SetStandingLoad(AppLovinAdKind::Banner, {.networkName = "Pangle", .revenue = 0.0004});
    al.Start();
    std::vector<std::string> paid;
    // A payment carries two names: n is the adapter's own network, and d.Mediation the one that
    // filled the ad.
    al.Front().OnPaid.Add([&](const std::string& n, const std::string& t, const AdPaidData& d) {
        paid.push_back(n + " " + t + " " + d.Mediation);
    });
    al.Front().ShowBanner();
    al.bed.engine.StepSeconds(0.5f);
    EXPECT_EQ(paid, std::vector<std::string>{"AppLovin Banner Pangle"});
    // A hidden banner's refresh pays nothing.
    al.Front().HideBanner();
    al.Sdk().RefreshBanner(AppLovinBed::BANNER);
    al.bed.engine.StepSeconds(0.5f);
    EXPECT_EQ(paid.size(), 1u);
    al.Clear();
    al.Sdk().ClickBanner(AppLovinBed::BANNER);
    al.bed.engine.Step();
    // One click gives two reports, in this order. Clear emptied the list before it, so reports[0]
    // is the click.
    EXPECT_EQ(al.Steps("Banner"), (std::vector<std::string>{"clicked", "opened"}));
    EXPECT_EQ(al.reports[0].AdSource, "Pangle");
}

TEST(CustomAppLovinBanner, HideAndDestroySwallowTheSdksFaultsAndADestroyedBannerIsNotMadeAgain) {
    AppLovinBed al;
    NqToolKit::CustomAppLovin& adapter = al.Start();
    // No banner has been created at this point, so the SDK has nothing to hide or destroy. Its
    // complaint has to stay inside the adapter.
    EXPECT_NO_THROW(al.Front().HideBanner());
    EXPECT_NO_THROW(al.Front().DestroyBanner());
    al.Front().ShowBanner();
    al.bed.engine.StepSeconds(0.5f);
    al.Front().HideBanner();
    EXPECT_FALSE(al.Sdk().Banner(AppLovinBed::BANNER)->visible);
    adapter.DestroyBanner();
    EXPECT_TRUE(al.Sdk().Banner(AppLovinBed::BANNER)->destroyed);
    // The flag survives the destroy. The next show therefore takes the path of an existing banner
    // and creates none, which leaves the load count at 1.
    EXPECT_TRUE(adapter.isCalledCreateBanner);
    al.Front().ShowBanner();
    al.bed.engine.StepSeconds(0.5f);
    EXPECT_TRUE(al.Sdk().Banner(AppLovinBed::BANNER)->destroyed);
    EXPECT_EQ(al.Sdk().Banner(AppLovinBed::BANNER)->loads, 1);
}

TEST(CustomAppLovinBanner, ABannerThatCannotBeCreatedAnswersFalseAtOnce) {
    // The two conditions that stop a creation before it begins: a row without a banner id, and no
    // connection.
    struct Case {
        bool withId;
        bool online;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        AppLovinBed al;
        nlohmann::json asset = AppLovinBed::Asset();
        if (!c.withId) asset["advertiserSettings"][1]["platformSettings"][0]["idBanner"]["id"] = "";
        NqToolKit::CustomAppLovin& adapter = al.Start(asset);
        // Done after Start, so the adapter has initialized normally and the connection is missing
        // just for the show.
        if (!c.online) al.SetOnline(false);
        std::vector<bool> answers;
        adapter.ShowBanner([&](bool shown) { answers.push_back(shown); });
        // No step in between: the caller hears false within the call and need not wait for a load
        // that was not made.
        EXPECT_EQ(answers, std::vector<bool>{false}) << c.withId;
        // Unlike after a destroy, the flag stays false, so a later show is not taken for a repeat.
        EXPECT_FALSE(adapter.isCalledCreateBanner);
        EXPECT_FALSE(al.Sdk().Banner(AppLovinBed::BANNER).has_value());
    }
}

}  // namespace
}  // namespace vestique_test
