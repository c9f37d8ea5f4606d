#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/ShippedGame.h"
#include "ads/adapters/AdNetworkAdapters.h"
#include "ads/front/Advertisements.h"
#include "app/scenes/GameScenes.h"
#include "battle/progression/GameCalls.h"
#include "engine/core/Engine.h"
#include "engine/device/AppFolders.h"
#include "engine/log/Log.h"
#include "engine/net/ScriptedWebClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "home/makeover/ItemInventoryPrefab.h"
#include "home/makeover/ItemPose.h"
#include "home/makeover/PoseGrid.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/gallery/GallerySaver.h"
#include "platform/share/ShareSheet.h"
#include "foundation/app/ScreenshotController.h"
#include "platform/testing/PlatformDriver.h"
#include "platform/window/SimulatedAdScreen.h"
#include "tests/e2e/route/ButtonFinder.h"
#include "tests/support/FreshToolkit.h"
#include "tests/support/TempFolder.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {
namespace {

// The real scenes of the build, headless on the shipped data, played through their buttons: each
// tap lands where the player would see the button, so a button under the spotlight's overlay or a
// popup cannot be tapped.
class HomeMakeoverRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshToolkit();
        engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
        engine::AppFolders::SetTemporaryCachePath(temp / "cache");
        auto gallery = std::make_unique<platform::SimulatedGallerySaver>();
        gallery->SetPicturesFolder(temp / "Pictures");
        platform::GallerySaver::Use(std::move(gallery));
        platform::ShareSheet::Use(std::make_unique<platform::SimulatedShareSheet>());
        NqToolKit::NqCommonConst::Reset();
        Advertisements::Reset();
        DataManager::ResetInstance();
        platform::EventLog::Clear();
        renderer.AddPass(std::make_unique<engine::UiRenderPass>(engine));
        renderer.AddOverlayPass(
            std::make_unique<engine::UiRenderPass>(engine, engine::UiRenderPass::Layer::PlatformOverlay));
        GameScenes::Register(engine);
    }
    void TearDown() override {
        Advertisements::Reset();
        NqToolKit::NqFirebase::Reset();
        NqToolKit::NqCommon::Reset();
        engine::WebRequest::Use(nullptr);
        platform::GallerySaver::Reset();
        platform::ShareSheet::Reset();
        engine::AppFolders::Reset();
        DataManager::ResetInstance();
    }

    void Boot() {
        engine.Scenes().LoadScene(0);
        ASSERT_TRUE(StepUntil([this] { return Active() == "Main"; }, 15));
        // The home lifts the loading overlay after its set-up time.
        StepUntil([] { return false; }, 1.3f);
    }
    std::string Active() { return engine.Scenes().GetActiveScene().name; }
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        return vestique_test::StepUntil(engine, condition, seconds);
    }
    bool CanTap(const std::string& what) { return route::ButtonFinder(engine).Find(what).has_value(); }
    // Taps what the player sees captioned (or named) so; fails when it is not tappable.
    void Tap(const std::string& what) {
        const auto target = route::ButtonFinder(engine).Find(what);
        ASSERT_TRUE(target) << what << " is not tappable; tappable: " << route::ButtonFinder(engine).Describe();
        engine::EventSystem::Current(engine)->Tap(target->at.x, target->at.y);
        engine.Step();
    }
    void Tap(const engine::WeakRef<engine::Button>& button) {
        const auto target = route::ButtonFinder(engine).FindIf(
            [&](const route::TapTarget& t) { return t.selectable == button.Get(); });
        ASSERT_TRUE(target) << "a button is not tappable; tappable: " << route::ButtonFinder(engine).Describe();
        engine::EventSystem::Current(engine)->Tap(target->at.x, target->at.y);
        engine.Step();
    }
    // A picture of the frame for a person to look at, in the build's artefacts.
    void Picture(const std::string& name) {
        const std::filesystem::path folder = VESTIQUE_BINARY_DIR "/artifacts";
        std::filesystem::create_directories(folder);
        renderer.RenderFrame();
        EXPECT_TRUE(engine::PngFile::Write((folder / (name + ".png")).string(), renderer.CaptureFrame())) << name;
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& r : platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE)) {
            names.push_back(r.name);
        }
        return names;
    }
    static bool Sent(const std::string& name) {
        const auto names = Events();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The parameter of the last event of that name.
    static nlohmann::ordered_json Param(const std::string& name, const std::string& key) {
        nlohmann::ordered_json found;
        for (const auto& r : platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE)) {
            if (r.name == name && r.parameters.contains(key)) found = r.parameters[key];
        }
        return found;
    }

    TempFolder temp;
    engine::Engine engine;
    engine::Renderer renderer{engine};
    platform::PlatformDriver driver;
};

