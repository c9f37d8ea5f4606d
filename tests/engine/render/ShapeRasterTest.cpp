// The pieces shapes are drawn with: exact blending, the pixels each form covers, the data they are read
// from, and picture names read as words.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/PictureWords.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/Shape.h"
#include "engine/render/SpanRaster.h"

namespace engine {
namespace {

// Computes one source-over blend a channel at a time. Adding 127 before dividing by 255 rounds to
// the nearest value, and because 255 is odd there is never a tie. With alpha 128, source 192 over
// 10 gives (24576 + 1270 + 127) / 255 = 101.
std::uint32_t Reference(std::uint32_t dst, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24, keep = 255 - a;
    auto mix = [&](std::uint32_t src, std::uint32_t old) { return (src * a + old * keep + 127) / 255; };
    // The top byte mixes in 255 instead of the source's own alpha, which is used only as the
    // weight. Half-covering a clear pixel therefore gives alpha 128, and an opaque destination
    // stays opaque.
    return mix(255, dst >> 24) << 24 | mix((argb >> 16) & 0xFF, (dst >> 16) & 0xFF) << 16 |
           mix((argb >> 8) & 0xFF, (dst >> 8) & 0xFF) << 8 | mix(argb & 0xFF, dst & 0xFF);
}

// Sweeps all 256 alphas over channel values at both ends and around the middle, comparing for
// equality with no tolerance, so a blend that is off by one anywhere in the sweep fails.
TEST(PixelBlendTest, BlendsExactlyAsThePerChannelFormulaForEveryAlpha) {
    const std::uint32_t channels[] = {0, 1, 2, 126, 127, 128, 129, 253, 254, 255};
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (const std::uint32_t s : channels) {
            for (const std::uint32_t d : channels) {
                // Each channel gets a different source and destination pair: red blends s over d,
                // green 255 - s over s, blue d over 255 - d. A blend that swaps channels or lets
                // one carry into its neighbour shows up as a wrong value.
                const std::uint32_t argb = a << 24 | s << 16 | (255 - s) << 8 | d;
                const std::uint32_t dst = d << 24 | d << 16 | s << 8 | (255 - d);
                std::uint32_t row[3] = {dst, dst, dst};
                // The run is two pixels in a row of three, so the third must come back untouched.
                PixelBlend(argb).Row(row, 2);
                ASSERT_EQ(row[0], Reference(dst, argb)) << "alpha " << a << " src " << s << " dst " << d;
                ASSERT_EQ(row[2], dst) << "wrote past the run";
            }
        }
    }
}

// Runs of every length around the width blended at once, each pixel of a different colour, match
// the one-pixel formula and stop at the run's end; the opaque fill (alpha 255) among them.
TEST(PixelBlendTest, LongRunsBlendEachPixelAsTheFormulaAndStopAtTheirEnd) {
    // Starting at 3 and stepping by 7 lands exactly on 255 (3 + 36 * 7), which brings the opaque
    // case into the loop. Changing either number can drop it without any failure.
    for (std::uint32_t a = 3; a < 256; a += 7) {
        const std::uint32_t argb = a << 24 | 0x00C08040u;
        for (int length = 0; length <= 13; ++length) {
            // One pixel more than the run acts as a guard behind its end. It also keeps the vector
            // non-empty at length 0, where back() would otherwise be undefined.
            std::vector<std::uint32_t> row(static_cast<std::size_t>(length) + 1);
            // Gives each pixel its own bytes, so a result written to the wrong index is noticed.
            // Pixel 0 is 0x01030507 * 11 = 0x0B21374D; larger products wrap, which is well defined
            // for unsigned values.
            for (std::size_t i = 0; i < row.size(); ++i) row[i] = 0x01030507u * static_cast<std::uint32_t>(i * 37 + 11);
            // Row blends in place, so the old pixels must be copied first to compute the expected
            // values.
            const std::vector<std::uint32_t> before = row;
            PixelBlend(argb).Row(row.data(), length);
            for (int i = 0; i < length; ++i) {
                const auto at = static_cast<std::size_t>(i);
                ASSERT_EQ(row[at], Reference(before[at], argb)) << "alpha " << a << " length " << length << " at " << i;
            }
            ASSERT_EQ(row.back(), before.back()) << "wrote past a run of " << length;
        }
    }
}

// Sums the run lengths of a coverage. Runs are half-open, so {2, 4} holds two pixels, and RowAt
// takes an index from 0 to RowCount() - 1, not a screen y.
int Pixels(const SpanRaster::Coverage& coverage) {
    int count = 0;
    for (int i = 0; i < coverage.RowCount(); ++i)
        for (const auto& span : coverage.RowAt(i)) count += span.x1 - span.x0;
    return count;
}

// Sets just the form and the points; the other fields keep their ShapePart defaults. Points are
// fractions of the area the part is laid into, so {0.25, 0.5} in a 40 by 30 area is 10 across and
// 15 down.
ShapePart Part(ShapePart::Form form, std::vector<Vector2> points = {}) {
    ShapePart part;
    part.form = form;
    part.points = std::move(points);
    return part;
}

TEST(SpanRasterTest, FormsCoverThePixelsWhoseCentresLieInside) {
    // Spans x 10..50 and y 20..50. Covers is asked in these same absolute coordinates.
    const Rect area{10.0f, 20.0f, 40.0f, 30.0f};
    const auto box = SpanRaster::Cover(Part(ShapePart::Form::Box), area);
    // Pixel centres run from 10.5 to 49.5 across and 20.5 to 49.5 down, which is 40 by 30. The
    // centre of column 50 is 50.5, past the right edge, so the far edges are excluded.
    EXPECT_EQ(Pixels(box), 40 * 30);
    EXPECT_TRUE(box.Covers(10, 20));
    EXPECT_FALSE(box.Covers(50, 20));
    EXPECT_FALSE(box.Covers(10, 50));

    const auto ellipse = SpanRaster::Cover(Part(ShapePart::Form::Ellipse), area);
    // The exact area is about 942.5. Counting whole pixels cannot hit that, hence the margin of
    // 20.
    EXPECT_NEAR(Pixels(ellipse), std::numbers::pi * 20 * 15, 20);
    // Turning the area half a turn maps x to 59 - x and y to 69 - y, so 10 pairs with 49. Rounding
    // that favours one side would break this symmetry even when the total count is close.
    for (int y = 20; y < 50; ++y)
        for (int x = 10; x < 50; ++x) ASSERT_EQ(ellipse.Covers(x, y), ellipse.Covers(59 - x, 69 - y)) << x << "," << y;
    EXPECT_FALSE(ellipse.Covers(10, 20));
    EXPECT_TRUE(ellipse.Covers(30, 35));

    const auto round = SpanRaster::Cover(Part(ShapePart::Form::RoundBox), area);
    // The corner pixel is cut off, while the middles of the left and top edges still reach the
    // border of the area.
    EXPECT_FALSE(round.Covers(10, 20)) << "corners are cut";
    EXPECT_TRUE(round.Covers(10, 35));
    EXPECT_TRUE(round.Covers(30, 20));
    EXPECT_LT(Pixels(round), 40 * 30);

    // A U: rows through its arms have two runs, rows through its base one.
    const auto u = SpanRaster::Cover(
        Part(ShapePart::Form::Polygon, {{0, 0}, {0.25f, 0}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0}, {1, 0}, {1, 1}, {0, 1}}),
        area);
    // In this area the arms cover x 10..20 and 40..50 down to y 35. Row index 2 is y 22, through
    // both arms; index 25 is y 45, in the base. Pixel (30, 25) lies in the gap between the arms.
    EXPECT_EQ(u.RowAt(2).end() - u.RowAt(2).begin(), 2);
    EXPECT_EQ(u.RowAt(25).end() - u.RowAt(25).begin(), 1);
    EXPECT_FALSE(u.Covers(30, 25));

