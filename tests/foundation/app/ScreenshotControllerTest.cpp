/*
 * Runs the screenshot controller from capture to file, gallery and share sheet, with simulated
 * platform services and a temporary folder in place of the device. A tap hides the listed objects
 * and captures the camera at once, but the PNG is written and the objects return on a later frame,
 * so tests step the engine between acting and checking. Saving and sharing work from the last
 * written photo and need one to exist. File names come from a clock the fixture controls, which
 * makes each expected path exact.
 */
#include "foundation/app/ScreenshotController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/device/AppFolders.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/render/PictureColor.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "foundation/app/Utilities.h"
#include "foundation/ui/NotificationPopup.h"
#include "platform/gallery/GallerySaver.h"
#include "platform/share/ShareSheet.h"
#include "tests/foundation/core/SceneFixture.h"
#include "tests/support/TempFolder.h"

using engine::Color;
using engine::Log;

namespace {

// std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2. The
// daylight flag of -1 lets mktime work out whether summer time applies, which keeps the result in
// step with names written in local time on any machine.
std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class ScreenshotControllerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::AppFolders::SetTemporaryCachePath(temp / "cache");
        auto gallery = std::make_unique<platform::SimulatedGallerySaver>();
        // The folder is set before the saver is handed over, because the move leaves `gallery`
        // empty.
        gallery->SetPicturesFolder(temp / "Pictures");
        platform::GallerySaver::Use(std::move(gallery));
        platform::ShareSheet::Use(std::make_unique<platform::SimulatedShareSheet>());
        engine.Scenes().LoadScene("Main");

        engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
        // The tag is what makes this the main camera; a test further down removes it to leave the
        // controller without one.
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        camera->SetBackgroundColor(Color(0, 0, 0.5f, 1));

        // A button over the middle of the picture, hidden while a photo is taken.
        engine::GameObject& button = engine.CreateObject("ShareButton");
        button.AddComponent<engine::SpriteRenderer>("ShareButton", engine::Vector2{4, 4});
        controller = &engine.CreateObject("ScreenshotController").AddComponent<ScreenshotController>();
        controller->listHideGO.emplace_back(&button);
        // The clock reads the fixture's `now` at each call, so a test moves time just by adding to
        // that field.
        controller->clock = [this] { return now; };
    }

    engine::GameObject& Button() { return *controller->listHideGO.front(); }
    // The photo is encoded off the frame and written on the next headless frame.
    void TakePhoto() {
        controller->OnScreenShotTapped();
        // Without this frame LastPath would not yet name the new photo.
        engine.StepHeadless();
    }
    platform::SimulatedShareSheet& Sheet() {
        // The static cast is valid because SetUp installs a simulated sheet; a test that installs
        // another kind must not call this.
        return static_cast<platform::SimulatedShareSheet&>(platform::ShareSheet::Current());
    }
    // Sends the colour through a texture pixel, so it is rounded to bytes just as a stored picture
    // is and can be compared exactly.
    std::uint32_t Rgba(const Color& c) const {
        engine::Texture2D one(1, 1);
        one.SetPixel(0, 0, c);
        return one.GetPixel32(0, 0);
    }
    // The toast as its builder lays it out.
    engine::Label& MakeToast() {
        return *NotificationPopup::Build(engine.CreateObject("Canvas").GetTransform()).messageNotification;
    }

    vestique_test::TempFolder temp;
    engine::Camera* camera = nullptr;
    ScreenshotController* controller = nullptr;
    std::chrono::system_clock::time_point now = LocalTime(2026, 3, 14, 9, 26, 53);
};

