/*
 * Puts an item on each equipment slot except UnderWare and compares the clothing slots that become
 * empty with what SlotClash::ClearedBy lists. EmptiedBy does this for the stage doll's TryOnSkin
 * and EquipSkin and for the UI doll's Apply, so neither composer can drift from the table
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/doll/MixAndMatchDoll.h"
#include "battle/doll/MixAndMatchDollSelfCare.h"
#include "engine/core/Engine.h"
#include "foundation/content/SlotClash.h"
#include "foundation/core/EnumInfo.h"
#include "tests/battle/doll/DollTestSkeleton.h"

namespace {

using E = EquipmentType;

// EmptiedBy pairs these with its fields array by index, so both must keep the same order.
constexpr E kClothing[]{E::Top, E::Pant, E::Skirt, E::Dress};

// The clothing slots a composer empties when a real item goes on `slot` over a doll wearing all four.
template <typename Doll, typename PutOn>
std::vector<E> EmptiedBy(Doll& doll, E slot, PutOn putOn) {
    // Refilling all four on each call lets one doll serve every slot.
    doll.clothesSkin = "Top/Top01";
    doll.pantsSkin = "Pant/Pant01";
    doll.skirtSkin = "Skirt/Skirt01";
    doll.dressSkin = "Dress/Dress01";
    putOn(doll, slot);
    const std::string* fields[]{&doll.clothesSkin, &doll.pantsSkin, &doll.skirtSkin, &doll.dressSkin};
    std::vector<E> emptied;
    for (std::size_t i = 0; i < std::size(kClothing); ++i) {
        if (fields[i]->empty()) emptied.push_back(kClothing[i]);
    }
    return emptied;
}

std::vector<E> Expected(E slot) {
    const auto cleared = SlotClash::ClearedBy(slot);
    std::vector<E> expected;
    // Walking kClothing gives the same order as EmptiedBy, so the vectors compare equal, and
    // leaves out cleared slots that are not clothing.
    for (const E clothing : kClothing) {
        if (std::find(cleared.begin(), cleared.end(), clothing) != cleared.end()) expected.push_back(clothing);
    }
    return expected;
}

std::string ItemFor(E slot) {
    // Uses the slot's value as an index, so members must be in enumerator order. "Top" gives
    // "Top/Top02", which differs from the 01 item already worn.
    const std::string name{EnumInfo<E>::members[static_cast<std::size_t>(slot)].name};
    return name + "/" + name + "02";
}

// Both dolls clear what the one clash table says, for every slot, as the stored outfit does.
TEST(DollSlotClashTest, BothComposersClearWhatTheClashTableSays) {
    DollTestSkeleton::ResetRun();
    engine::Engine engine;
    auto& stageRenderer = DollTestSkeleton::MakeRenderer<engine::SkeletonAnimation>(engine, "stage doll");
    auto& stage = stageRenderer.GetGameObject().AddComponent<MixAndMatchDoll>();
    auto& uiRenderer = DollTestSkeleton::MakeRenderer<engine::SkeletonGraphic>(engine, "ui doll");
    auto& ui = uiRenderer.GetGameObject().AddComponent<SelfCare::MixAndMatchDollSelfCare>();
    engine.StepFrames(1);
    for (const auto& member : EnumInfo<E>::members) {
        const E slot = member.value;
        // The test skeleton has no single underwear skin for ItemFor to name; it splits them into
        // top and bottom.
        if (slot == E::UnderWare) continue;
        SCOPED_TRACE(std::string(member.name));
        EXPECT_EQ(EmptiedBy(stage, slot, [](MixAndMatchDoll& doll, E s) { doll.TryOnSkin(ItemFor(s), s); }),
                  Expected(slot));
        EXPECT_EQ(EmptiedBy(stage, slot, [](MixAndMatchDoll& doll, E s) { doll.EquipSkin(ItemFor(s), s); }),
                  Expected(slot));
        EXPECT_EQ(EmptiedBy(ui, slot,
                            [](SelfCare::MixAndMatchDollSelfCare& doll, E s) { doll.Apply(ItemFor(s), s); }),
                  Expected(slot));
    }
}

}  // namespace