    // An area without width yields no rows at all, and one of a billion pixels placed a billion
    // pixels away yields no covered pixels.
    EXPECT_EQ(SpanRaster::Cover(Part(ShapePart::Form::Box), {0, 0, 0, 10}).RowCount(), 0);
    EXPECT_EQ(Pixels(SpanRaster::Cover(Part(ShapePart::Form::Ellipse), {1e9f, 1e9f, 1e9f, 1e9f})), 0);
}

// Uncovered subtracts a row of runs from a single span and writes what remains, left to right.
TEST(SpanRasterTest, UncoveredLeavesTheRunsTheOtherRowMisses) {
    const std::vector<SpanRaster::Span> other{{2, 4}, {6, 8}};
    // A Row is a pair of pointers into the vector, so the vector must stay alive and unchanged
    // while the row is in use.
    const SpanRaster::Coverage::Row row{other.data(), other.data() + other.size()};
    struct Case {
        SpanRaster::Span span;
        std::vector<std::pair<int, int>> left;
    };
    // Taking 2..4 and 6..8 out of 0..10 leaves three pieces, and 3..7 loses both its ends to keep
    // 4..6. The span 8..9 survives whole, because the run 6..8 stops before pixel 8.
    const Case cases[] = {
        {{0, 10}, {{0, 2}, {4, 6}, {8, 10}}},
        {{2, 4}, {}},
        {{3, 7}, {{4, 6}}},
        {{8, 9}, {{8, 9}}},
    };
    for (const auto& c : cases) {
        std::vector<SpanRaster::Span> out;
        SpanRaster::Uncovered(c.span, row, out);
        // Copied into pairs, which compare with == and print in a failure message without needing
        // either from Span.
        std::vector<std::pair<int, int>> got;
        for (const auto& s : out) got.emplace_back(s.x0, s.x1);
        EXPECT_EQ(got, c.left) << c.span.x0 << ".." << c.span.x1;
    }
}