TEST_F(ScreenshotControllerTest, TappedPhotoIsATwoByThreePngOfTheSafeAreaNamedByLocalTimeWithoutTheListedObjects) {
    engine::Screen::SetSize(1200, 2600);
    // The safe area is 2400 high, so a two by three picture is 2400 x 2 / 3 = 1600 wide, more than
    // the screen's 1200. The size therefore follows the height alone.
    engine::Screen::SetSafeArea({0, 100, 1200, 2400});
    engine::RenderTexture previous(4, 4);
    // A render target already in use must be active again after the capture, so the test sets one
    // of its own to compare with.
    engine::RenderTexture::SetActive(&previous);

    controller->OnScreenShotTapped();
    const std::filesystem::path expected = temp / "cache" / "Screenshot_Vestique2026-03-14_09-26-53.png";
    // Captured now, written on the next frame; the objects stay hidden until then.
    EXPECT_EQ(engine::RenderTexture::Active(), &previous);
    EXPECT_FALSE(std::filesystem::exists(expected));
    EXPECT_FALSE(Button().ActiveSelf());
    EXPECT_EQ(controller->PhotosWritten(), 0);
    now += std::chrono::seconds(3);  // the name is the capture's time, not the writing's
    engine.StepHeadless();
    EXPECT_EQ(controller->PhotosWritten(), 1);
    EXPECT_EQ(controller->LastPath(), expected.string());
    const auto png = engine::PngFile::Read(expected.string());
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->Width(), 1600);
    EXPECT_EQ(png->Height(), 2400);
    EXPECT_EQ(png->GetPixel32(800, 1200), Rgba(camera->BackgroundColor()));  // the button was hidden
    EXPECT_TRUE(Button().ActiveSelf());
    EXPECT_EQ(engine::RenderTexture::Active(), &previous);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    // `previous` is a local, so it must stop being the active target before it goes out of scope.
    engine::RenderTexture::SetActive(nullptr);
}

TEST_F(ScreenshotControllerTest, CaptureDrawsWhatTheCameraSeesAndASecondInTheSameSecondReplacesTheFirst) {
    bool done = false;
    controller->Screenshot([&done] { done = true; });
    EXPECT_FALSE(done);
    engine.StepHeadless();
    EXPECT_TRUE(done);
    const std::string first = controller->LastPath();
    // The same bytes as encoding the capture at once.
    std::ifstream written(first, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    std::vector<std::uint8_t> atOnce;
    // The callback runs before CameraCapture returns, since its result is compared on the next
    // line. Nothing in the scene has changed since the photo, so the two encodings must match byte
    // for byte.
    Utilities::CameraCapture(*camera, nullptr, [&](engine::Texture2D texture) { atOnce = engine::PngFile::Encode(texture); });
    EXPECT_EQ(bytes, atOnce);
    auto png = engine::PngFile::Read(first);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->Width(), 640);  // default screen: 960 high
    // Inside the button's square, clear of its name.
    EXPECT_EQ(png->GetPixel32(250, 410), Rgba(engine::PictureColor::ForName("ShareButton")));

    // `now` has not moved, so the second photo gets the same name. The new background colour shows
    // that the file was really replaced, and the folder count shows that no second file was left
    // beside it.
    camera->SetBackgroundColor(Color(0.5f, 0, 0, 1));
    controller->Screenshot(nullptr);
    engine.StepHeadless();
    EXPECT_EQ(controller->LastPath(), first);
    png = engine::PngFile::Read(first);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->GetPixel32(2, 2), Rgba(Color(0.5f, 0, 0, 1)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "cache"), {}), 1);
}

TEST_F(ScreenshotControllerTest, SavingCopiesTheLastPhotoIntoTheAlbumUnderTheNameOfTheSaveTimeAndShowsTheToast) {
    engine::Label& toastText = MakeToast();
    engine.Step();
    TakePhoto();
    // The photo keeps its name ending in 53 seconds while the album copy is named for the moment
    // of saving, 53 + 5 = 58.
    now += std::chrono::seconds(5);
    controller->OnScreenShot();
    EXPECT_EQ(toastText.Text(), "");  // the gallery answers on a later frame
    engine.Step();

    const std::filesystem::path saved = temp / "Pictures" / "Vestique" / "Screenshot_Vestique2026-03-14_09-26-58.png";
    const auto png = engine::PngFile::Read(saved.string());
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->Height(), 960);
    EXPECT_EQ(toastText.Text(), "Screenshot saved!");
    EXPECT_TRUE(Log::Contains("Screenshot_Vestique2026-03-14_09-26-58.png"));
}

// A save the gallery refuses shows no toast and says why in the log.
TEST_F(ScreenshotControllerTest, AFailedSaveShowsNoToastAndIsLogged) {
    // The first breaking puts a plain file where the pictures folder belongs, so the album cannot
    // be created. The second deletes the photo, so there is nothing to copy.
    const std::function<void()> breakings[] = {
        [this] { std::ofstream(temp / "Pictures") << "a file where the album folder goes"; },
        [this] { std::filesystem::remove(controller->LastPath()); },
    };
    engine::Label& toastText = MakeToast();
    engine.Step();
    for (const auto& breakSave : breakings) {
        // Each round takes its own photo, as a breaking may delete it. The log is cleared
        // afterwards, so the single error counted belongs to this round's save.
        TakePhoto();
        Log::ClearCaptured();
        breakSave();
        controller->OnScreenShot();
        engine.Step();
        EXPECT_EQ(toastText.Text(), "");
        EXPECT_EQ(Log::Count(engine::LogLevel::Error, "not saved to the gallery"), 1);
        // Removes the blocking file, so the second round can fail only for its own reason.
        std::filesystem::remove_all(temp / "Pictures");
    }
}

