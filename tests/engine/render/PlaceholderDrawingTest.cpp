// Shapes and pictures without art as the software target draws them, the texts it keeps between frames,
// and the interface elements that hide everything drawn before them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/Paint.h"
#include "engine/render/PictureColor.h"
#include "engine/render/PictureLooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawable.h"
#include "engine/render/SceneView.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/Shape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRenderPass.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// The colour laid down before drawing. A pixel counts as untouched when it still has exactly this
// value, so the tests rely on drawn colours being different.
constexpr std::uint32_t kGround = 0xFF101010;

class PlaceholderDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface.Fill(kGround);
    }
    // Collects the distinct colours of a rectangle whose right and bottom ends are left out.
    std::set<std::uint32_t> Colours(int x0, int y0, int x1, int y1) const {
        std::set<std::uint32_t> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) seen.insert(surface.PixelAt(x, y));
        return seen;
    }
    // Counts the pixels that no longer show the ground, with the same open ends as Colours.
    int Changed(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += surface.PixelAt(x, y) != kGround;
        return count;
    }
    // Text needs a font file on the machine; tests that depend on letters skip themselves without
    // one.
    static bool HasFont() { return std::filesystem::exists(FontCache::kDefaultFont); }

    SdlSurface surface{200, 200};
    std::shared_ptr<FontCache> fonts = std::make_shared<FontCache>();
    // Draws into the surface and shares the font cache, so both have to be declared before it.
    SdlRenderContext context{*surface.Get(), fonts};
};

TEST_F(PlaceholderDrawingTest, APatternShowsBothColoursOfThePaintAndATintFadesIt) {
    const Shape square{{ShapePart{}}};
    // As pixels these are 0xFFCC3333 and 0xFF3333CC: 0.8 * 255 = 204 = 0xCC and 0.2 * 255 = 51 =
    // 0x33.
    const Color base{0.8f, 0.2f, 0.2f, 1.0f}, accent{0.2f, 0.2f, 0.8f, 1.0f};
    const Paint::Pattern patterns[] = {Paint::Pattern::Stripes, Paint::Pattern::Bands, Paint::Pattern::Check,
                                       Paint::Pattern::Dots};
    for (const auto pattern : patterns) {
        surface.Fill(kGround);
        context.DrawShape("cloth", square, {20, 20, 140, 140}, {base, accent, pattern}, Color::White());
        // Ten pixels in from each side of the shape, which keeps its darker edge out of the
        // sample.
        const auto inside = Colours(30, 30, 150, 150);
        EXPECT_TRUE(inside.count(0xFFCC3333u)) << "base missing, pattern " << static_cast<int>(pattern);
        EXPECT_TRUE(inside.count(0xFF3333CCu)) << "accent missing, pattern " << static_cast<int>(pattern);
        EXPECT_EQ(Changed(0, 0, 200, 20), 0) << "drew outside its area";
    }
    surface.Fill(kGround);
    context.DrawShape("cloth", square, {20, 20, 140, 140}, {base, accent, Paint::Pattern::Gradient}, Color::White());
    // The base is the redder colour and the accent the bluer one, so down the column red has to
    // fall and blue has to rise. Rows 22 and 157 lie just inside the shape, which spans 20 to 160.
    EXPECT_GT((surface.PixelAt(80, 22) >> 16) & 0xFF, (surface.PixelAt(80, 157) >> 16) & 0xFF) << "base at the top";
    EXPECT_LT(surface.PixelAt(80, 22) & 0xFF, surface.PixelAt(80, 157) & 0xFF) << "accent at the bottom";

    surface.Fill(kGround);
    context.DrawShape("cloth", square, {20, 20, 140, 140}, {base, accent, Paint::Pattern::Solid}, Color::White());
    EXPECT_EQ(Colours(30, 30, 150, 150), std::set<std::uint32_t>{0xFFCC3333u});
    EXPECT_NE(surface.PixelAt(20, 80), 0xFFCC3333u) << "the edge is darker";

    surface.Fill(kGround);
    // A fully clear tint must leave no mark. The check to the right of x = 50 covers this drawing
    // as well as the clipped one after it.
    context.DrawShape("cloth", square, {20, 20, 140, 140}, {base, accent, Paint::Pattern::Dots}, Color::Clear());
    context.PushClip({0, 0, 50, 50});
    context.DrawShape("cloth", square, {20, 20, 140, 140}, {base, accent, Paint::Pattern::Solid}, Color::White());
    context.PopClip();
    EXPECT_EQ(Changed(50, 0, 200, 200), 0);
    EXPECT_GT(Changed(20, 20, 50, 50), 0);
}

