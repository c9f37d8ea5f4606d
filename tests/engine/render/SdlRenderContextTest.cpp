/*
 * Draws rectangles, pictures and text through SdlRenderContext onto a small black surface and
 * reads the pixels back. The context, the surface and the font cache belong to the fixture, so a
 * test can draw through one and inspect the others directly. Exact colours are compared where the
 * blending can be worked out, while text is judged by how many pixels it changed and where. Tests
 * that need glyphs are skipped when the default font is not installed.
 */
#include "engine/render/SdlRenderContext.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/log/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/PictureColor.h"
#include "engine/render/SdlSurface.h"

namespace engine {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;

// Gives the colour as an opaque ARGB pixel, the form SdlSurface::PixelAt returns. The alpha of the
// colour is ignored.
std::uint32_t Rgb(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return 0xFF000000 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

class SdlRenderContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface.Fill(kBlack);
    }
    // Counts pixels that differ from the given colour; x1 and y1 are exclusive, so (0, y, 100, y +
    // 1) looks at a single row.
    int CountNot(std::uint32_t argb, int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += surface.PixelAt(x, y) != argb;
        return count;
    }
    SdlSurface surface{100, 80};
    std::shared_ptr<FontCache> fonts = std::make_shared<FontCache>();
    // Built from the two members above, so it must stay declared after them.
    SdlRenderContext context{*surface.Get(), fonts};
};

TEST_F(SdlRenderContextTest, FillRectBlendsByAlphaAndCoversExactlyItsPixels) {
    context.FillRect({10, 10, 20, 10}, Color(1, 0, 0, 1));
    // Alpha 0.5 becomes 128 of 255: blue ends at 128 (0x80) and the red beneath keeps 127 (0x7F).
    // The rectangles overlap in columns 20 to 29, so column 25 shows the mix and column 35 blue
    // over black.
    context.FillRect({20, 10, 20, 10}, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(surface.PixelAt(10, 10), 0xFFFF0000u);
    EXPECT_EQ(surface.PixelAt(25, 15), 0xFF7F0080u);  // half blue over red
    EXPECT_EQ(surface.PixelAt(35, 15), 0xFF000080u);  // half blue over black
    EXPECT_EQ(surface.PixelAt(9, 10), kBlack);
    EXPECT_EQ(surface.PixelAt(40, 19), kBlack);
    EXPECT_EQ(surface.PixelAt(39, 19), 0xFF000080u);
    // Partly or wholly outside the target is cut, not a crash.
    context.FillRect({-50, -50, 60, 60}, Color(0, 1, 0, 1));
    // This one lies far beyond the right edge and must change nothing. The rectangle before it
    // reaches into the target up to column and row 9, so (0, 0) turns green and (10, 10) stays
    // red.
    context.FillRect({1e9f, 0, 10, 10}, Color(0, 1, 0, 1));
    EXPECT_EQ(surface.PixelAt(0, 0), 0xFF00FF00u);
    EXPECT_EQ(surface.PixelAt(10, 10), 0xFFFF0000u);
}

TEST_F(SdlRenderContextTest, ClipsNestAndPopRestoresTheOuterClip) {
    context.PushClip({0, 0, 50, 50});
    context.PushClip({40, 40, 50, 50});  // only 40..50 of it lies inside the outer clip
    context.FillRect({0, 0, 100, 80}, Color::White());
    // The two clips share a square of 10 by 10, so a fill of the whole surface may change exactly
    // 100 pixels.
    EXPECT_EQ(CountNot(kBlack, 0, 0, 100, 80), 100);
    EXPECT_EQ(surface.PixelAt(45, 45), 0xFFFFFFFFu);
    context.PopClip();
    context.FillRect({0, 60, 100, 20}, Color(0, 1, 0, 1));  // below the outer clip
    EXPECT_EQ(surface.PixelAt(10, 70), kBlack);
    context.PopClip();
    // The stack is already empty here; the fill that follows shows that drawing is unrestricted
    // afterwards.
    context.PopClip();  // one too many is ignored
    context.FillRect({0, 60, 100, 20}, Color(0, 1, 0, 1));
    EXPECT_EQ(surface.PixelAt(10, 70), 0xFF00FF00u);
}

TEST_F(SdlRenderContextTest, PictureTakesItsNamesColourTintedAndItsFillShareOfTheWidth) {
    const Color coin = PictureColor::ForName("coin");
    EXPECT_EQ(coin, PictureColor::ForName("coin"));
    EXPECT_NE(coin, PictureColor::ForName("heart"));
    // A fill share of 0.5 covers columns 0 to 49 of the 100, so column 5 is coloured and column 60
    // stays black.
    context.DrawPicture("coin", {0, 0, 100, 40}, Color::White(), 0.5f);
    EXPECT_EQ(surface.PixelAt(5, 5), Rgb(coin));
    EXPECT_EQ(surface.PixelAt(60, 5), kBlack);
    // Without a fill share the full width is drawn, which is why column 95 can be sampled.
    context.DrawPicture("coin", {0, 40, 100, 40}, Color(1, 1, 1, 0.5f));
    const Color half = Color::Lerp(Color::Black(), coin, 0.5f);
    const std::uint32_t blended = surface.PixelAt(95, 45);
    // Within 1, since the renderer's blend and Lerp may round differently.
    EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xFF), std::lround(half.r * 255), 1);
    EXPECT_NEAR(static_cast<int>(blended & 0xFF), std::lround(half.b * 255), 1);
}

TEST_F(SdlRenderContextTest, PictureNamesSpreadOverTheHuesAndStayLight) {
    int reddish = 0, greenish = 0, bluish = 0;
    for (int i = 0; i < 60; ++i) {
        const Color c = PictureColor::ForName("item" + std::to_string(i));
        EXPECT_GE(std::max({c.r, c.g, c.b}), 0.79f);
        // A channel counts when no other is larger, so a tie counts for more than one hue and the
        // three sums may exceed 60.
        reddish += c.r >= c.g && c.r >= c.b;
        greenish += c.g >= c.r && c.g >= c.b;
        bluish += c.b >= c.r && c.b >= c.g;
    }
    EXPECT_GT(reddish, 5);
    EXPECT_GT(greenish, 5);
    EXPECT_GT(bluish, 5);
}

TEST_F(SdlRenderContextTest, TextIsDrawnWithoutItsTagsAndInsideTheClip) {
    if (!std::filesystem::exists(FontCache::kDefaultFont)) GTEST_SKIP() << "no system font";
    context.DrawText("<color=#FF0000>Hi</color>", {0, 0, 100, 40}, Color::White(), 20);
    const int tagged = CountNot(kBlack, 0, 0, 100, 40);
    EXPECT_GT(tagged, 20);
    surface.Fill(kBlack);
    context.DrawText("Hi", {0, 0, 100, 40}, Color::White(), 20);
    // The same number of changed pixels as with the tags means that no tag characters were drawn
    // and that the tag did not alter the size.
    EXPECT_EQ(CountNot(kBlack, 0, 0, 100, 40), tagged);
    surface.Fill(kBlack);
    context.PushClip({0, 0, 50, 20});
    // The rectangle is twice as wide and high as the clip, so the clip has to do the cutting.
    context.DrawText("Hello there, a long line", {0, 0, 100, 40}, Color::White(), 20, TextAlign::Left);
    context.PopClip();
    EXPECT_GT(CountNot(kBlack, 0, 0, 50, 20), 0);
    // Changed pixels on the whole surface less those inside the clip: what is left would have been
    // drawn outside it.
    EXPECT_EQ(CountNot(kBlack, 0, 0, 100, 80) - CountNot(kBlack, 0, 0, 50, 20), 0);
}

// "sound\non" is two lines: the font's own wrapping once put a blank line between them.
TEST_F(SdlRenderContextTest, ALineBreakStartsOneNewLineAndNoBlankOne) {
    if (!std::filesystem::exists(FontCache::kDefaultFont)) GTEST_SKIP() << "no system font";
    TTF_Font* font = fonts->Get(20);
    ASSERT_NE(font, nullptr);
    const int skip = TTF_FontLineSkip(font);
    for (const char* text : {"sound\non", "Opponent\nAvatar"}) {
        SCOPED_TRACE(text);
        surface.Fill(kBlack);
        context.DrawText(text, {0, 0, 100, 80}, Color::White(), 20);
        // The first and last rows with any ink; -1 means no text was found, and the check after
        // the loop stops there.
        int first = -1, last = -1;
        for (int y = 0; y < 80; ++y) {
            if (CountNot(kBlack, 0, y, 100, y + 1) == 0) continue;
            if (first < 0) first = y;
            last = y;
        }
        ASSERT_GE(first, 0);
        // Two adjacent lines fit within two line skips: with a skip of 24 the ink must span less
        // than 48 rows. A blank line between them would push the second one a further skip down.
        EXPECT_LT(last - first, 2 * skip) << "the two lines stand one line apart";
    }
}

TEST_F(SdlRenderContextTest, MissingFontDrawsNoTextAndSaysSoOnce) {
    SdlRenderContext bare(*surface.Get(), std::make_shared<FontCache>("/nonexistent/font.ttf"));
    bare.DrawText("Hi", {0, 0, 100, 40}, Color::White(), 20);
    // A different size asks the cache for another font, yet the warning must not come a second
    // time.
    bare.DrawText("Again", {0, 0, 100, 40}, Color::White(), 12);
    // Pictures need no font to show their colour, so this one must still appear below the empty
    // text area.
    bare.DrawPicture("coin", {0, 40, 100, 40}, Color::White());
    EXPECT_EQ(CountNot(kBlack, 0, 0, 100, 40), 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning, "font not found"), 1);
    EXPECT_EQ(surface.PixelAt(50, 60), Rgb(PictureColor::ForName("coin")));
}

}  // namespace
}  // namespace engine
