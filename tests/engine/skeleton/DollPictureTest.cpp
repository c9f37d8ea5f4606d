// The doll of the shipped skeleton data drawn as a figure: what it wears shows in each slot's shape and the
// item's paint, so outfits differ at a glance and a try-on changes the slot it fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
namespace {

// The size of one doll's frame. The surface is three frames wide, so dolls are drawn at left 0,
// 240 and 480.
constexpr int kDollWidth = 240;
constexpr int kDollHeight = 480;
constexpr std::uint32_t kBackground = 0xFF202028;

// Draws dolls side by side on one surface and compares their frames pixel by pixel. The data is
// the shipped set from the source tree, so these tests also fail when an item, shape or paint goes
// missing there.
class DollPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
        surface.Fill(kBackground);
    }

    SkeletonAnimation& Doll(const std::vector<std::string>& outfit) {
        auto& doll = engine.CreateObject("doll").AddComponent<SkeletonAnimation>();
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(doll.Initialize("Skeleton/DollSkeleton"));
        Dress(doll, outfit);
        return doll;
    }
    // Merges the default skin and then the items, in list order, into one skin. FindSkin's result
    // is dereferenced directly, so each name must exist in the data. The slots are reset after
    // SetSkin so that they are filled from the new skin.
    static void Dress(SkeletonAnimation& doll, const std::vector<std::string>& outfit) {
        Skin combined("character-combined");
        combined.AddSkin(*doll.GetSkeletonData()->FindSkin("default"));
        for (const auto& item : outfit) combined.AddSkin(*doll.GetSkeletonData()->FindSkin(item));
        doll.GetSkeleton()->SetSkin(combined);
        doll.GetSkeleton()->SetSlotsToSetupPose();
    }
    void Draw(const SkeletonAnimation& doll, int left) {
        // The left edge needs its cast because braces forbid narrowing a variable int to float;
        // the constants fit exactly and may go without.
        doll.Draw(context, {static_cast<float>(left), 0.0f, kDollWidth, kDollHeight});
    }
    // Pixels that differ between the doll at left a and the one at left b.
    int Differences(int a, int b, const Rect& share = {0, 0, 1, 1}) const {
        int count = 0;
        // The share is given in fractions of a frame, cut down to whole pixels. {0, 0.75, 1, 0.25}
        // compares rows 360 to 479 over the full width.
        for (int y = static_cast<int>(share.y * kDollHeight); y < static_cast<int>(share.YMax() * kDollHeight); ++y)
            for (int x = static_cast<int>(share.x * kDollWidth); x < static_cast<int>(share.XMax() * kDollWidth); ++x)
                count += surface.PixelAt(a + x, y) != surface.PixelAt(b + x, y);
        return count;
    }
    // Saves the surface as a picture to look at. The result of the write is not checked, so a test
    // does not depend on it.
    void WriteArtefact(const std::string& name) const {
        const auto folder = std::filesystem::path(VESTIQUE_BINARY_DIR) / "artifacts";
        std::filesystem::create_directories(folder);
        Texture2D picture(surface.Width(), surface.Height());
        picture.CopyFrom(surface, {0, 0, static_cast<float>(surface.Width()), static_cast<float>(surface.Height())}, 0, 0);
        PngFile::Write((folder / name).string(), picture);
    }

    Engine engine;
    // Must come before the context, which is constructed from this surface.
    SdlSurface surface{3 * kDollWidth, kDollHeight};
    SdlRenderContext context{*surface.Get()};
};

const std::vector<std::string> kCasual{"Top/Top03", "Pant/Pant05", "Hair/Hair02", "Shoes/Shoes01", "Bag/Bag04",
                                       "Hat/Hat02", "Socks/Socks02"};
// The dress has to stay first, since the try-on test swaps entry 0 for another dress.
const std::vector<std::string> kEvening{"Dress/Dress07", "Hair/Hair05", "Shoes/Shoes03", "Necklace/Necklace02",
                                        "Glass/Glass01"};

TEST_F(DollPictureTest, EverySlotHasAShapeAndEveryItemItsOwnPaint) {
    const auto data = SkeletonData::Load("Skeleton/DollSkeleton");
    ASSERT_TRUE(data);
    for (const SlotData& slot : data->Slots()) EXPECT_FALSE(slot.shape.Empty()) << slot.name;
    std::vector<Paint> seen;
    for (const auto& [name, skin] : data->Skins()) {
        for (const auto& [slot, attachment] : skin.Attachments()) {
            const Paint paint = data->PaintOf(attachment);
            // ForName gives a paint from the name alone, so being equal to it counts as having no
            // paint in the data.
            EXPECT_NE(paint, Paint::ForName(attachment)) << attachment << " has no paint of its own";
            // rfind with position 0 can only match at the start, which makes this a prefix test.
            if (name.rfind("Top/", 0) == 0) seen.push_back(paint);
        }
    }
    // Tops side by side do not share a look.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
}

TEST_F(DollPictureTest, TwoOutfitsLookDifferentAndATryOnChangesOnlyItsSlot) {
    // An empty outfit leaves just the default skin, the bare body the casual outfit is measured
    // against.
    const auto& body = Doll({});
    const auto& casual = Doll(kCasual);
    auto& evening = Doll(kEvening);
    Draw(body, 0);
    Draw(casual, kDollWidth);
    Draw(evening, 2 * kDollWidth);
    WriteArtefact("doll_outfits.png");

    // A frame has 115200 pixels, so an outfit must change more than 11520 of them to count as
    // visible.
    const int area = kDollWidth * kDollHeight;
    EXPECT_GT(Differences(0, kDollWidth), area / 10) << "the casual outfit barely shows";
    EXPECT_GT(Differences(kDollWidth, 2 * kDollWidth), area / 10) << "two outfits look alike";
    // The figure stands inside its frame on the background.
    EXPECT_EQ(surface.PixelAt(2, 2), kBackground);
    // Pixel (120, 144), halfway across and three tenths down, has to lie on the figure.
    EXPECT_NE(surface.PixelAt(kDollWidth / 2, kDollHeight * 3 / 10), kBackground);

    // Trying another dress on repaints the dress and leaves the head and feet as they were.
    surface.Fill(kBackground);
    // The same doll is drawn before and after changing, with no engine step between, so
    // differences come from the outfit and not from a moved pose.
    Draw(evening, 0);
    std::vector<std::string> tried = kEvening;
    tried[0] = "Dress/Dress12";
    Dress(evening, tried);
    Draw(evening, kDollWidth);
    // The dress must change more than 5760 pixels within the middle of the frame, while the top
    // fifth and the bottom quarter must match exactly.
    EXPECT_GT(Differences(0, kDollWidth, {0.28f, 0.22f, 0.44f, 0.48f}), area / 20);
    EXPECT_EQ(Differences(0, kDollWidth, {0.0f, 0.0f, 1.0f, 0.2f}), 0);
    EXPECT_EQ(Differences(0, kDollWidth, {0.0f, 0.75f, 1.0f, 0.25f}), 0);
}

TEST_F(DollPictureTest, ATintedDollFadesAsAWhole) {
    auto& doll = Doll(kCasual);
    Draw(doll, 0);
    doll.GetSkeleton()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    Draw(doll, kDollWidth);
    // The third frame was not drawn to in this test and still holds plain background, so equality
    // means the doll with alpha 0 left no pixel changed.
    EXPECT_EQ(Differences(kDollWidth, 2 * kDollWidth), 0) << "a clear tint still drew";
}

}  // namespace
}  // namespace engine