TEST_F(HomeMakeoverRunTest, FreshSaveLandsOnTheHomeAndThePkTutorialLeadsIntoTheBattle) {
    Boot();
    ASSERT_NE(engine.Find("MainManager"), nullptr);
    EXPECT_TRUE(Sent("home_view"));
    EXPECT_EQ(Param("tutorial_begin", "tutorial_mode"), "PK");
    EXPECT_EQ(Param("tutorial_progress", "tutorial_step"), 1);
    EXPECT_FALSE(CanTap("Makeover"));
    // The spotlight leaves only the play button to tap.
    EXPECT_FALSE(CanTap("Me"));
    Picture("home_first_run");
    Tap("PLAY");
    EXPECT_TRUE(Sent("home_battle"));
    EXPECT_TRUE(Sent("loading_start"));
    ASSERT_TRUE(StepUntil([this] { return Active() == "Gameplay"; }, 4));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Exception"), 0);
}

// Offline, once each network's video is watched, none comes again. The body paid with coins leaves
// too few for the face, whose button then offers a video that is not ready: the spotlight over it
// lets the rest of the home be used, and the face step comes back on the next visit home.
TEST_F(HomeMakeoverRunTest, OfflineWithNoVideoLeftTheMakeoverTutorialNeverLocksTheHome) {
    engine::WebRequest::Use(std::make_unique<engine::ScriptedWebClient>());  // no host resolves
    // The simulated networks, for this test only: without them every video pays at once.
    struct Networks {
        Networks() { NqToolKit::AdNetworkAdapters::Install(); }
        ~Networks() { Advertisements::SetAdapterFactory(nullptr); }
    } networks;
    PlayerPrefsData::SetPK_DayNo(3);
    PlayerPrefsData::SetTutorialBattleFinished(true);
    ResourcesManager::SetCoin(190);
    Boot();
    const auto idle = [] { return false; };
    // Each network's video, watched as it comes, until none comes within a while.
    const auto ready = [] { return Advertisements::Instance().IsRewardVideoAvailable(); };
    for (int watched = 0; watched < 10 && StepUntil(ready, 10); ++watched) {
        bool paid = false;
        GameCalls::Rewarded("video_drain", [&paid] { paid = true; });
        ASSERT_TRUE(StepUntil([&paid] { return paid; }, 60));
        // The ad closes a while after it pays.
        StepUntil(idle, 20);
    }
    ASSERT_FALSE(Advertisements::Instance().IsRewardVideoAvailable());
    StepUntil(idle, 0.8f);
    Tap("UpgradeBodyButton");
    EXPECT_TRUE(PlayerPrefsData::TutorialBodyFinished());
    EXPECT_EQ(ResourcesManager::Coin(), 78);
    StepUntil(idle, 1.0f);
    EXPECT_FALSE(CanTap("SkinCareButton"));
    Tap("SkinCareAdsButton");
    StepUntil(idle, 1.0f);
    EXPECT_FALSE(PlayerPrefsData::TutorialSkinCareFinished());
    // The way on: the battle and the makeover take taps under the dimmed overlay.
    EXPECT_TRUE(CanTap("PLAY")) << route::ButtonFinder(engine).Describe();
    Tap("Makeover");
    ASSERT_TRUE(StepUntil([this] { return Active() == "SelfCare"; }, 3));
    StepUntil(idle, 2.0f);
    Tap("Home");
    ASSERT_TRUE(StepUntil([this] { return Active() == "Main"; }, 5));
    StepUntil(idle, 2.0f);
    EXPECT_EQ(Param("tutorial_progress", "tutorial_step"), 2);
    EXPECT_TRUE(CanTap("SkinCareAdsButton"));
    EXPECT_TRUE(CanTap("PLAY"));
}

