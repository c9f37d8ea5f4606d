/*
 * Drives the NqToolKit and RkMobileAds native ad panels through their shared base class and checks
 * when they fill, show and hide. In the tests that use the simulated network, bed.Start() and the
 * stepped frames let ads arrive, and the checks then read the panels' views and the SDK's
 * registration count. The tests of the fill rules skip the network: they assign currentData and
 * call Init() themselves. Whether a panel is made before or after Start matters, because it
 * decides if the load event or the panel's own enable fills it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/views/NativeAdPanelBase.h"
#include "ads/views/nqtoolkit/NativeAdPanel.h"
#include "ads/views/rkmobileads/NativeAdPanel.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/admob/SimulatedNativeAd.h"
#include "tests/ads/adapters/AdmobBed.h"

namespace vestique_test {
namespace {

using platform::AdFormat;
using NqPanel = NqToolKit::NativeAdPanel;
using RkPanel = RkMobileAds::NativeAdPanel;

// The real AdMob adapter over the simulated network, with a canvas to place panels on.
class NativeAdPanelTest : public ::testing::Test {
protected:
    // The fixed seed makes draws from engine::Random repeat from run to run. The canvas has to
    // exist before Make, which parents panels to its transform.
    void SetUp() override {
        engine::Random::Seed(3);
        canvas = &bed.front.engine.CreateObject<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // Position and animation list are assigned after Build returns. If an ad is already loaded,
    // the panel fills inside Build, before either is set; a panel made before bed.Start() has both
    // by the time it fills. The name "Nq" gives the position "native_Nq".
    template <typename Panel>
    Panel& Make(const std::string& name) {
        NqToolKit::NativeAdPanelLook look;
        look.name = name;
        Panel& panel = Panel::Build(canvas->GetTransform(), look);
        panel.AdsPosition = "native_" + name;
        panel.ListAnim = {"Pop", "Slide"};
        return panel;
    }
    static bool Shown(const NqToolKit::NativeAdPanelBase& panel) { return panel.ContainerObj->ActiveSelf(); }
    static std::string Headline(const NqToolKit::NativeAdPanelBase& panel) { return panel.HeadLineText->Text(); }
    // The count belongs to the ad that LastNative() returns, not to a panel, so fills by different
    // panels add up: two panels filled from one ad give 2. The null check gives 0 before there is
    // an ad.
    int Registered() { return bed.Sdk().LastNative() ? bed.Sdk().LastNative()->RegisteredCount() : 0; }
    // A full-screen ad that stays on screen until the test closes it.
    void HoldInterstitialsOnScreen() {
        platform::ShowScript show;
        show.autoClose = false;
        bed.Server().SetShow(AdFormat::Interstitial, show);
    }
    // Needs bed.Start() first. The two frames after the request let the ad reach the screen, as
    // callers read OnScreen() straight away. It stays there only if HoldInterstitialsOnScreen()
    // was called; otherwise it closes by itself.
    void ShowInterstitial() {
        bed.front.RunUntilGameTime(6);
        bed.Front().ShowInterstitial("inter_test", Advertisements::Action([] {}));
        bed.Step(2);
    }

    AdmobBed bed;
    // The engine inside bed creates and owns this object, so the fixture never deletes it.
    engine::GameObject* canvas = nullptr;
};

TEST_F(NativeAdPanelTest, PanelsEnabledBeforeAnyNativeAdStayHiddenAndTheFirstLoadFillsAndShowsThem) {
    NqPanel& nq = Make<NqPanel>("Nq");
    RkPanel& rk = Make<RkPanel>("Rk");
    bed.Step();
    EXPECT_FALSE(Shown(nq));
    EXPECT_FALSE(Shown(rk));
    EXPECT_EQ(nq.constCTAText, "INSTALL");

    // The first ad answers at once, the next one (asked for at its hand-out) much later.
    bed.Server().ScriptLoad(AdFormat::Native, platform::LoadScript{});
    platform::LoadScript slow;
    // Keeps the second ad out of this test, so the load count can be checked as exactly 1 and the
    // views can hold only the first ad's content.
    slow.latencyFrames = 600;
    bed.Server().SetStandingLoad(AdFormat::Native, slow);
    bed.Start();
    ASSERT_EQ(bed.Count("Native:loaded"), 1);
    for (const NqToolKit::NativeAdPanelBase* panel : {static_cast<NqToolKit::NativeAdPanelBase*>(&nq),
                                                      static_cast<NqToolKit::NativeAdPanelBase*>(&rk)}) {
        EXPECT_TRUE(Shown(*panel));
        EXPECT_EQ(Headline(*panel), "Simulated native ad");
        EXPECT_EQ(panel->AdvertiserText->Text(), "Simulated Advertiser");
        // The case matters: "Install" comes with the ad, while "INSTALL" is the placeholder from
        // before the fill.
        EXPECT_EQ(panel->CallToActionText->Text(), "Install");
        EXPECT_EQ(panel->RatingText->Text(), "4.5");
        EXPECT_EQ(panel->ContentImage->Picture(), "native_image");
        EXPECT_EQ(panel->IconLogoImage->Picture(), "native_icon");
        EXPECT_TRUE(panel->IconLogoImage->GetGameObject().ActiveSelf());
        EXPECT_EQ(panel->IconAdChoicesImage->Picture(), "native_adchoices");
        EXPECT_EQ(panel->animator->PlayCount(), 1);
    }
    // One load filled both panels, and the position left is that of the panel built second, so
    // "native_Nq" is no longer the one reported.
    EXPECT_EQ(bed.Front().PositionShowNativeAd(), "native_Rk");
    EXPECT_EQ(Registered(), 2) << "each fill registers its container once";
}

TEST_F(NativeAdPanelTest, APanelEnabledAgainAfterAHandOutShowsTheSameDataAndRegistersOnceMore) {
    bed.Start();
    NqPanel& panel = Make<NqPanel>("Nq");
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(Registered(), 1);
    platform::NativeContent next;
    next.headline = "The next native ad";
    bed.Server().SetNativeContent(next);

    // No frame is stepped between the two calls, so the enable still gets the first ad's data
    // although the server's content has changed. It registers the container again, taking the
    // count from 1 to 2.
    panel.GetGameObject().SetActive(false);
    EXPECT_FALSE(Shown(panel));
    panel.GetGameObject().SetActive(true);
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(Headline(panel), "Simulated native ad");
    EXPECT_EQ(Registered(), 2);

    // A panel that holds data does not refill when the next ad loads; only its next enable does.
    bed.Step(5);
    // One load after the first is enough to make the new headline available, so the exact number
    // is left open.
    ASSERT_GE(bed.Count("Native:loaded"), 2);
    EXPECT_EQ(Headline(panel), "Simulated native ad");
    panel.GetGameObject().SetActive(false);
    panel.GetGameObject().SetActive(true);
    EXPECT_EQ(Headline(panel), "The next native ad");
}

TEST_F(NativeAdPanelTest, RatingAndCallToActionRules) {
    struct Case {
        double rating;
        std::string cta;
        bool ratingRowShown;
        std::string ratingText;
        std::string ctaText;
        bool rkShown;
    };
    // Ratings are written with one decimal: 4.26 becomes "4.3" and 1.0 keeps its zero. 0.5 hides
    // the row, while 1.0 still shows it. The last row has a good rating but no call to action, so
    // the placeholder stays and only the Rk panel hides.
    const Case cases[] = {
        {4.26, "Play now", true, "4.3", "Play now", true},
        {1.0, "Get", true, "1.0", "Get", true},
        {0.5, "Get", false, "", "Get", true},
        {4.0, "", true, "4.0", "INSTALL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        // Each case needs new panels. A rating row that was hidden does not come back, so the 4.0
        // case would fail on panels reused from the 0.5 case, and their call to action would read
        // "Get" instead of the placeholder.
        NqPanel& nq = Make<NqPanel>("Nq");
        RkPanel& rk = Make<RkPanel>("Rk");
        NativeAdData data;
        data.HeadlineText = "Headline";
        data.StarRating = c.rating;
        data.CallToActionText = c.cta;
        for (NqToolKit::NativeAdPanelBase* panel : {static_cast<NqToolKit::NativeAdPanelBase*>(&nq),
                                                    static_cast<NqToolKit::NativeAdPanelBase*>(&rk)}) {
            panel->currentData = data;
            panel->Init();
            // The row is the parent object of the rating text, and it is the row that gets
            // switched off.
            EXPECT_EQ(panel->RatingText->GetTransform().Parent()->GetGameObject().ActiveSelf(), c.ratingRowShown);
            if (c.ratingRowShown) {
                EXPECT_EQ(panel->RatingText->Text(), c.ratingText);
            }
            EXPECT_EQ(panel->CallToActionText->Text(), c.ctaText);
        }
        EXPECT_TRUE(Shown(nq)) << "the toolkit's panel shows whatever data it holds";
        EXPECT_EQ(Shown(rk), c.rkShown) << "the game's panel needs a text other than its placeholder";
    }
}

// Init only ever switches the rating row off: 4.8 would show on a new panel, but here it follows
// 0.5 and the row stays hidden. The icon view shows the other direction, as a picture present in
// the first fill and gone in the second hides it.
TEST_F(NativeAdPanelTest, ARatingRowHiddenOnceStaysHiddenAndMissingPicturesHideTheirViews) {
    NqPanel& panel = Make<NqPanel>("Nq");
    NativeAdData data;
    data.StarRating = 0.5;
    data.IconTexture = "icon";
    panel.currentData = data;
    panel.Init();
    data.StarRating = 4.8;
    data.IconTexture.clear();
    data.IconAdChoicesTexture.clear();
    panel.currentData = data;
    panel.Init();
    EXPECT_FALSE(panel.RatingText->GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.IconLogoImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.IconAdChoicesImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(panel));
}

// AddComponent without Build leaves the view references unset, so Init, OnHide and OnShow have to
// cope with that. Only the first panel gets an animator, so a play count of 0 comes from its empty
// list and not from a missing animator.
TEST_F(NativeAdPanelTest, MissingViewsAreSkippedAndAnEmptyAnimationListPlaysNothing) {
    engine::GameObject& bare = bed.front.engine.CreateObject("BarePanel");
    NqPanel& panel = bare.AddComponent<NqPanel>();
    RkPanel& twin = bare.AddComponent<RkPanel>();
    engine::Animator& animator = bare.AddComponent<engine::Animator>();
    panel.animator = animator;
    NativeAdData data;
    data.ImageTextures = {"image"};
    data.IconTexture = "icon";
    data.StarRating = 0.2;
    for (NqToolKit::NativeAdPanelBase* each : {static_cast<NqToolKit::NativeAdPanelBase*>(&panel),
                                               static_cast<NqToolKit::NativeAdPanelBase*>(&twin)}) {
        each->currentData = data;
        each->Init();
        each->OnHide();
        each->OnShow();
    }
    bed.Step();
    EXPECT_EQ(animator.PlayCount(), 0);
    // This data has no call to action and the bare object has no text view, so the Rk panel finds
    // no text other than a placeholder and does not count it as ad data.
    EXPECT_FALSE(twin.IsHaveAdsData());

    NqPanel& built = Make<NqPanel>("Nq");
    // With a single entry the choice of animation is certain, so the state can be checked by name.
    built.ListAnim = {"Only"};
    built.currentData = data;
    built.Init();
    EXPECT_EQ(built.animator->CurrentState(), "Only");
}

// The interstitial has to be held, or it could close before the hidden state is read. The panels
// keep their data while hidden, so the headline is unchanged after the close.
TEST_F(NativeAdPanelTest, AFullScreenAdHidesEveryPanelAndItsCloseShowsThoseWithData) {
    HoldInterstitialsOnScreen();
    bed.Start();
    NqPanel& nq = Make<NqPanel>("Nq");
    RkPanel& rk = Make<RkPanel>("Rk");
    bed.Step();
    ASSERT_TRUE(Shown(nq));
    ASSERT_TRUE(Shown(rk));

    ShowInterstitial();
    ASSERT_NE(bed.Sdk().OnScreen(), nullptr);
    EXPECT_FALSE(Shown(nq));
    EXPECT_FALSE(Shown(rk));

    bed.Sdk().OnScreen()->UserCloses();
    bed.Step(2);
    ASSERT_EQ(bed.Count("Inter:closed"), 1);
    EXPECT_TRUE(Shown(nq));
    EXPECT_TRUE(Shown(rk));
    EXPECT_EQ(Headline(nq), "Simulated native ad");
}

TEST_F(NativeAdPanelTest, APanelWithoutDataStaysHiddenAfterAFullScreenAd) {
    HoldInterstitialsOnScreen();
    // Only the native format is starved; the interstitial still loads. The close event therefore
    // reaches a panel that has no data, and it must not show an empty container.
    bed.Server().SetFillRate(AdFormat::Native, 0);
    bed.Start();
    NqPanel& nq = Make<NqPanel>("Nq");
    bed.Step();
    ShowInterstitial();
    bed.Sdk().OnScreen()->UserCloses();
    bed.Step(2);
    ASSERT_EQ(bed.Count("Inter:closed"), 1);
    EXPECT_FALSE(Shown(nq));
}

TEST_F(NativeAdPanelTest, APanelDestroyedWithItsSceneIsNotCalledByTheNextFullScreenAd) {
    engine::Engine& engine = bed.front.engine;
    NqPanel* nq = nullptr;
    // Runs when the scene is loaded, not here. The panels sit on a canvas created by the scene
    // itself, so they are destroyed with it. After "Next" loads, nq points to a destroyed panel
    // and must not be used.
    engine.Scenes().AddToBuild("WithPanels", [this, &engine, &nq] {
        engine::GameObject& sceneCanvas = engine.CreateObject<engine::RectTransform>("SceneCanvas");
        sceneCanvas.AddComponent<engine::Canvas>();
        nq = &NqPanel::Build(sceneCanvas.GetTransform(), {});
        RkPanel::Build(sceneCanvas.GetTransform(), {});
    });
    engine.Scenes().AddToBuild("Next", [] {});
    bed.Start();
    Advertisements& front = bed.Front();
    // Other listeners may already be attached, so the counts are compared with these baselines and
    // not with zero. Each of the two panels adds one show listener, hence the + 2 below.
    const std::size_t showListeners = front.OnAdShow.Count();
    const std::size_t hideListeners = front.OnAdHide.Count();
    const std::size_t loadListeners = front.OnNativeLoaded.Count();
    engine.Scenes().LoadScene("WithPanels");
    bed.Step();
    ASSERT_TRUE(Shown(*nq));
    EXPECT_EQ(front.OnAdShow.Count(), showListeners + 2);

    engine.Scenes().LoadScene("Next");
    bed.Step();
    EXPECT_TRUE(engine.FindAll<NqToolKit::NativeAdPanelBase>(true).empty());
    EXPECT_EQ(front.OnAdShow.Count(), showListeners);
    EXPECT_EQ(front.OnAdHide.Count(), hideListeners);
    EXPECT_EQ(front.OnNativeLoaded.Count(), loadListeners);

    // This interstitial is not held, so both its show and its close are raised within the stepped
    // frames. A listener left behind would be called on a destroyed panel.
    ShowInterstitial();
    bed.Step(3);
    EXPECT_EQ(bed.Count("Inter:closed"), 1);
}

}  // namespace
}  // namespace vestique_test
