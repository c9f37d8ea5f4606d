/*
 * Follows the front from its start to the moment the networks are initialized, with the consent
 * question in between. A start builds an adapter for each enabled network, then takes the stored
 * consent or asks through the network's own form or the front's popup, and passes the user and
 * CCPA answers to InitializeAds. While a question is open the networks wait and the ad lists stay
 * empty. The answers live in PlayerPrefs, where 1 is accept and 2 is deny, so a test has to store
 * them before the start if it wants to skip the question.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/front/ConsentPopup.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/front/FrontBed.h"
#include "toolkit/common/NqCommon.h"

namespace vestique_test {
namespace {

using NqToolKit::SupportedAdvertisers;

// Stores no consent in its setup, so a test that does not store any itself meets the consent
// question.
class AdStartupTest : public ::testing::Test {
protected:
    // Only AppLovin MAX set up, with the consent switch and the popup templates as given.
    void UseAppLovinOnly(bool useGDPR, bool withTemplates) {
        nlohmann::json asset = FrontBed::Asset();
        // Entry 0 is AdMob and entry 1 AppLovin MAX. AdMob has to be off because it shows its own
        // form whatever the switch says, and the popup would then not be reached.
        asset["advertiserSettings"][0]["useSDK"] = false;
        asset["advertiserSettings"][1]["useGDPR"] = useGDPR;
        // Without these two names the front has nothing to build its popup from, and it then
        // starts without asking.
        if (withTemplates) {
            asset["consentCanvas"] = "ConsentCanvas";
            asset["consentPopup"] = "ConsentPopup";
        }
        bed.UseAsset(asset);
    }

    FrontBed bed;
};

TEST_F(AdStartupTest, InitializeTwiceStartsEachNetworkOnceAdmobFirst) {
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements& front = bed.StartFront();
    // StartFront has already initialized the front, so this is the second call, and it must change
    // nothing.
    front.Initialize();
    // A second start would need some frames to show, so a few are run before the counts are taken.
    bed.engine.StepFrames(3);
    ASSERT_EQ(front.allAdvertisers.size(), 2u);
    EXPECT_EQ(front.allAdvertisers[0].advertiser, SupportedAdvertisers::Admob);
    EXPECT_EQ(front.allAdvertisers[1].advertiser, SupportedAdvertisers::AppLovin);
    EXPECT_EQ(bed.Admob().Count("InitializeAds"), 1);
    EXPECT_EQ(bed.AppLovin().Count("InitializeAds"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "======> Start Init Ads"), 1);
    EXPECT_EQ(front.GetAllAdvertisers().front().advertiserScript->IsBannerAvailable(), false);
    EXPECT_EQ(front.GetGameObject().Name(), "MobieAdsScripts");
}

// A stored user answer is enough to skip the form. The CCPA answer is passed on as it is and may
// be missing.
TEST(AdStartupCases, StoredConsentSkipsTheFormAndReachesEveryNetwork) {
    struct Case {
        int user;
        int ccpa;  // -1: not stored
        UserConsent wantUser;
        UserConsent wantCcpa;
    };
    // In the last row 7 is neither accept nor deny, so it reads as Unset, yet no form appears.
    // What skips the question is that something is stored, not that it makes sense.
    for (const Case c : {Case{1, -1, UserConsent::Accept, UserConsent::Unset},
                         Case{2, 1, UserConsent::Deny, UserConsent::Accept}, Case{7, 2, UserConsent::Unset, UserConsent::Deny}}) {
        FrontBed local;
        engine::PlayerPrefs::SetInt("UserConsent", c.user);
        // Left out for -1 instead of stored, because a missing key is itself the case to check.
        if (c.ccpa >= 0) engine::PlayerPrefs::SetInt("CcpaConsent", c.ccpa);
        Advertisements& front = local.StartFront();
        EXPECT_FALSE(front.isGDPRAvailable);
        EXPECT_EQ(local.Admob().Count("ShowBuiltInConsentWindow"), 0);
        // The adapter keeps the user answer first and the CCPA answer second.
        EXPECT_EQ(local.Admob().initConsent, (std::vector<UserConsent>{c.wantUser, c.wantCcpa})) << c.user;
        EXPECT_EQ(local.AppLovin().initConsent, (std::vector<UserConsent>{c.wantUser, c.wantCcpa})) << c.user;
    }
}

TEST_F(AdStartupTest, AdmobShowsItsFormEvenWithoutTheConsentSwitchAndTheNetworksWaitForIt) {
    Advertisements& front = bed.StartFront();
    EXPECT_TRUE(front.isGDPRAvailable);
    EXPECT_EQ(bed.Admob().Count("ShowBuiltInConsentWindow"), 1);
    EXPECT_EQ(bed.Admob().Count("InitializeAds"), 0);
    // The lists are filled only after the consent step, so an interstitial asked for now would
    // find no network.
    EXPECT_TRUE(front.interstitialAdvertisers.empty());

    // Runs the callback the front handed to the form, and the next call answers once more. Some
    // forms report their close twice.
    bed.Admob().consentClosed();
    // A form that answers twice starts nothing twice.
    bed.Admob().CloseConsentForm();
    bed.engine.StepFrames(2);
    EXPECT_EQ(bed.Admob().Count("InitializeAds"), 1);
    EXPECT_EQ(bed.AppLovin().Count("InitializeAds"), 1);
    // The form was closed without an answer being stored, so the networks start with Unset for
    // both instead of waiting on.
    EXPECT_EQ(bed.Admob().initConsent, (std::vector<UserConsent>{UserConsent::Unset, UserConsent::Unset}));
    EXPECT_EQ(front.interstitialAdvertisers.size(), 2u);
}

TEST_F(AdStartupTest, OfflineAtStartAsksNoConsentAndStartsWithUnset) {
    // The connectivity state belongs to the toolkit, which has to be running before the device
    // goes offline.
    NqToolKit::NqCommon::Instance().Initialize();
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The toolkit checks the connection from time to time, and 1.2 s is enough for it to notice
    // the change.
    bed.engine.StepSeconds(1.2f);
    // An ASSERT, since the front would ask for consent if the toolkit still believed it was
    // online.
    ASSERT_FALSE(NqToolKit::NqCommon::Instance().IsInternetAvailability());
    Advertisements& front = bed.StartFront();
    EXPECT_FALSE(front.isGDPRAvailable);
    EXPECT_EQ(bed.Admob().Count("ShowBuiltInConsentWindow"), 0);
    EXPECT_EQ(bed.Admob().initConsent, (std::vector<UserConsent>{UserConsent::Unset, UserConsent::Unset}));
}

// The rows follow the choices in order. With the switch off nothing is asked. With it on, the
// network's own form comes first, then the popup if its templates are named. If neither is there,
// the networks start without a question.
TEST(AdStartupCases, AppLovinAloneAsksConsentOnlyWhenItsSwitchIsOn) {
    struct Case {
        bool useGDPR;
        bool builtIn;
        bool templates;
        bool wantForm;
        bool wantPopup;
    };
    for (const Case c : {Case{false, true, true, false, false}, Case{true, true, true, true, false},
                         Case{true, false, true, false, true}, Case{true, false, false, false, false}}) {
        FrontBed local;
        nlohmann::json asset = FrontBed::Asset();
        asset["advertiserSettings"][0]["useSDK"] = false;
        asset["advertiserSettings"][1]["useGDPR"] = c.useGDPR;
        if (c.templates) {
            asset["consentCanvas"] = "ConsentCanvas";
            asset["consentPopup"] = "ConsentPopup";
        }
        local.UseAsset(asset);
        // Replaces the bed's factory, because hasBuiltInConsent has to be set before the front
        // asks for it, and the front does so while it starts.
        Advertisements::SetAdapterFactory([&local, c](SupportedAdvertisers network, engine::GameObject& object) {
            FakeAdapter& adapter = object.AddComponent<FakeAdapter>();
            adapter.Configure(network);
            adapter.hasBuiltInConsent = c.builtIn;
            // Entered by hand so that local.AppLovin() below finds this adapter.
            local.adapters[network] = &adapter;
            return static_cast<NqToolKit::ICustomAds*>(&adapter);
        });
        Advertisements& front = local.StartFront();
        ASSERT_EQ(front.allAdvertisers.size(), 1u);
        EXPECT_EQ(local.AppLovin().Count("ShowBuiltInConsentWindow"), c.wantForm ? 1 : 0);
        EXPECT_EQ(local.engine.FindFirst<ConsentPopup>() != nullptr, c.wantPopup);
        // The networks start during StartFront exactly when nothing was asked, so this is the
        // reverse of the two checks above.
        EXPECT_EQ(local.AppLovin().Count("InitializeAds"), c.wantForm || c.wantPopup ? 0 : 1);
        EXPECT_EQ(front.isGDPRAvailable, c.wantForm || c.wantPopup);
    }
}

TEST_F(AdStartupTest, OwnPopupStopsTimeStoresTheAnswerAndThenStartsTheNetworks) {
    UseAppLovinOnly(true, true);
    // A wide screen, set before the start because the popup's scaler is chosen from the size at
    // that time. The long side gets the 1920, here the width.
    engine::Screen::SetSize(1280, 720);
    Advertisements& front = bed.StartFront();
    auto* popup = bed.engine.FindFirst<ConsentPopup>();
    ASSERT_NE(popup, nullptr);
    // The game stands still while the question is open. The answer below has to set time going
    // again, or it would stay frozen.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(popup->popupText->Text(),
              "We will use your data to provide a better and personalized ad experience.");
    auto* canvasObject = bed.engine.Find("ConsentCanvas");
    ASSERT_NE(canvasObject, nullptr);
    EXPECT_EQ(canvasObject->GetComponent<engine::Canvas>()->sortingOrder, 30001);
    EXPECT_EQ(canvasObject->GetComponent<engine::CanvasScaler>()->referenceResolution.x, 1920.0f);

    popup->acceptButton->Click();
    // The click stores the answer. Removing the popup and starting the networks take a few frames.
    bed.engine.StepFrames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserConsent", 0), 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(bed.engine.FindFirst<ConsentPopup>(), nullptr);
    // Only the popup is removed, and its canvas stays in the scene.
    EXPECT_NE(bed.engine.Find("ConsentCanvas"), nullptr);
    EXPECT_EQ(bed.AppLovin().Count("InitializeAds"), 1);
    EXPECT_EQ(bed.AppLovin().initConsent, (std::vector<UserConsent>{UserConsent::Accept, UserConsent::Unset}));
    EXPECT_EQ(front.interstitialAdvertisers.size(), 1u);
    // The screen size is global, and the next tests expect the default one.
    engine::Screen::Reset();
}

// With another canvas already at the top of the range, the popup's canvas can't go one higher and
// shares the order.
TEST_F(AdStartupTest, OwnPopupOverTheTopmostCanvasStaysAtTheHighestOrder) {
    UseAppLovinOnly(true, true);
    engine::GameObject& top = bed.engine.CreateObject<engine::RectTransform>("Top");
    // 32767 is the largest signed 16-bit number, the highest order a canvas takes.
    top.AddComponent<engine::Canvas>().sortingOrder = 32767;
    bed.StartFront();
    auto* popup = bed.engine.FindFirst<ConsentPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(bed.engine.Find("ConsentCanvas")->GetComponent<engine::Canvas>()->sortingOrder, 32767);
    // No screen size is set here, and the 1920 now falls on the height, in contrast to the wide
    // screen in the test above.
    EXPECT_EQ(bed.engine.Find("ConsentCanvas")->GetComponent<engine::CanvasScaler>()->referenceResolution.y, 1920.0f);
    popup->rejectButton->Click();
    bed.engine.StepFrames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserConsent", 0), 2);
    EXPECT_EQ(bed.AppLovin().initConsent, (std::vector<UserConsent>{UserConsent::Deny, UserConsent::Unset}));
}

// Adds 1 and stops at 32767: 32766 still rises by one, while 40000 is brought down to the limit
// and not left above it.
TEST_F(AdStartupTest, SortingOrderRises) {
    EXPECT_EQ(Advertisements::IncreaseSortingOrder(1), 2);
    EXPECT_EQ(Advertisements::IncreaseSortingOrder(32765), 32766);
    EXPECT_EQ(Advertisements::IncreaseSortingOrder(32766), 32767);
    EXPECT_EQ(Advertisements::IncreaseSortingOrder(40000), 32767);
}

TEST_F(AdStartupTest, ConsentGivenLaterReachesEveryNetworkAtOnce) {
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements& front = bed.StartFront();
    // A change after the start goes straight to the running networks. Both answers are sent each
    // time, so the stored Accept goes along with the new Deny.
    front.SetCCPAConsent(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CcpaConsent", 0), 2);
    EXPECT_EQ(bed.Admob().Count("UpdateConsent:Accept:Deny"), 1);
    EXPECT_EQ(bed.AppLovin().Count("UpdateConsent:Accept:Deny"), 1);
    EXPECT_TRUE(Advertisements::UserConsentWasSet());
    EXPECT_TRUE(Advertisements::CCPAConsentWasSet());
    EXPECT_EQ(Advertisements::GetCCPAConsent(), UserConsent::Deny);
}

// With no start there are no adapters to tell. The answer is only stored, and a later start picks
// it up from there.
TEST_F(AdStartupTest, ConsentBeforeStartIsStoredWithoutReachingAnyNetwork) {
    Advertisements::Instance().SetUserConsent(true);
    EXPECT_EQ(Advertisements::GetUserConsent(), UserConsent::Accept);
    EXPECT_TRUE(bed.adapters.empty());
}

// A front without its asset logs the problem and goes on with empty lists. Requests then complete
// like those on a front that was not started, and a rewarded one gives true.
TEST_F(AdStartupTest, MissingAssetRunsWithoutNetworksAndEveryRequestCompletes) {
    bed.UseAsset(nullptr);
    Advertisements& front = bed.StartFront();
    EXPECT_TRUE(engine::Log::Contains("===> Nq Ads Plugin is not properly configured."));
    EXPECT_TRUE(front.allAdvertisers.empty());
    bool closed = false;
    front.ShowInterstitial("inter_home", Advertisements::Action([&closed] { closed = true; }));
    EXPECT_TRUE(closed);
    std::optional<bool> rewarded;
    front.ShowRewardedVideo("video_coin_pack", [&rewarded](bool earned) { rewarded = earned; });
    EXPECT_EQ(rewarded, std::optional<bool>(true));
}

TEST_F(AdStartupTest, EnabledNetworkWithoutAdapterIsLeftOut) {
    // Set before the start, which is when the adapters are built. A network that is enabled but
    // has none is logged and skipped, and does not stop the start.
    Advertisements::SetAdapterFactory(nullptr);
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements& front = bed.StartFront();
    EXPECT_TRUE(front.allAdvertisers.empty());
    EXPECT_TRUE(engine::Log::Contains("No adapter is built for Admob"));
}

TEST_F(AdStartupTest, ManualLoadReachesItsListeners) {
    Advertisements& front = bed.StartFront();
    // The first call has no listener and must pass without effect. It is also not kept for the
    // listener added next, so the count ends at 1 and not 2.
    front.LoadAdsManual();
    int loads = 0;
    front.ActionLoadAdManual.Add([&loads] { ++loads; });
    front.LoadAdsManual();
    EXPECT_EQ(loads, 1);
}

TEST_F(AdStartupTest, NativeGoesOnlyToAdmobAndTheMediumRectangleOnlyToAppLovin) {
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements& front = bed.StartFront();
    EXPECT_EQ(front.GetNativeAdvertiser(), &bed.Admob());
    EXPECT_EQ(front.GetMrecAdvertiser(), &bed.AppLovin());
    // No ad belongs to this type, so the search ends with null although both networks are in the
    // list.
    EXPECT_EQ(front.UseOrder(front.allAdvertisers, SupportedAdTypes::None), nullptr);
    // An ASSERT because the next line dereferences the pointer.
    ASSERT_NE(front.GetPlatformSettings(SupportedAdvertisers::Admob), nullptr);
    EXPECT_TRUE(front.GetPlatformSettings(SupportedAdvertisers::Admob)->enabled);
}

// The asset turns both switches on in each row, so only the common settings can turn them off.
TEST(AdStartupCases, DebugSwitchesFollowTheAssetUnlessTheCommonSettingsDisableThem) {
    struct Case {
        bool disable;
        bool want;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        FrontBed local;
        nlohmann::json asset = FrontBed::Asset();
        asset["debugMode"] = true;
        asset["debugLog"] = true;
        local.UseAsset(asset);
        nlohmann::json common = {{"DisableAllDebugMode", c.disable}, {"DisableAllDebugLog", c.disable}};
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the front starts and reads it.
        std::ofstream(local.data / "CommonSettingsData.json") << common.dump();
        Advertisements& front = local.StartFront();
        EXPECT_EQ(front.debugMode, c.want);
        EXPECT_EQ(front.debug, c.want);
    }
}

}  // namespace
}  // namespace vestique_test