TEST_F(PlaceholderDrawingTest, EachKindOfPictureDrawsItsOwnPlaceholder) {
    context.DrawPicture("Background", {0, 0, 200, 200}, Color::White(), 1.0f, PictureKind::Backdrop);
    // The ground was filled first, so 40000 changed pixels mean that none was left out.
    EXPECT_EQ(Changed(0, 0, 200, 200), 200 * 200) << "a backdrop fills every pixel";
    const std::uint32_t top = surface.PixelAt(100, 1), bottom = surface.PixelAt(100, 198);
    EXPECT_GT(top & 0xFF, bottom & 0xFF) << "lighter at the top";

    for (const auto kind : {PictureKind::Panel, PictureKind::Button, PictureKind::Icon}) {
        surface.Fill(kGround);
        context.DrawPicture("Shop", {20, 20, 160, 160}, Color::White(), 1.0f, kind);
        // One pixel in from the corner must still show the ground, while a point ten pixels below
        // the middle of the top edge must not.
        EXPECT_EQ(surface.PixelAt(21, 21), kGround) << "rounded corners, kind " << static_cast<int>(kind);
        EXPECT_NE(surface.PixelAt(100, 30), kGround);
    }

    // Icons show a glyph that follows the name.
    SdlSurface other(200, 200);
    // A second surface, so that both icons can be compared at the same place and size.
    SdlRenderContext otherContext(*other.Get(), fonts);
    surface.Fill(kGround);
    other.Fill(kGround);
    context.DrawPicture("CloseButton", {20, 20, 100, 100}, Color::White(), 1.0f, PictureKind::Icon);
    otherContext.DrawPicture("HeartIcon", {20, 20, 100, 100}, Color::White(), 1.0f, PictureKind::Icon);
    // Five pixels in from the left edge at half height, taken as the colour of the bare tile. What
    // differs from both this and the ground is counted as glyph.
    const std::uint32_t closeTile = surface.PixelAt(25, 70), heartTile = other.PixelAt(25, 70);
    int glyphClose = 0, glyphHeart = 0;
    for (int y = 20; y < 120; ++y) {
        for (int x = 20; x < 120; ++x) {
            glyphClose += surface.PixelAt(x, y) != closeTile && surface.PixelAt(x, y) != kGround;
            glyphHeart += other.PixelAt(x, y) != heartTile && other.PixelAt(x, y) != kGround;
        }
    }
    EXPECT_GT(glyphClose, 300);
    EXPECT_GT(glyphHeart, 300);
    // Two names with the same glyph would give equal counts, so this shows that the name chooses
    // the drawing.
    EXPECT_NE(glyphClose, glyphHeart);
}

TEST_F(PlaceholderDrawingTest, ANameIsWrittenInWholeWordsOrNotAtAll) {
    if (!HasFont()) GTEST_SKIP() << "no system font";
    // A single colour in the area means that no letter touched it.
    auto fillOnly = [&](int x0, int y0, int x1, int y1) {
        const auto seen = Colours(x0, y0, x1, y1);
        return seen.size() == 1;
    };
    // Too narrow for "Loading" at the smallest size: a clean shape, no letters cut.
    context.DrawPicture("LoadingIconOff", {10, 10, 24, 60}, Color::White());
    // One pixel in from each side of the 24 by 60 picture, to keep its outline out of the sample.
    EXPECT_TRUE(fillOnly(11, 11, 33, 69));
    // Wide enough: the words are written, one under the other when they must.
    context.DrawPicture("LoadingIconOff", {40, 10, 60, 90}, Color::White());
    EXPECT_FALSE(fillOnly(41, 11, 99, 99));
}

TEST_F(PlaceholderDrawingTest, ALabelDrawnAgainIsTakenFromTheCacheWithTheSamePixels) {
    if (!HasFont()) GTEST_SKIP() << "no system font";
    context.DrawText("<b>Coins</b> 120", {0, 0, 200, 40}, Color::White(), 18);
    // The size after the first text; the checks below count from it, so the cache need not start
    // empty.
    const std::size_t cached = fonts->Texts().Size();
    SdlSurface first(200, 200);
    first.Fill(0);
    // Another context with the same fonts, and a text without the tags: it still adds no entry, so
    // the cache belongs to the fonts and the markup plays no part in the lookup.
    SdlRenderContext(*first.Get(), fonts).DrawText("Coins 120", {0, 0, 200, 40}, Color::White(), 18);
    EXPECT_EQ(fonts->Texts().Size(), cached) << "the same text, size, colour and wrap is shaped once";
    SdlRenderContext(*first.Get(), fonts).DrawText("Coins 120", {0, 0, 200, 40}, Color(1, 0, 0, 1), 18);
    // Only the colour differs, and that alone makes a new entry.
    EXPECT_EQ(fonts->Texts().Size(), cached + 1);
    // The two surfaces have different grounds, so the comparison is whether a pixel was touched
    // and not its colour. The red text lies on the same pixels as the white one.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(surface.PixelAt(x, y) == kGround, first.PixelAt(x, y) == 0);
    // Twice as many different texts as the cache may hold, so it has to drop entries to stay
    // within its capacity.
    for (int i = 0; i < 2 * static_cast<int>(TextCache::kCapacity); ++i) {
        context.DrawText(std::to_string(i), {0, 100, 200, 40}, Color::White(), 12);
    }
    EXPECT_LE(fonts->Texts().Size(), TextCache::kCapacity);
}

