/*
 * Checks how a 540x960 picture is centred in an area of another shape and how points in that area
 * map back to picture coordinates. ToPicture gives no value for a point on a bar, while
 * ToPictureEdge moves such a point to the nearest pixel of the picture. FitSize is checked on its
 * own, as it picks a window size before there is any box.
 */
#include "engine/device/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LetterboxTest, TheFrameFitsTheAreaAtItsAspectAndTapsOnTheBarsAreDropped) {
    struct Case {
        const char* name;
        float areaWidth, areaHeight;
        Rect viewport;
        Vector2 areaPoint;
        std::optional<Vector2> frame;
    };
    // In the last case the height limits the scale: 700 / 960 is about 0.729, so the picture is
    // 540 * 0.729 = 393.75 wide and each side bar 486.125. The point at x = 270 + 540 is the first
    // one past the picture, so the right edge does not belong to it.
    const Case cases[] = {
        {"same size", 540, 960, {0, 0, 540, 960}, {10, 20}, Vector2{10, 20}},
        {"half size", 270, 480, {0, 0, 270, 480}, {135, 240}, Vector2{270, 480}},
        {"bars left and right", 1080, 960, {270, 0, 540, 960}, {270 + 540, 0}, std::nullopt},
        {"bars left and right, inside", 1080, 960, {270, 0, 540, 960}, {300, 100}, Vector2{30, 100}},
        {"bars above and below", 540, 1160, {0, 100, 540, 960}, {10, 50}, std::nullopt},
        {"bars above and below, inside", 540, 1160, {0, 100, 540, 960}, {10, 1059}, Vector2{10, 959}},
        {"a wide window, scaled", 1366, 700, {(1366 - 393.75f) / 2, 0, 393.75f, 700}, {683, 350}, Vector2{270, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box(c.areaWidth, c.areaHeight, 540, 960);
        EXPECT_EQ(box.Viewport(), c.viewport);
        const auto frame = box.ToPicture(c.areaPoint.x, c.areaPoint.y);
        ASSERT_EQ(frame.has_value(), c.frame.has_value());
        if (frame) {
            EXPECT_NEAR(frame->x, c.frame->x, 1e-3);
            EXPECT_NEAR(frame->y, c.frame->y, 1e-3);
        }
    }
}

// A drag that leaves the frame keeps following it along the nearest edge.
TEST(LetterboxTest, APointOffTheFrameFollowsAlongItsNearestEdge) {
    const Letterbox box(1080, 960, 540, 960);  // bars of 270 either side
    struct Case {
        Vector2 areaPoint;
        Vector2 frame;
    };
    // Results stop at 539 and 959, the last pixels, not at 540 and 960. For (1000, -40), x is 1000
    // - 270 = 730 and clamps to 539, while y clamps to 0.
    const Case cases[] = {
        {{300, 100}, {30, 100}},    // on the frame: as ToPicture
        {{100, 500}, {0, 500}},     // on the left bar
        {{1000, -40}, {539, 0}},    // right of and above the window
        {{500, 2000}, {230, 959}},  // below the window
    };
    for (const Case& c : cases) {
        const Vector2 frame = box.ToPictureEdge(c.areaPoint.x, c.areaPoint.y);
        EXPECT_NEAR(frame.x, c.frame.x, 1e-3) << c.areaPoint.x << "," << c.areaPoint.y;
        EXPECT_NEAR(frame.y, c.frame.y, 1e-3) << c.areaPoint.x << "," << c.areaPoint.y;
    }
}

TEST(LetterboxTest, AWindowFitsTheUsableAreaButNeverGrowsPastTheFrame) {
    // A 1366x768 screen, less a panel and the title bar.
    const Vector2 small = Letterbox::FitSize(1366, 768 - 32 - 30, 540, 960);
    // The height is the tighter limit, so all 706 of it is used and the width follows from the
    // aspect, about 397.
    EXPECT_FLOAT_EQ(small.y, 706);
    EXPECT_NEAR(small.x / small.y, 540.0f / 960.0f, 1e-4);
    EXPECT_EQ(Letterbox::FitSize(2560, 1400, 540, 960), (Vector2{540, 960}));
    // An empty area gives an empty size.
    EXPECT_EQ(Letterbox::FitSize(0, 0, 540, 960), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine
