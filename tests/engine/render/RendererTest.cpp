/*
 * Checks the renderer from scene to finished pixels: draw order, cameras that render into
 * textures, pixel copies and passes that throw, along with PNG reading and writing. The fixture
 * gives each test a 100 by 200 screen and an orthographic camera, so world positions turn into
 * pixel positions that can be worked out by hand. Sprites are recognised by the colour
 * PictureColor derives from their name. Tests add sprites or passes first, then step the engine or
 * render the camera, and read the pixels last. The PNG tests at the end need no scene and use
 * plain files.
 */
#include "engine/render/Renderer.h"

#include <png.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/PictureColor.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlSurface.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/sprite/SpriteRenderer.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Packs a colour as Texture2D::GetPixel32 returns it, red in the top byte and alpha in the lowest.
// Channels are rounded, not cut: 0.5 gives 127.5 and so 128, which makes the camera's background
// 0x000080FF.
std::uint32_t Rgba(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return ch(c.r) << 24 | ch(c.g) << 16 | ch(c.b) << 8 | ch(c.a);
}

// Read with libpng itself, apart from the game's own decoder.
struct LoadedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t At(int x, int y) const {
        // Four bytes a pixel, rows from the top without padding: in a picture 100 wide, pixel (3,
        // 100) starts at byte (100 * 100 + 3) * 4 = 40012. The coordinates are not checked.
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
    }
};

// A failure at either stage gives a picture of size 0 by 0, so callers must check width and height
// before they call At.
LoadedPng LoadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    LoadedPng loaded;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return loaded;
    // Set between the two read calls: libpng then converts whatever the file holds to RGBA, and
    // PNG_IMAGE_SIZE counts the bytes for that format.
    image.format = PNG_FORMAT_RGBA;
    loaded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, loaded.rgba.data(), 0, nullptr)) return {};
    loaded.width = static_cast<int>(image.width);
    loaded.height = static_cast<int>(image.height);
    return loaded;
}

// Paints a white square in the top left corner and counts its calls, so a test can tell both that
// it ran and that it ran late enough to stay visible.
class Overlay : public RenderPass {
public:
    int Order() const override { return 100; }
    void Render(RenderContext& context) override {
        ++calls;
        context.FillRect({0, 0, 20, 20}, Color(1, 1, 1, 1));
    }
    int calls = 0;
};

// Its order of 50 puts it ahead of Overlay's 100, so the exception comes while another pass is
// still waiting.
class Throwing : public RenderPass {
public:
    int Order() const override { return 50; }
    void Render(RenderContext&) override { throw std::runtime_error("broken pass"); }
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(100, 200);
        auto& cameraObject = engine.CreateObject("Main Camera");
        cameraObject.SetTag(Camera::kMainCameraTag);
        // Ten units back and looking along +z, the camera has every sprite of these tests in front
        // of it. World (0, 0) falls on pixel (50, 100), and the frame spans 10 by 20 units.
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);  // 10 pixels a unit on a 200-pixel-high frame
        camera->SetBackgroundColor(Color(0, 0, 0.5f, 1));
    }
    // The name serves twice, for the object and for the sprite's picture, which is why tests can
    // look up the expected colour with ForName(name).
    SpriteRenderer& AddSprite(const std::string& name, Vector3 at, Vector2 size, const std::string& layer = "Default",
                              int order = 0, Transform* parent = nullptr) {
        auto& object = engine.CreateObject(name, parent);
        object.GetTransform().SetPosition(at);
        auto& sprite = object.AddComponent<SpriteRenderer>(name, size);
        sprite.SetSortingLayerName(layer);
        sprite.SetSortingOrder(order);
        return sprite;
    }
    Engine engine;
    Renderer renderer{engine};
    Camera* camera = nullptr;
    std::filesystem::path dir = std::filesystem::path(VESTIQUE_BINARY_DIR) / "render_test_out";
};

TEST_F(RendererTest, FrameOfASmallTreeWrittenAsPngShowsItsColoursWhereTheyBelong) {
    auto& stage = AddSprite("stage", {0, 0, 0}, {8, 16});
    AddSprite("doll", {0, 0, 0}, {2, 4}, "Default", 1, &stage.GetTransform());
    AddSprite("sky", {0, 0, 5}, {10, 20}, "Default", -1);
    // Were it drawn, this sprite would cover the whole frame at the highest order, so every sprite
    // colour below also proves that a disabled sprite is skipped.
    auto& hidden = AddSprite("hidden", {0, 0, 0}, {10, 20}, "Default", 5);
    hidden.SetEnabled(false);
    Overlay overlay;
    renderer.AddPass(overlay);
    engine.Step();
    ASSERT_EQ(renderer.FramesRendered(), 1);

    std::filesystem::create_directories(dir);
    const std::string path = (dir / "tree.png").string();
    ASSERT_TRUE(PngFile::Write(path, renderer.CaptureFrame()));
    const LoadedPng png = LoadPng(path);
    ASSERT_EQ(png.width, 100);
    ASSERT_EQ(png.height, 200);
    EXPECT_EQ(png.At(3, 100), Rgba(PictureColor::ForName("sky")));     // outside the stage, behind it
    EXPECT_EQ(png.At(12, 100), Rgba(PictureColor::ForName("stage")));  // stage: x 10..90
    EXPECT_EQ(png.At(42, 100 - 15), Rgba(PictureColor::ForName("doll")));  // doll: x 40..60, y 80..120
    EXPECT_EQ(png.At(5, 5), 0xFFFFFFFFu);                               // the overlay pass comes last
    EXPECT_EQ(overlay.calls, 1);
}