TEST_F(PlaceholderDrawingTest, ALabelsLongWordShrinksRatherThanBreak) {
    if (!HasFont()) GTEST_SKIP() << "no system font";
    context.DrawText("Necklace", {0, 0, 40, 80}, Color::White(), 20);
    // Start values that no pixel has touched yet: if nothing is drawn, bottom stays below top and
    // the assertion after the loop stops the test.
    int top = 80, bottom = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            if (surface.PixelAt(x, y) != kGround) top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(bottom, top);
    // A word broken at size 20 would reach over two lines and so further than 20 rows.
    EXPECT_LT(bottom - top, 20) << "the word was broken over two lines";
}

TEST_F(PlaceholderDrawingTest, APictureWithALookOfItsOwnDrawsItOnALightTile) {
    const auto looks = std::make_shared<PictureLooks>(PictureLooks::FromJson(nlohmann::json::parse(R"({"pictures": {
        "Icons/Top/Top01": {"shape": {"parts": [{"form": "ellipse"}]}, "aspect": 0.5,
                            "paint": {"base": "#2050E0"}},
        "Icons/Broken": {"shape": {"parts": []}, "paint": {"base": "#2050E0"}},
        "Icons/Flat": {"shape": {"parts": [{"form": "box"}]}, "aspect": 0, "paint": {"base": "#2050E0"}}
    }})")));
    // Of the three entries one is kept: a shape without parts and an aspect of 0 are both refused.
    EXPECT_EQ(looks->Size(), 1u);
    SdlRenderContext withLooks(*surface.Get(), fonts, looks);
    withLooks.DrawPicture("Icons/Top/Top01", {0, 0, 100, 100}, Color::White(), 1.0f, PictureKind::Icon);
    EXPECT_EQ(surface.PixelAt(50, 50), 0xFF2050E0u) << "the drawing in its paint";
    // An aspect of 0.5 in a tile 100 wide allows a drawing of at most 50, from x = 25 to 75, so x
    // = 20 shows the tile.
    EXPECT_NE(surface.PixelAt(20, 50), 0xFF2050E0u) << "half as wide as high, inside the tile";
    EXPECT_NE(surface.PixelAt(20, 50), kGround);
    surface.Fill(kGround);
    withLooks.DrawPicture("Icons/Top/Top02", {0, 0, 100, 100}, Color::White(), 1.0f, PictureKind::Icon);
    EXPECT_NE(surface.PixelAt(50, 50), 0xFF2050E0u) << "pictures not listed keep their placeholder";
}

// Counts its drawings; paints a square in the scene.
class CountedDrawable : public Component, public SceneDrawable {
public:
    // The count tells whether the scene was drawn at all, which the pixels cannot show once a
    // cover hides the square.
    void DrawScene(RenderContext& context, const SceneView&) override {
        ++drawn;
        context.FillRect({0, 0, 50, 50}, Color(0, 1, 0, 1));
    }
    int drawn = 0;
};

class OpaqueCoverTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The base set-up runs first; the screen size and the objects below build on it.
        UiTest::SetUp();
        Screen::SetSize(200, 300);
        renderer.AddPass(std::make_unique<UiRenderPass>(engine));
        GameObject& eye = engine.CreateObject("Main Camera");
        eye.SetTag(Camera::kMainCameraTag);
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetBackgroundColor(Color(0, 0, 0.5f, 1));
        scenery = &engine.CreateObject("scenery").AddComponent<CountedDrawable>();
        Canvas& canvas = MakeCanvas("Canvas");
        // The canvas draws its children in the order they are made: this one lies beneath the
        // cover, and "Over" comes on top of it.
        under = &MakeRect("Under", canvas.GetTransform(), {0, 0}, {50, 50}).GetGameObject().AddComponent<Image>();
        RectTransform& cover = MakeRect("Cover", canvas.GetTransform());
        // Fills the whole 200 by 300 canvas. Together with an alpha of 1 this is what lets the
        // renderer leave out everything before it.
        cover.StretchToParent();
        backdrop = &cover.GetGameObject().AddComponent<Image>();
        backdrop->color = Color(0.2f, 0.3f, 0.4f, 1.0f);
        // Half transparent, so it has to be blended over the cover and cannot hide anything
        // itself.
        MakeRect("Over", canvas.GetTransform(), {0, 0}, {40, 40}).GetGameObject().AddComponent<Image>().color =
            Color(1, 0, 0, 0.5f);
    }
    // The frame as drawn with nothing skipped.
    SdlSurface Unskipped() {
        SdlSurface frame(200, 300);
        SdlRenderContext target(*frame.Get());
        // Goes through the steps directly, in the order background, scene, interface, instead of
        // through RenderFrame, so each one draws whether it is covered or not.
        target.Clear(camera->BackgroundColor());
        renderer.Scene().Render(target);
        UiRenderPass(engine).Render(target);
        return frame;
    }
    // Renders the frame both ways and compares every pixel. Besides the answer it leaves
    // scenery->drawn as RenderFrame left it, so a test can read from it whether the scene was
    // skipped.
    bool SameAsUnskipped() {
        renderer.RenderFrame();
        const int scene = scenery->drawn;
        const SdlSurface expected = Unskipped();
        // The reference frame draws the scene too; without putting the count back, that drawing
        // would be counted as the renderer's.
        scenery->drawn = scene;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
                if (renderer.Frame().PixelAt(x, y) != expected.PixelAt(x, y)) return false;
        return true;
    }

    Renderer renderer{engine};
    Camera* camera = nullptr;
    CountedDrawable* scenery = nullptr;
    Image* under = nullptr;
    Image* backdrop = nullptr;
};

TEST_F(OpaqueCoverTest, AnOpaqueFullScreenElementHidesTheSceneAndTheElementsBeforeItWithTheSamePixels) {
    ASSERT_TRUE(SameAsUnskipped());
    EXPECT_EQ(scenery->drawn, 0) << "the scene under an opaque backdrop was drawn";

    // Seen through: a translucent backdrop, one faded by its group, or one that leaves a margin.
    backdrop->color.a = 0.9f;
    ASSERT_TRUE(SameAsUnskipped());
    // The count grows by one with each kind of gap below, so it reads 1, 2 and 3; a scene skipped
    // by mistake would leave it behind.
    EXPECT_EQ(scenery->drawn, 1);
    // The cover is made opaque again, so that the group's alpha is the only reason for the scene
    // to show.
    backdrop->color.a = 1.0f;
    auto& group = backdrop->GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    ASSERT_TRUE(SameAsUnskipped());
    EXPECT_EQ(scenery->drawn, 2);
    group.SetAlpha(1.0f);
    // On a stretched element the size delta is added to the parent's size: 200 - 2 = 198 pixels
    // wide, which leaves a strip uncovered.
    RectOf(*backdrop).SetSizeDelta({-2, 0});
    ASSERT_TRUE(SameAsUnskipped());
    EXPECT_EQ(scenery->drawn, 3);
}

TEST_F(OpaqueCoverTest, AnImageTakesThePlaceholderOfWhereItStands) {
    // Asks an image which placeholder it takes on a target of the screen's size. The choice uses
    // the rectangle in target pixels, so the layout is read anew on each call.
    const auto kind = [&](const Image& image) {
        SdlSurface frame(200, 300);
        SdlRenderContext target(*frame.Get());
        UiDrawContext draw(target, 200, 300);
        return image.Kind(draw, draw.ToTarget(*image.Rect()));
    };
    backdrop->SetPicture("Background");
    // The image is stretched over the whole target.
    EXPECT_EQ(kind(*backdrop), PictureKind::Backdrop);
    under->SetPicture("Coin");
    EXPECT_EQ(kind(*under), PictureKind::Icon);
    // From 50 by 50 to 180 by 50: the picture name stays the same, so the size alone turns the
    // icon into a panel.
    RectOf(*under).SetSizeDelta({180, 50});
    EXPECT_EQ(kind(*under), PictureKind::Panel);
    under->GetGameObject().AddComponent<Button>();
    EXPECT_EQ(kind(*under), PictureKind::Panel) << "a button without a label shows its name";
    RectTransform& caption = MakeRect("Label", RectOf(*under));
    caption.GetGameObject().AddComponent<Label>().SetText("Buy");
    // The button component was not enough; the label below it completes the change.
    EXPECT_EQ(kind(*under), PictureKind::Button);
    // Now 100 by 200, so it no longer covers the target, and with an image as its child it becomes
    // a frame.
    RectOf(*backdrop).SetSizeDelta({-100, -100});
    MakeRect("Preview", RectOf(*backdrop)).GetGameObject().AddComponent<Image>();
    EXPECT_EQ(kind(*backdrop), PictureKind::Frame) << "a picture under others does not write its name";
}

}  // namespace
}  // namespace engine