TEST_F(HomeMakeoverRunTest, TwoWinsOpenTheMakeoverWhereAnItemIsBoughtPosedPhotographedAndSaved) {
    PlayerPrefsData::SetPK_DayNo(3);
    PlayerPrefsData::SetTutorialBattleFinished(true);
    ResourcesManager::SetCoin(500);
    Boot();
    Picture("home");
    // Two wins make the makeover tutorial due: body, face, then the makeover button.
    EXPECT_EQ(Param("tutorial_begin", "tutorial_mode"), "makeover");
    StepUntil([] { return false; }, 0.8f);
    Tap("UpgradeBodyButton");
    StepUntil([] { return false; }, 0.8f);
    Tap("SkinCareButton");
    EXPECT_TRUE(Sent("tutorial_complete"));
    StepUntil([] { return false; }, 0.8f);
    const int coinsAfterUpgrades = ResourcesManager::Coin();
    Tap("Makeover");
    EXPECT_TRUE(Sent("home_makeover"));
    ASSERT_TRUE(StepUntil([this] { return Active() == "SelfCare"; }, 2));
    StepUntil([] { return false; }, 2.0f);
    EXPECT_EQ(Param("level_start", "level_mode"), "Makeover");
    Picture("makeover");

    // Try an item on, then buy it with coins.
    auto cellOf = [this](const std::string& armor) -> SelfCare::ItemInventoryPrefab* {
        for (auto* cell : engine.FindAll<SelfCare::ItemInventoryPrefab>()) {
            if (cell->Item().armor == armor) return cell;
        }
        return nullptr;
    };
    SelfCare::ItemInventoryPrefab* dress = cellOf("Dress/Dress02");
    ASSERT_NE(dress, nullptr);
    Tap(dress->tryButton);
    EXPECT_FALSE(DataManager::Instance().IsSkinEquipped(EquipmentType::Dress, "Dress/Dress02"));
    Tap(cellOf("Dress/Dress02")->buyButton);
    EXPECT_EQ(ResourcesManager::Coin(), coinsAfterUpgrades - 150);
    EXPECT_TRUE(DataManager::Instance().IsSkinEquipped(EquipmentType::Dress, "Dress/Dress02"));
    EXPECT_TRUE(DataManager::Instance().IsSkinUnlocked(EquipmentType::Dress, 2));
    Picture("makeover_bought");

    // A pose unlocked by its video is applied.
    Tap("Poses");
    auto* poses = engine.FindAll<SelfCare::PoseGrid>().front();
    const std::string pose = poses->items[0]->Key();
    Tap(poses->items[0]->adsButton);
    EXPECT_EQ(PlayerPrefsData::CurrentPose(), pose);
    Tap("Wardrobe");

    // The photo, saved once it is taken.
    Tap("Photo");
    EXPECT_TRUE(Sent("makeover_photo_click"));
    StepUntil([] { return false; }, 1.2f);
    Picture("makeover_photo");
    Tap("Save");
    EXPECT_TRUE(Sent("makeover_photo_save"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "Pictures" / "Vestique"), {}), 1);
    // The saved photo itself, for a person to look at.
    for (const auto& saved : std::filesystem::directory_iterator(temp / "Pictures" / "Vestique")) {
        std::filesystem::copy_file(saved.path(), VESTIQUE_BINARY_DIR "/artifacts/makeover_saved_photo.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    Tap("HideButton");
    Tap("Home");
    EXPECT_TRUE(Sent("level_end"));
    ASSERT_TRUE(StepUntil([this] { return Active() == "Main"; }, 2));
    StepUntil([] { return false; }, 2.0f);
    Picture("home_after_makeover");
    EXPECT_EQ(PlayerPrefsData::SelfCare_DayNo(), 1);
    const auto events = Events();
    auto at = [&events](const std::string& name) {
        return std::find(events.begin(), events.end(), name) - events.begin();
    };
    EXPECT_LT(at("home_makeover"), at("level_start"));
    EXPECT_LT(at("makeover_photo_save"), at("level_end"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "home_view"), 2);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Exception"), 0);
}

// Pixels that differ between two pictures of one size (all of them when the sizes differ).
int Differing(const engine::Texture2D& a, const engine::Texture2D& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
    int found = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) found += a.GetPixel32(x, y) != b.GetPixel32(x, y) ? 1 : 0;
    }
    return found;
}

