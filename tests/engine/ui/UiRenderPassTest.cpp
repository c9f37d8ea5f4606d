/*
 * Tests what the UI render pass sends to a render context, using a context that records its calls.
 * Canvases are drawn in sorting order and their trees depth first, with canvas units converted to
 * target pixels, group alpha multiplied in and clips set around descendants. The cutout tests
 * check the geometry on its own, then the fills an overlay produces from it.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutGeometry.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UiRenderPass.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/RecordingRenderContext.h"

namespace engine::uitest {
namespace {

using Kind = RecordingRenderContext::Kind;

class UiRenderPassTest : public UiTest {
protected:
    // The object and its picture share one name, so a recorded call can be found by the name given
    // here.
    Image& MakeImage(const std::string& picture, Transform& parent, Vector2 position = {}, Vector2 size = {100, 100}) {
        auto& image = MakeRect(picture, parent, position, size).GetGameObject().AddComponent<Image>();
        image.SetPicture(picture);
        return image;
    }
    void Render() {
        // The pass is new each time but target keeps its calls, so a test that renders twice
        // clears target in between.
        UiRenderPass pass(engine);
        pass.Render(target);
    }
    RecordingRenderContext target{1080, 1920};
};

TEST_F(UiRenderPassTest, CanvasesDrawBySortingOrderAndTreesDepthFirstInSiblingOrder) {
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& bottom = MakeCanvas("Bottom", 0);
    MakeImage("popup", top.GetTransform());
    Image& panel = MakeImage("panel", bottom.GetTransform());
    MakeImage("icon", panel.GetTransform());
    MakeImage("badge", bottom.GetTransform());
    MakeImage("hidden", bottom.GetTransform()).GetGameObject().SetActive(false);
    // Created last, then moved ahead of "icon" among the panel's children, so drawing must follow
    // sibling order and not creation order.
    MakeImage("icon2", panel.GetTransform()).GetTransform().SetAsFirstSibling();

    Render();
    // Order 0 is drawn before order 5; the panel comes before its children and its whole subtree
    // before "badge". The inactive image is left out.
    EXPECT_EQ(target.DrawnNames(), (std::vector<std::string>{"panel", "icon2", "icon", "badge", "popup"}));
}

TEST_F(UiRenderPassTest, CanvasUnitsMapToTargetPixelsWithYDownAndGroupAlphaApplied) {
    Screen::SetSize(540, 960);
    target = RecordingRenderContext(1080, 1920);  // a target twice the screen's size
    Canvas& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    RectTransform& panel = MakeRect("Panel", canvas.GetTransform(), {}, {1080, 1920});
    panel.GetGameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& image = MakeImage("coin", panel);
    image.color = Color(1, 1, 1, 0.8f);
    RectTransform& rect = RectOf(image);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({10, -20});  // 10 units from the left, 20 from the top
    auto& label = MakeRect("Price", panel).GetGameObject().AddComponent<Label>();
    label.SetText("100 <sprite name=coin>");
    label.fontSize = 40;

    Render();
    const auto* picture = target.Find("coin");
    ASSERT_NE(picture, nullptr);
    // One canvas unit is 540 / 1080 = 0.5 screen pixels, and the target doubles the screen, so one
    // unit is one target pixel. The offset of -20 from the top edge becomes 20 downwards.
    EXPECT_NEAR(picture->area.x, 10, 0.01f);
    EXPECT_NEAR(picture->area.y, 20, 0.01f);
    EXPECT_NEAR(picture->area.width, 100, 0.01f);
    // The image's alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(picture->color.a, 0.4f, 1e-5f);
    // The sprite tag is not drawn as text, so the recorded run stops at the space, while Text()
    // still returns the full markup.
    const auto* text = target.Find("100 ");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(label.Text(), "100 <sprite name=coin>");
}

TEST_F(UiRenderPassTest, AClipBoundsTheDrawingOfItsDescendantsOnly) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& viewport = MakeImage("viewport", canvas.GetTransform(), {}, {200, 200});
    viewport.GetGameObject().AddComponent<RectClip>();
    // Spans 100 to 200 above the centre, wholly beyond the viewport's edge at 100. The call is
    // still recorded, with its clip: the pass does not drop it.
    MakeImage("cell", viewport.GetTransform(), {0, 150});
    MakeImage("after", canvas.GetTransform());

    Render();
    // The clip's own object is drawn unclipped, as is the sibling that follows it.
    EXPECT_FALSE(target.Find("viewport")->clip);
    ASSERT_TRUE(target.Find("cell")->clip);
    // A 200x200 viewport centred at (540, 960) starts at 540 - 100 = 440 and 960 - 100 = 860.
    EXPECT_EQ(*target.Find("cell")->clip, (Rect{440, 860, 200, 200}));
    EXPECT_FALSE(target.Find("after")->clip);
    // Each clip that was pushed has been popped again.
    EXPECT_EQ(target.ClipDepth(), 0);
}

struct CutoutCase {
    const char* label;
    Rect hole;
    float expectedArea;
    // Bands left around the hole: up to four, fewer when the hole reaches past an edge.
    std::size_t pieces;
};

void PrintTo(const CutoutCase& c, std::ostream* os) { *os << c.label; }

class CutoutGeometryTest : public ::testing::TestWithParam<CutoutCase> {};

TEST_P(CutoutGeometryTest, PiecesCoverTheOverlayExceptTheHoleWithoutOverlapping) {
    const Rect overlay{0, 0, 100, 200};
    const auto pieces = CutoutGeometry::Around(overlay, GetParam().hole);
    float area = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        area += pieces[i].width * pieces[i].height;
        const auto hole = GetParam().hole;
        // The comparisons are strict, so touching edges do not count as overlap. The width test
        // exempts the empty hole, whose point lies inside the single piece and would otherwise
        // fail here.
        EXPECT_FALSE(hole.width > 0 && pieces[i].x < hole.XMax() && hole.x < pieces[i].XMax() && pieces[i].y < hole.YMax() &&
                     hole.y < pieces[i].YMax())
            << "piece " << i << " overlaps the hole";
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_FALSE(pieces[i].x < pieces[j].XMax() && pieces[j].x < pieces[i].XMax() &&
                         pieces[i].y < pieces[j].YMax() && pieces[j].y < pieces[i].YMax());
        }
    }
    // The pairwise checks find overlaps; the summed area is what reveals a gap.
    EXPECT_FLOAT_EQ(area, GetParam().expectedArea);
    EXPECT_EQ(pieces.size(), GetParam().pieces);
}

// Just the part of the hole inside the 100x200 overlay is taken away. "Over the left edge" runs
// from x -10 to 30, so 30 * 30 = 900 is lost, and with no room for a left band three pieces
// remain.
INSTANTIATE_TEST_SUITE_P(Holes, CutoutGeometryTest,
                         ::testing::Values(CutoutCase{"inside", {20, 50, 40, 30}, 20000 - 1200, 4},
                                           CutoutCase{"over the left edge", {-10, 50, 40, 30}, 20000 - 900, 3},
                                           CutoutCase{"outside", {200, 50, 40, 30}, 20000, 1},
                                           CutoutCase{"covering", {-10, -10, 200, 300}, 0, 0},
                                           CutoutCase{"empty", {20, 50, 0, 0}, 20000, 1}));

TEST_F(UiRenderPassTest, ASpotlightOverlayLeavesItsMasksRectangleUndrawn) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& overlayRect = MakeRect("Overlay", canvas.GetTransform());
    overlayRect.StretchToParent();
    auto& overlay = overlayRect.GetGameObject().AddComponent<CutoutOverlay>();
    RectTransform& maskRect = MakeRect("Mask", overlayRect, {100, 0}, {200, 100});
    auto& mask = maskRect.GetGameObject().AddComponent<CutoutMask>();
    mask.SetPicture("btn_play");
    overlay.SetMask(&mask);

    Render();
    const auto fills = target.CallsOf(Kind::Fill);
    // The indexes used below depend on the order of the bands: below the hole, above it, then the
    // sides.
    ASSERT_EQ(fills.size(), 4u);
    float area = 0;
    for (const auto& f : fills) area += f.area.width * f.area.height;
    EXPECT_FLOAT_EQ(area, 1080.0f * 1920.0f - 200.0f * 100.0f);
    // The hole sits where the mask is: 540 + 100 - 100 .. +200 across, 960 - 50 .. +100 down.
    EXPECT_FLOAT_EQ(fills[2].area.XMax(), 540);
    EXPECT_FLOAT_EQ(fills[0].area.y, 1010);  // the band below the hole comes first
    EXPECT_FLOAT_EQ(fills[1].area.YMax(), 910);

    target.Clear();
    // With the mask inactive the overlay has no hole and is drawn as one fill over the whole
    // target.
    mask.GetGameObject().SetActive(false);
    Render();
    ASSERT_EQ(target.CallsOf(Kind::Fill).size(), 1u);
    EXPECT_EQ(target.CallsOf(Kind::Fill)[0].area, (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace engine::uitest
