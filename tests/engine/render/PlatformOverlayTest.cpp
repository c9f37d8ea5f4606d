/*
 * Checks that a canvas marked as platform overlay reaches the picture the window shows and stays
 * out of the pictures taken of the game. The fixture builds both canvases, registers one ordinary
 * UI pass and one overlay pass, and runs a single engine step, which draws the frame. The test
 * then reads the same strip of the screen through four routes: the shown picture, the plain frame,
 * a camera's render into a texture and a scheduled screenshot file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenshotSchedule.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr std::uint32_t kGame = 0xFF0000FFu;     // opaque blue, as the frame holds it (ARGB)
constexpr std::uint32_t kOverlay = 0xFFFFFF00u;  // opaque yellow
constexpr std::uint32_t kOverlayRgba = 0xFFFF00FFu;  // the same, as a picture holds it

// The game's canvas fills the screen in blue; a platform overlay canvas puts a yellow strip at its bottom.
class PlatformOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Screen::SetSize(100, 200);
        auto& cameraObject = engine.CreateObject("Main Camera");
        cameraObject.SetTag(Camera::kMainCameraTag);
        camera = &cameraObject.AddComponent<Camera>();
        renderer.AddPass(std::make_unique<UiRenderPass>(engine));
        renderer.AddOverlayPass(std::make_unique<UiRenderPass>(engine, UiRenderPass::Layer::PlatformOverlay));
        Panel(false, {0, 0}, {1, 1}, Color(0, 0, 1));
        // Anchors up to 0.1 of the height make a strip 20 pixels high on the 200-pixel screen,
        // rows 180 to 199, so the test probes row 195 inside it and row 100 above it.
        Panel(true, {0, 0}, {1, 0.1f}, Color(1, 1, 0));
        // The canvases and passes must be in place before this step, as the test body reads the
        // frame it draws and never steps again.
        engine.Step();
    }
    void TearDown() override { Screen::Reset(); }

    // Compares in RGBA, the order Texture2D holds; the ARGB constant kOverlay would not match a
    // yellow pixel here.
    static int OverlayPixels(const Texture2D& picture) {
        int found = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) found += picture.GetPixel32(x, y) == kOverlayRgba ? 1 : 0;
        }
        return found;
    }

    void Panel(bool overlay, Vector2 min, Vector2 max, Color color) {
        auto& root = engine.CreateObject<RectTransform>(overlay ? "Overlay" : "Game");
        auto& canvas = root.AddComponent<Canvas>();
        canvas.platformOverlay = overlay;
        canvas.sortingOrder = overlay ? 32000 : 0;
        auto& object = engine.CreateObject<RectTransform>("Panel", &root.GetTransform());
        auto& rect = dynamic_cast<RectTransform&>(object.GetTransform());
        // With a size delta and position of zero the panel's edges lie exactly on its anchors, so
        // the anchors alone decide which pixels it covers.
        rect.SetAnchors(min, max);
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        object.AddComponent<Image>().color = color;
    }

    Engine engine;
    Renderer renderer{engine};
    Camera* camera = nullptr;
};

TEST_F(PlatformOverlayTest, TheWindowShowsTheOverlayButTheGamesPicturesNeverHoldIt) {
    EXPECT_EQ(renderer.Shown().PixelAt(50, 195), kOverlay) << "drawn over the game where the window shows it";
    EXPECT_EQ(renderer.Shown().PixelAt(50, 100), kGame);
    EXPECT_EQ(renderer.Frame().PixelAt(50, 195), kGame) << "the frame screenshots are taken from";
    EXPECT_EQ(OverlayPixels(renderer.CaptureFrame()), 0);

    // In this half-size target the strip would fill rows 90 to 99, so row 98 would be yellow if
    // the overlay were drawn.
    RenderTexture target(50, 100);
    camera->SetTargetTexture(&target);
    camera->Render();
    camera->SetTargetTexture(nullptr);
    EXPECT_EQ(target.Surface().PixelAt(25, 98), kGame) << "a camera's render, as the makeover photo takes it";

    const vestique_test::TempFolder folder;
    const std::string file = (folder.Path() / "shot.png").string();
    ScreenshotSchedule shots({{0.0, file}});
    // The shot is due at 0.0 and the time given is 1.0, so one check is enough to write it.
    shots.Check(1.0, renderer);
    ASSERT_TRUE(shots.AllWritten());
    const auto written = PngFile::Read(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(OverlayPixels(*written), 0) << "--screenshot-at writes the game's own frame";
}

}  // namespace
}  // namespace engine
