/*
 * Feeds frames to ChangedRows and checks which band of rows it reports as different from the frame
 * taken before. A band runs from first up to, but not including, end. Sending only that band over
 * the old pixels must rebuild the new frame exactly, which SendBand and Pixels verify.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/ChangedRows.h"
#include "engine/render/SdlSurface.h"

namespace engine {
namespace {

void Paint(SdlSurface& frame, int x, int y, std::uint32_t argb) {
    // Row gives read-only pixels, so the cast is what allows writing. Nothing checks x and y here;
    // they must lie inside the frame.
    auto* row = const_cast<std::uint32_t*>(frame.Row(y));
    row[x] = argb;
}

// What a window holds after it took only the band of the new frame over the old picture.
std::vector<std::uint32_t> SendBand(std::vector<std::uint32_t> shown, const SdlSurface& frame, ChangedRows::Band band) {
    // A band from 1 to 6 copies rows 1 to 5 and leaves the others as they were shown.
    for (int y = band.first; y < band.end; ++y) {
        for (int x = 0; x < frame.Width(); ++x) shown[static_cast<std::size_t>(y * frame.Width() + x)] = frame.PixelAt(x, y);
    }
    return shown;
}

// Row by row from the top, so that pixel x,y stands at y * width + x, the index SendBand writes
// to.
std::vector<std::uint32_t> Pixels(const SdlSurface& frame) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) pixels.push_back(frame.PixelAt(x, y));
    }
    return pixels;
}

TEST(ChangedRowsTest, TheBandSpansTheFirstToTheLastChangedRow) {
    struct Case {
        std::vector<int> rows;  // rows with one pixel changed
        int first, end;
    };
    const Case cases[] = {
        {{}, 0, 0},       // drawn again, the same picture
        {{0}, 0, 1},      // the top edge
        {{7}, 7, 8},      // the bottom edge
        {{3}, 3, 4},
        {{1, 5}, 1, 6},   // the rows between are sent too
        {{0, 7}, 0, 8},
    };
    for (const Case& c : cases) {
        SdlSurface frame(6, 8);
        frame.Fill(0xFF102030u);
        ChangedRows changed;
        ASSERT_EQ(changed.Take(frame).Height(), 8) << "the first frame is all new";
        const std::vector<std::uint32_t> before = Pixels(frame);
        // The column moves with the row and stays below the width of 6: row 7 paints column 1.
        for (const int y : c.rows) Paint(frame, y % 6, y, 0xFFFFFFFFu);
        const ChangedRows::Band band = changed.Take(frame);
        EXPECT_EQ(band.first, c.first);
        EXPECT_EQ(band.end, c.end);
        EXPECT_EQ(SendBand(before, frame, band), Pixels(frame)) << "the band leaves the picture whole";
        EXPECT_TRUE(changed.Take(frame).Empty()) << "the new frame became the one compared against";
    }
}

TEST(ChangedRowsTest, ANewSizeOrAForgottenFrameCountsAsWhollyChanged) {
    ChangedRows changed;
    SdlSurface small(4, 4);
    small.Fill(0xFF000000u);
    changed.Take(small);
    // Both surfaces have the same colour and width, so only the new height can make all six rows
    // count as changed.
    SdlSurface tall(4, 6);
    tall.Fill(0xFF000000u);
    const ChangedRows::Band resized = changed.Take(tall);
    EXPECT_EQ(resized.first, 0);
    EXPECT_EQ(resized.end, 6);
    // After this the next frame is treated like a first one, although its pixels are the same.
    changed.Forget();
    EXPECT_EQ(changed.Take(tall).Height(), 6);
    EXPECT_TRUE(changed.Take(SdlSurface()).Empty()) << "no frame, nothing to send";
}

}  // namespace
}  // namespace engine
