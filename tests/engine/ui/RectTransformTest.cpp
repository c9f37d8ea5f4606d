/*
 * Checks where rectangles end up in screen pixels, given their anchors, pivot, size, offset and
 * the canvas scale. A parameterised test compares world corners with hand-computed rectangles. Two
 * plain tests on the same fixture cover a parent that resizes and a rectangle fitted to the
 * screen's safe area.
 */
#include <gtest/gtest.h>

#include "engine/ui/SafeAreaFitter.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine::uitest {
namespace {

struct CornerCase {
    const char* label;
    int screenWidth, screenHeight;
    // 0 scales by the width ratio to the 1080x1920 reference, 1 by the height ratio.
    float match;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expectedWorld;  // screen pixels, y up
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in CornerCase's namespace;
// failures then print the label.
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.label; }

// The TEST_F tests below share this fixture but have no parameter, so they must not call GetParam.
class RectTransformCorners : public UiTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(RectTransformCorners, WorldCornersFollowAnchorsPivotAndScaler) {
    const CornerCase& c = GetParam();
    Screen::SetSize(c.screenWidth, c.screenHeight);
    Canvas& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = c.match;
    canvas.Refresh();

    RectTransform& rect = RectOf(engine.CreateObject<RectTransform>("Element", &canvas.GetTransform()));
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);

    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are opposite each other, so these four checks fix the whole rectangle.
    EXPECT_NEAR(corners[0].x, c.expectedWorld.x, 0.01f) << c.label;
    EXPECT_NEAR(corners[0].y, c.expectedWorld.y, 0.01f) << c.label;
    EXPECT_NEAR(corners[2].x, c.expectedWorld.XMax(), 0.01f) << c.label;
    EXPECT_NEAR(corners[2].y, c.expectedWorld.YMax(), 0.01f) << c.label;
    // Bottom left, top left, top right, bottom right.
    EXPECT_FLOAT_EQ(corners[1].x, corners[0].x);
    EXPECT_FLOAT_EQ(corners[1].y, corners[2].y);
    EXPECT_FLOAT_EQ(corners[3].x, corners[2].x);
}

// The "top right" case worked through at scale 0.5: the right edge is 540 - 10 * 0.5 = 535 and the
// left 535 - 200 * 0.5 = 435; the top is 960 - 20 * 0.5 = 950 and the bottom 950 - 100 * 0.5 =
// 900.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RectTransformCorners,
    ::testing::Values(
        // Half-size screen, match width: scale 0.5; a 200x100 badge 10/20 units in from the top right.
        CornerCase{"top right", 540, 960, 0, {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {435, 900, 100, 50}},
        // Stretched with 40 unit margins at each side, 300 units high, centred vertically.
        CornerCase{"stretch", 540, 960, 0, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-80, 300}, {0, 0}, {20, 405, 500, 150}},
        // A tablet-shaped screen matched by height: scale 1440/1920 = 0.75; canvas 2048/0.75 wide.
        CornerCase{"bottom left, match height", 2048, 1440, 1, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0}, {0, 0, 75, 75}},
        // Pivot at the centre of a centre-anchored rectangle moved left.
        CornerCase{"centre", 1080, 1920, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 60}, {-200, 0}, {290, 930, 100, 60}}),
    [](const auto& info) {
        std::string name = info.param.label;
        // Test names may hold only letters, digits and underscores: "bottom left, match height"
        // becomes "bottom_left__match_height". The cast is needed because std::isalnum is
        // undefined for negative char values.
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(RectTransformCorners, ChildrenKeepTheirAnchoringWhenTheParentResizes) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeRect("Panel", canvas.GetTransform(), {}, {400, 400});
    RectTransform& badge = MakeRect("Badge", panel, {}, {50, 50});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({0, 0});

    // Wider but less high, so the shared corner moves on both axes while the badge's stored offset
    // stays at zero.
    panel.SetSizeDelta({600, 200});

    const Rect world = badge.WorldRect();
    const Rect panelWorld = panel.WorldRect();
    EXPECT_FLOAT_EQ(world.XMax(), panelWorld.XMax());
    EXPECT_FLOAT_EQ(world.YMax(), panelWorld.YMax());
    EXPECT_EQ(badge.AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(RectTransformCorners, SafeAreaFitterCoversOnlyTheSafeArea) {
    Screen::SetSize(1000, 2000);
    // The insets are equal, 100 + 1800 + 100 = 2000, so y is 100 from whichever end it is counted.
    Screen::SetSafeArea({0, 100, 1000, 1800});
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& safe = MakeRect("Safe", canvas.GetTransform());
    safe.GetGameObject().AddComponent<SafeAreaFitter>();

    const Rect world = safe.WorldRect();
    EXPECT_NEAR(world.y, 100, 0.01f);
    EXPECT_NEAR(world.height, 1800, 0.01f);
    EXPECT_NEAR(world.width, 1000, 0.01f);
}

}  // namespace
}  // namespace engine::uitest