// Of seven parts three are kept. The unknown form, the negative width, the polygon with two points
// and the unknown ink are dropped, and four problems are expected in return.
TEST(ShapeDataTest, ReadsPartsAndSkipsTheOnesThatDoNotFitSayingWhy) {
    const auto document = nlohmann::json::parse(R"({"parts": [
        {"form": "ellipse", "box": [0.1, 0.2, 0.3, 0.4], "ink": "accent"},
        {"form": "polygon", "points": [[0, 0], [1, 0], [0.5, 1]]},
        {"form": "star"},
        {"form": "box", "box": [0, 0, -1, 1]},
        {"form": "polygon", "points": [[0, 0], [1, 0]]},
        {"form": "roundBox", "ink": "gold"},
        {"form": "roundBox", "roundness": 3}
    ]})");
    std::vector<std::string> problems;
    const auto shape = Shape::FromJson(document, problems);
    ASSERT_TRUE(shape);
    // Must be an ASSERT, since the lines below index into the parts. Kept parts close up in
    // document order, so parts[2] is the last entry of the JSON.
    ASSERT_EQ(shape->parts.size(), 3u);
    EXPECT_EQ(shape->parts[0].form, ShapePart::Form::Ellipse);
    EXPECT_EQ(shape->parts[0].box, (Rect{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(shape->parts[0].ink, ShapePart::Ink::Accent);
    EXPECT_EQ(shape->parts[1].points.size(), 3u);
    // A roundness of 3 does not cost the part its place: it is brought down to 0.5.
    EXPECT_FLOAT_EQ(shape->parts[2].roundness, 0.5f);
    EXPECT_EQ(problems.size(), 4u);

    // A shape left with no usable part is refused as a whole, and so is a document whose root is
    // not an object.
    problems.clear();
    EXPECT_FALSE(Shape::FromJson(nlohmann::json::parse(R"({"parts": [{"form": "star"}]})"), problems));
    EXPECT_FALSE(Shape::FromJson(nlohmann::json::parse(R"([1, 2])"), problems));
}

TEST(PaintDataTest, ReadsColoursAndPatternsAndRefusesBadOnes) {
    std::string problem;
    const auto striped = Paint::FromJson(nlohmann::json::parse(R"({"base": "#FF8000", "accent": "#00000080",
                                                                   "pattern": "stripes"})"), problem);
    ASSERT_TRUE(striped);
    // Two hex digits make a channel, so 80 reads as 128 / 255. A colour without a fourth pair is
    // fully opaque.
    EXPECT_EQ(striped->base, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(striped->accent.a, 128.0f / 255.0f);
    EXPECT_EQ(striped->pattern, Paint::Pattern::Stripes);
    const auto plain = Paint::FromJson(nlohmann::json::parse(R"({"base": "#ffffff"})"), problem);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pattern, Paint::Pattern::Solid);
    EXPECT_LT(plain->accent.r, 1.0f) << "the accent defaults to a darker base";
    // In order: no base, a colour name, five digits, letters outside hex, an accent that is not a
    // string, and an unknown pattern.
    for (const char* bad : {R"({})", R"({"base": "red"})", R"({"base": "#12345"})", R"({"base": "#GG0000"})",
                            R"({"base": "#FF0000", "accent": 3})", R"({"base": "#FF0000", "pattern": "zigzag"})"}) {
        // Without clearing, the message from the previous bad input would satisfy the check that
        // this one was explained.
        problem.clear();
        EXPECT_FALSE(Paint::FromJson(nlohmann::json::parse(bad), problem)) << bad;
        EXPECT_FALSE(problem.empty()) << bad;
    }
}

// Only the last non-empty path segment is read. It is split at separators, between letters and
// digits, and where a new capital starts a word. A run of capitals gives its last letter to the
// next word, so UIButton reads as UI, Button.
TEST(PictureWordsTest, NamesReadAsWords) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"LoadingIconOff", {"Loading", "Icon", "Off"}},
        {"Icons/Top/Top01", {"Top", "01"}},
        {"UIButton_close", {"UI", "Button", "close"}},
        {"btn-play 2", {"btn", "play", "2"}},
        {"Folder/", {"Folder"}},
        {"", {}},
    };
    for (const auto& [name, words] : cases) EXPECT_EQ(PictureWords::Of(name), words) << name;
}

}  // namespace
}  // namespace engine