// The layer decides first: "front" wins with order -100 over "middle" with 999, as "Doll" is
// listed after "Default". "Zeta" is not in the list, and "odd" still covers "odd-under" despite
// its lower order.
TEST_F(RendererTest, SortingLayersComeBeforeOrdersAndUnknownLayersDrawLast) {
    renderer.Scene().SetSortingLayers({"Back", "Default", "Doll"});
    AddSprite("front", {0, 0, 0}, {4, 4}, "Doll", -100);
    AddSprite("middle", {0, 0, 0}, {4, 4}, "Default", 999);
    AddSprite("odd", {0, 8, 0}, {4, 4}, "Zeta");
    AddSprite("odd-under", {0, 8, 0}, {4, 4}, "Default", 5);
    // Both cover pixels 70 to 90 across and 90 to 110 down. From the camera at z -10 their depths
    // are 11 and 14, so "near" has to end up on top although it was added first.
    AddSprite("near", {3, 0, 1}, {2, 2}, "Back");
    AddSprite("far", {3, 0, 4}, {2, 2}, "Back");
    engine.Step();
    const Texture2D frame = renderer.CaptureFrame();
    EXPECT_EQ(frame.GetPixel32(50, 100 - 15), Rgba(PictureColor::ForName("front")));
    EXPECT_EQ(frame.GetPixel32(50, 20 - 15), Rgba(PictureColor::ForName("odd")));
    // Same layer and order: the farther one is drawn first.
    EXPECT_EQ(frame.GetPixel32(72, 92), Rgba(PictureColor::ForName("near")));
}

TEST_F(RendererTest, CameraRendersIntoATextureThatReadPixelsCopiesFromTheActiveTarget) {
    AddSprite("doll", {0, 0, 0}, {4, 4});
    RenderTexture target(60, 90);
    camera->SetTargetTexture(&target);
    // While a target is set the aspect follows its size, 60 by 90, and not the 100 by 200 screen.
    EXPECT_FLOAT_EQ(camera->Aspect(), 60.0f / 90.0f);
    camera->Render();
    camera->SetTargetTexture(nullptr);

    Texture2D picture(60, 90);
    // Rendering into a target does not leave it active, so there is nothing to read from until
    // SetActive names it.
    EXPECT_FALSE(picture.ReadPixels({0, 0, 60, 90}, 0, 0));
    RenderTexture* previous = RenderTexture::Active();
    RenderTexture::SetActive(&target);
    EXPECT_TRUE(picture.ReadPixels({0, 0, 60, 90}, 0, 0));
    picture.Apply();
    RenderTexture::SetActive(previous);
    // The target can go now: the picture holds its own copy of the pixels, which the checks below
    // read.
    target.Release();
    // 90 pixels over 20 units: 4.5 a unit, the doll spans 18 pixels around the centre.
    EXPECT_EQ(picture.GetPixel32(30, 45 - 7), Rgba(PictureColor::ForName("doll")));
    // This corner lies outside the doll, so it shows the camera's background.
    EXPECT_EQ(picture.GetPixel32(2, 2), Rgba(Color(0, 0, 0.5f, 1)));
    const auto round = PngFile::Decode(picture.EncodeToPNG());
    ASSERT_TRUE(round);
    EXPECT_EQ(round->Rgba(), picture.Rgba());
}