TEST_F(ScreenshotControllerTest, SavingOrSharingBeforeAnyPhotoDoesNothingButTellsTheLog) {
    engine::Label& toastText = MakeToast();
    engine.Step();
    controller->OnScreenShot();
    EXPECT_FALSE(std::filesystem::exists(temp / "Pictures"));
    EXPECT_EQ(toastText.Text(), "");
    // Sharing hides the objects before it finds that there is no photo, so they must still come
    // back a frame later, although no sheet was opened.
    controller->TakeScreenshotAndShare();
    EXPECT_FALSE(Button().ActiveSelf());
    engine.Step();
    EXPECT_TRUE(Button().ActiveSelf());
    EXPECT_TRUE(Sheet().Intents().empty());
    // One warning comes from the save and one from the share.
    EXPECT_EQ(Log::Count(engine::LogLevel::Warning, "No screenshot taken yet"), 2);
}

TEST_F(ScreenshotControllerTest, ShareOpensAtTheEndOfTheFrameAndTheListedObjectsReturnWithItsResult) {
    TakePhoto();
    // The simulated sheet answers after three frames and reports that nothing was shared. The
    // objects must return even so.
    Sheet().SetResult(platform::ShareResult::NotShared, 3);
    controller->TakeScreenshotAndShare();
    EXPECT_FALSE(Button().ActiveSelf());
    EXPECT_TRUE(Sheet().Intents().empty());
    engine.Step();
    ASSERT_EQ(Sheet().Intents().size(), 1u);
    const platform::ShareIntent& intent = Sheet().Intents().front();
    EXPECT_EQ(intent.file, controller->LastPath());
    EXPECT_EQ(intent.subject, "Vestique");
    EXPECT_EQ(intent.text, ScreenshotController::ShareText("market://details?id=" + engine::Application::Identifier()));
    // The first 43 characters cover the greeting, the blank line and the sentence up to the game's
    // name.
    EXPECT_EQ(intent.text.substr(0, 43), "Hey there,\n\nCheck out my new game, Vestique");
    EXPECT_NE(intent.text.find(engine::Application::Identifier() + ")\n\nThanks for playing!"), std::string::npos);
    EXPECT_FALSE(Button().ActiveSelf());
    // These are the three frames until the sheet's answer; one frame after opening, the objects
    // were still hidden.
    engine.StepFrames(3);
    EXPECT_TRUE(Button().ActiveSelf());
}

TEST_F(ScreenshotControllerTest, WithoutAMainCameraNothingIsWrittenAndTheObjectsComeBack) {
    // A first photo gives LastPath a known value to compare with. The clock then moves on a
    // second, so a capture made by mistake would carry a different name and be noticed.
    TakePhoto();
    const std::string first = controller->LastPath();
    camera->GetGameObject().SetTag("Untagged");
    now += std::chrono::seconds(1);
    controller->OnScreenShotTapped();
    EXPECT_EQ(controller->LastPath(), first);
    // No frame has been stepped since the tap: when the capture cannot start, the objects are
    // shown again within the same call.
    EXPECT_TRUE(Button().ActiveSelf());
    EXPECT_EQ(Log::Count(engine::LogLevel::Error, "No main camera"), 1);
}

// A controller gone before its photo lands writes nothing and calls nothing back.
TEST_F(ScreenshotControllerTest, APhotoWhoseControllerIsGoneBeforeItLandsIsDropped) {
    bool done = false;
    controller->Screenshot([&done] { done = true; });
    // Destroyed after the capture but before the frame that would write it, which is the gap this
    // test is about.
    engine.DestroyImmediate(controller->GetGameObject());
    engine.StepHeadless();
    // A second frame leaves room for a write or callback that comes later than usual.
    engine.StepHeadless();
    EXPECT_FALSE(done);
    EXPECT_FALSE(std::filesystem::exists(temp / "cache" / "Screenshot_Vestique2026-03-14_09-26-53.png"));
}

}  // namespace