// With the networks' screens as the window has them, the makeover forces the banner on; the photo is
// the game's own picture and holds none of it.
TEST_F(HomeMakeoverRunTest, APhotoTakenWithTheBannerShowingHoldsNoBannerPixels) {
    PlayerPrefsData::SetPK_DayNo(3);
    PlayerPrefsData::SetTutorialBattleFinished(true);
    // Online, as the ads load only then.
    platform::SimulatedAdScreen& adScreen = WithAdsOnScreen(engine);
    engine::Button* close = nullptr;
    engine::Button* consent = nullptr;
    for (auto* button : adScreen.GetGameObject().GetComponentsInChildren<engine::Button>(true)) {
        if (button->GetGameObject().Name() == "Close") close = button;
        if (button->GetGameObject().Name() == "Consent") consent = button;
    }
    ASSERT_TRUE(close && consent);
    // The consent form is answered and full-screen ads are closed as soon as they can be; the banner stays.
    auto closeAds = [&] {
        if (consent->GetGameObject().ActiveInHierarchy()) consent->Click();
        if (adScreen.CanClose()) close->Click();
    };
    engine.Scenes().LoadScene(0);
    ASSERT_TRUE(StepUntil([&] { closeAds(); return Active() == "Main"; }, 20));
    // The ads start and load meanwhile.
    StepUntil([&] { closeAds(); return false; }, 8);
    engine.Scenes().LoadScene("SelfCare");
    ASSERT_TRUE(StepUntil([&] { closeAds(); return Active() == "SelfCare"; }, 5));
    engine::GameObject* banner = nullptr;
    for (auto* rect : adScreen.GetGameObject().GetComponentsInChildren<engine::RectTransform>(true)) {
        if (rect->GetGameObject().Name() == "Banner") banner = &rect->GetGameObject();
    }
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(StepUntil([&] { closeAds(); return banner->ActiveInHierarchy(); }, 10)) << "the banner never showed";
    engine.RequestDraw();
    engine.Step();
    // The banner is opaque: were it in the frame too, drawing it again over the frame would change nothing.
    EXPECT_GT(Differing(renderer.CaptureShown(), renderer.CaptureFrame()), 1000)
        << "the window shows the banner over the frame that --screenshot-at writes";

    // The makeover's photo with the banner up, then in the same frame with the networks' screens gone.
    const auto photographers = engine.FindAll<ScreenshotController>();
    ASSERT_FALSE(photographers.empty());
    ScreenshotController* photographer = photographers.front();
    // Each photo is written on a later frame, once its picture is encoded off the frame.
    const auto photograph = [&] {
        const int written = photographer->PhotosWritten();
        photographer->OnScreenShotTapped();
        for (int frame = 0; frame < 10 && photographer->PhotosWritten() == written; ++frame) engine.StepHeadless();
        return engine::PngFile::Read(photographer->LastPath());
    };
    const auto withBanner = photograph();
    adScreen.GetGameObject().SetActive(false);
    const auto without = photograph();
    adScreen.GetGameObject().SetActive(true);
    ASSERT_TRUE(withBanner && without);
    EXPECT_EQ(Differing(*withBanner, *without), 0) << "the photo holds none of the banner";
}

}  // namespace
}  // namespace vestique_test