// A copy takes only what lies on both the surface and the texture, wherever the rectangle and the
// destination fall; each pixel turns from ARGB to RGBA.
TEST_F(RendererTest, CopyingPixelsClipsToBothPictures) {
    SdlSurface surface(5, 4);
    for (int y = 0; y < 4; ++y) {
        auto* row = const_cast<std::uint32_t*>(surface.Row(y));
        // Each pixel carries its own position, y * 16 + x, in the blue byte, so a copy that is off
        // by one shows up as a wrong value. Pixel (3, 2) holds 35, or 0x23.
        for (int x = 0; x < 5; ++x) row[x] = 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x);
    }
    struct Case {
        Rect source;
        int destX, destY;
    };
    for (const Case c : {Case{{0, 0, 5, 4}, 0, 0}, Case{{-2, -1, 5, 4}, 0, 0}, Case{{1, 1, 9, 9}, 1, 0},
                         Case{{0, 0, 5, 4}, -3, 2}, Case{{2, 2, 1, 1}, 3, 1}, Case{{7, 0, 3, 3}, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.source.x) + "," + std::to_string(c.source.y) + " to " + std::to_string(c.destX) +
                     "," + std::to_string(c.destY));
        Texture2D picture(4, 3);
        picture.CopyFrom(surface, c.source, c.destX, c.destY);
        for (int ty = 0; ty < 3; ++ty) {
            for (int tx = 0; tx < 4; ++tx) {
                // Works backwards from each texture pixel to the surface pixel it should have come
                // from. With source (-2, -1) and destination (0, 0), texture pixel (3, 2) maps to
                // surface pixel (1, 1), which holds 17, so 0x000011FF is wanted. Texture pixel (0,
                // 0) maps to (-2, -1), off the surface, and must stay 0.
                const int fx = static_cast<int>(c.source.x) + tx - c.destX;
                const int fy = static_cast<int>(c.source.y) + ty - c.destY;
                const bool inside = tx >= c.destX && ty >= c.destY && tx - c.destX < c.source.width &&
                                    ty - c.destY < c.source.height && fx >= 0 && fy >= 0 && fx < 5 && fy < 4;
                // The shift drops the ARGB alpha and the low byte puts it back as 0xFF. A copied
                // pixel is therefore never 0, not even the one from (0, 0), and can't be mistaken
                // for an untouched one.
                const std::uint32_t want = inside ? (static_cast<std::uint32_t>(fy * 16 + fx) << 8) | 0xFFu : 0u;
                EXPECT_EQ(picture.GetPixel32(tx, ty), want) << tx << "," << ty;
            }
        }
    }
}

TEST_F(RendererTest, BrokenPassIsLoggedAndTheOthersStillDraw) {
    Throwing broken;
    Overlay overlay;
    renderer.AddPass(broken);
    renderer.AddPass(overlay);
    engine.Step();
    EXPECT_EQ(overlay.calls, 1);
    EXPECT_TRUE(Log::Contains("broken pass"));
    // After removal a further step must leave the count at 1, which shows that the pass is no
    // longer called.
    renderer.RemovePass(overlay);
    engine.Step();
    EXPECT_EQ(overlay.calls, 1);
}

TEST_F(RendererTest, BadPngInputIsAnErrorNotACrash) {
    EXPECT_FALSE(PngFile::Decode({1, 2, 3}));
    EXPECT_FALSE(PngFile::Read((dir / "missing.png").string()));
    // Write does not create the folders that lead to the file; their absence makes it fail.
    EXPECT_FALSE(PngFile::Write((dir / "no" / "such" / "dir.png").string(), Texture2D(2, 2)));
    EXPECT_FALSE(PngFile::Write((dir / "empty.png").string(), Texture2D()));
    // A picture without pixels must not leave an empty file behind either.
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    EXPECT_GE(Log::Count(LogLevel::Error, "PNG not"), 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Whatever was planted at the picture's side name (a link to a file elsewhere, a pipe) is left as
// it is and the picture still arrives; a link at the picture's own name is refused, not followed.
TEST(PngFileTest, APictureIsNeverWrittenThroughWhatWasPlantedBesideIt) {
    namespace fs = std::filesystem;
    Log::SetEchoToStderr(false);
    const vestique_test::TempFolder temp;
    const fs::path& dir = temp.Path();
    const fs::path elsewhere = dir / "elsewhere.txt";
    std::ofstream(elsewhere) << "keep";
    fs::create_symlink(elsewhere, dir / "linked.png.partial");
    // Opening a pipe for writing normally waits until someone reads from it, so a writer that used
    // this name could hang the test.
    ASSERT_EQ(mkfifo((dir / "piped.png.partial").c_str(), 0600), 0);
    for (const char* name : {"linked.png", "piped.png"}) {
        ASSERT_TRUE(PngFile::Write((dir / name).string(), Texture2D(2, 2))) << name;
        ASSERT_TRUE(PngFile::Read((dir / name).string())) << name;
        // Takes ".png" off and builds the numbered side name, such as "linked.png-1.partial",
        // which must be gone once the picture is written.
        EXPECT_FALSE(fs::exists(dir / (std::string(name).substr(0, std::string(name).size() - 4) + ".png-1.partial")));
    }
    EXPECT_TRUE(fs::is_symlink(dir / "linked.png.partial"));
    EXPECT_EQ(fs::status(dir / "piped.png.partial").type(), fs::file_type::fifo);

    fs::create_symlink(elsewhere, dir / "target.png");
    EXPECT_FALSE(PngFile::Write((dir / "target.png").string(), Texture2D(2, 2)));
    EXPECT_TRUE(fs::is_symlink(dir / "target.png"));
    // Read at the very end, so that the unchanged text covers both links that point here, the one
    // at the side name and the one at the picture's own name.
    std::ifstream in(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
}

}  // namespace
}  // namespace engine
