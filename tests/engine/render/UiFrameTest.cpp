/*
 * Builds a small UI tree, steps the engine once, captures the frame, sends it through a PNG file
 * and samples pixels of what is read back. Layout, draw order, hidden objects and the file format
 * are thus checked in one path. The fixture sets the screen size and adds the UI pass before a
 * panel is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Packs red into the top byte and alpha into the lowest, the order GetPixel32 is compared in;
// opaque red is 0xFF0000FF. lround avoids losing a step to truncation.
std::uint32_t Rgba(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return ch(c.r) << 24 | ch(c.g) << 16 | ch(c.b) << 8 | ch(c.a);
}

class UiFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(100, 200);
        renderer.AddPass(std::make_unique<UiRenderPass>(engine));
        canvas = &engine.CreateObject<RectTransform>("Canvas").AddComponent<Canvas>();
    }

    // A flat image centred at this offset from the screen's centre (y up).
    Image& Panel(const char* name, Vector2 at, Vector2 size, Color color) {
        auto& object = engine.CreateObject<RectTransform>(name, &canvas->GetTransform());
        // A cast to a reference throws std::bad_cast if the object was not created with a
        // RectTransform, so a wrong setup stops here.
        auto& rect = dynamic_cast<RectTransform&>(object.GetTransform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        auto& image = object.AddComponent<Image>();
        image.color = color;
        return image;
    }

    Engine engine;
    // Declared after the engine because it is constructed from it, and members are built in
    // declaration order.
    Renderer renderer{engine};
    Canvas* canvas = nullptr;
};

TEST_F(UiFrameTest, UiTreeWrittenAsPngShowsItsColoursWhereTheyBelong) {
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    Panel("red", {0, 0}, {40, 40}, red);
    Panel("green", {30, 60}, {20, 20}, green);
    Panel("blue", {0, 0}, {10, 10}, blue);  // a later sibling draws over the red one
    auto& hidden = Panel("hidden", {0, 0}, {100, 200}, Color(1, 1, 1));
    // This white panel fills the screen and comes last, so if inactive objects were drawn, every
    // sample below would be white.
    hidden.GetGameObject().SetActive(false);
    engine.Step();

    const vestique_test::TempFolder folder;
    const std::string path = (folder / "ui.png").string();
    ASSERT_TRUE(PngFile::Write(path, renderer.CaptureFrame()));
    const auto png = PngFile::Read(path);
    ASSERT_TRUE(png);
    // The screen centre is (50, 100). UI offsets go up while image rows go down, so green at (30,
    // 60) is centred on pixel (80, 40).
    EXPECT_EQ(png->GetPixel32(50, 100), Rgba(blue));
    EXPECT_EQ(png->GetPixel32(35, 100), Rgba(red));    // red spans x 30..70, y 80..120 (top down)
    EXPECT_EQ(png->GetPixel32(80, 40), Rgba(green));   // green spans x 70..90, y 30..50
    EXPECT_EQ(png->GetPixel32(5, 5), Rgba(Color::Black()));
}

}  // namespace
}  // namespace engine
