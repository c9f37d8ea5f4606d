/*
 * Checks how the interface doll turns applied skins into slot fields and how those fields reach
 * its skeleton. A doll is made on an interface renderer and started with one frame, then Apply is
 * called and two views are compared: StateOf reads the doll's fields, Shown reads what its
 * skeleton wears. The rule tests run tables of steps, with a fresh doll for each row on the
 * fixture's one engine. The stored outfit belongs to the process-wide DataManager, so it outlives
 * a doll and has to be reset between runs.
 */
#include "battle/doll/MixAndMatchDollSelfCare.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "foundation/save/DataManager.h"
#include "tests/battle/doll/DollTestSkeleton.h"

namespace {

using E = EquipmentType;
using SelfCare::MixAndMatchDollSelfCare;

const std::string T = "Top/Top01", P = "Pant/Pant01", S = "Skirt/Skirt01", D = "Dress/Dress01", H = "Hat/Hat01",
                  UT = "Underware/TopUnder01", UB = "Underware/BotUnder01";

struct Applied {
    std::string skin;
    // Handed over beside the skin and not derived from its folder: one stored row below puts a
    // "Hat/..." name into the hair slot and expects it there.
    E slot;
};

struct ApplyCase {
    std::string name;
    std::vector<Applied> steps;
    // Fields left out of this map go unchecked. A key that StateOf does not produce makes at()
    // throw, which fails the test.
    std::map<std::string, std::string> expected;
};

std::map<std::string, std::string> StateOf(const MixAndMatchDollSelfCare& doll) {
    return {{"top", doll.clothesSkin}, {"pants", doll.pantsSkin},    {"skirt", doll.skirtSkin},
            {"dress", doll.dressSkin}, {"hat", doll.hatSkin},        {"hair", doll.hairSkins},
            {"uwTop", doll.underWareTop}, {"uwBot", doll.underWareBot}};
}

class MixAndMatchDollSelfCareTest : public ::testing::Test {
protected:
    void SetUp() override { DollTestSkeleton::ResetRun(); }

    // A UI doll as its owners have it: the interface renderer, started.
    MixAndMatchDollSelfCare& MakeDoll() {
        auto& graphic = DollTestSkeleton::MakeRenderer<engine::SkeletonGraphic>(engine, "ui doll");
        auto& doll = graphic.GetGameObject().AddComponent<MixAndMatchDollSelfCare>();
        doll.skeletonGraphic = &graphic;
        // Runs the doll's start, so the renderer has to be assigned before this frame.
        engine.StepFrames(1);
        return doll;
    }

    static std::map<std::string, std::string> Shown(MixAndMatchDollSelfCare& doll) {
        return DollTestSkeleton::Shown(*doll.GetSkeleton());
    }

    engine::Engine engine;
};

// The underwear fields are already filled after the start, yet the skeleton shows the body alone
// until something is applied. A hat has no effect on the underwear rules, so the change in what is
// shown comes from composing again.
TEST_F(MixAndMatchDollSelfCareTest, StartShowsTheBodyAloneAndTheFirstApplyBringsTheUnderwear) {
    MixAndMatchDollSelfCare& doll = MakeDoll();
    EXPECT_EQ(Shown(doll), (std::map<std::string, std::string>{{"body", "Body/Body"}}));
    EXPECT_EQ(doll.underWareTop, UT);
    EXPECT_EQ(doll.underWareBot, UB);
    doll.Apply(H, E::Hat);
    EXPECT_EQ(Shown(doll), (std::map<std::string, std::string>{
                               {"body", "Body/Body"}, {"Hat", H}, {"UnderwareTop", UT}, {"UnderwareBot", UB}}));
}

TEST_F(MixAndMatchDollSelfCareTest, ApplyFollowsTheSlotRules) {
    // The order of steps decides the result. For {D, Dress} then {T, Top}, the dress empties top,
    // pants, skirt and both underwear fields; the top then empties the dress, keeps the underwear
    // top off and, with no pants or skirt on, brings UB back. Emptying is not the same for every
    // slot: empty pants restore UB, while a "default" skirt or an empty dress leaves the underwear
    // as it was.
    const std::vector<ApplyCase> cases{
        {"a top takes the underwear top off", {{T, E::Top}}, {{"top", T}, {"uwTop", ""}, {"uwBot", UB}}},
        {"an empty top brings the underwear top", {{T, E::Top}, {"", E::Top}}, {{"top", ""}, {"uwTop", UT}}},
        {"a top clears the dress and brings the underwear bottom", {{D, E::Dress}, {T, E::Top}},
         {{"top", T}, {"dress", ""}, {"uwTop", ""}, {"uwBot", UB}}},
        {"a top over pants leaves the underwear bottom off", {{P, E::Pant}, {T, E::Top}},
         {{"pants", P}, {"uwBot", ""}}},
        {"pants clear dress and skirt", {{S, E::Skirt}, {P, E::Pant}},
         {{"pants", P}, {"skirt", ""}, {"dress", ""}, {"uwBot", ""}}},
        {"empty pants bring the underwear bottom", {{P, E::Pant}, {"", E::Pant}}, {{"pants", ""}, {"uwBot", UB}}},
        {"pants bring the underwear top to an emptied top", {{D, E::Dress}, {P, E::Pant}},
         {{"top", ""}, {"uwTop", UT}, {"uwBot", ""}}},
        {"a skirt clears dress and pants", {{P, E::Pant}, {S, E::Skirt}},
         {{"skirt", S}, {"pants", ""}, {"uwBot", ""}}},
        {"a skirt brings the underwear top to an emptied top", {{D, E::Dress}, {S, E::Skirt}},
         {{"skirt", S}, {"dress", ""}, {"top", ""}, {"uwTop", UT}, {"uwBot", ""}}},
        {"an empty skirt changes its own slot only", {{D, E::Dress}, {"default", E::Skirt}},
         {{"skirt", "default"}, {"dress", D}, {"uwTop", ""}, {"uwBot", ""}}},
        {"a dress clears top, bottoms and underwear", {{T, E::Top}, {P, E::Pant}, {D, E::Dress}},
         {{"dress", D}, {"top", ""}, {"pants", ""}, {"skirt", ""}, {"uwTop", ""}, {"uwBot", ""}}},
        {"an empty dress only empties the dress", {{D, E::Dress}, {"", E::Dress}},
         {{"dress", ""}, {"top", ""}, {"pants", ""}, {"skirt", ""}, {"uwTop", ""}, {"uwBot", ""}}},
        {"an accessory changes its slot", {{H, E::Hat}}, {{"hat", H}, {"top", "default"}}},
        {"none and underwear store nothing", {{T, E::None}, {T, E::UnderWare}},
         {{"top", "default"}, {"uwTop", UT}, {"uwBot", UB}}},
    };
    for (const ApplyCase& test : cases) {
        SCOPED_TRACE(test.name);
        MixAndMatchDollSelfCare& doll = MakeDoll();
        for (const Applied& step : test.steps) doll.Apply(step.skin, step.slot);
        const auto state = StateOf(doll);
        for (const auto& [field, value] : test.expected) EXPECT_EQ(state.at(field), value) << field;
        // The rows share one engine, so the doll is removed before the next row makes its own.
        engine::DestroyImmediate(doll.GetGameObject());
    }
}

// An emptied top is "" and a top that was not dressed is "default"; pants and skirt bring the
// underwear top back for the first alone. The field is cleared by hand because it starts as UT,
// which would hide the difference.
TEST_F(MixAndMatchDollSelfCareTest, ATopNeverDressedDoesNotBringTheUnderwearTopBack) {
    MixAndMatchDollSelfCare& doll = MakeDoll();
    doll.underWareTop.clear();
    doll.Apply(P, E::Pant);
    doll.Apply(S, E::Skirt);
    EXPECT_EQ(doll.clothesSkin, "default");
    EXPECT_EQ(doll.underWareTop, "");
    EXPECT_FALSE(Shown(doll).contains("UnderwareTop"));
}

TEST_F(MixAndMatchDollSelfCareTest, EveryApplyRecomposesEvenWhenItStoresNothing) {
    MixAndMatchDollSelfCare& doll = MakeDoll();
    // Written past Apply, so the hat can reach the skeleton only through the recomposition that
    // the next call makes.
    doll.hatSkin = H;
    doll.Apply(T, E::UnderWare);
    EXPECT_EQ(Shown(doll).at("Hat"), H);
    EXPECT_EQ(doll.clothesSkin, "default");
    EXPECT_TRUE(doll.ValidEquip(""));
    EXPECT_TRUE(doll.ValidEquip("default"));
    EXPECT_FALSE(doll.ValidEquip("Hair/default_long"));
}

TEST_F(MixAndMatchDollSelfCareTest, ResetDressesFromTheStoredOutfitInSlotOrder) {
    struct Stored {
        std::string name;
        std::vector<Applied> entries;
        std::map<std::string, std::string> expected;
    };
    // In the first row the top goes on before the dress, which then clears it; in the second the
    // skirt goes on after the dress and clears that. The last row expects "default" in the slots,
    // so a doll without a stored outfit keeps its starting fields.
    const std::vector<Stored> cases{
        {"a stored top and dress come back as the dress", {{T, E::Top}, {D, E::Dress}},
         {{"dress", D}, {"top", ""}, {"uwTop", ""}, {"uwBot", ""}}},
        {"a stored skirt clears a stored dress", {{D, E::Dress}, {S, E::Skirt}}, {{"skirt", S}, {"dress", ""}}},
        {"a cleared top shows the underwear top", {{"", E::Top}, {P, E::Pant}, {H, E::Hair}},
         {{"top", ""}, {"uwTop", UT}, {"pants", P}, {"uwBot", ""}, {"hair", H}}},
        {"no stored outfit changes nothing", {}, {{"top", "default"}, {"dress", "default"}, {"uwTop", UT}}},
    };
    for (const Stored& test : cases) {
        SCOPED_TRACE(test.name);
        // SetUp runs once for the whole table, so the outfit stored by the previous row has to be
        // dropped here.
        DollTestSkeleton::ResetRun();
        // Stored as they are, without the stored outfit's own clearing.
        for (const Applied& entry : test.entries) DataManager::Instance().EquipSkinForValid(entry.slot, entry.skin);
        MixAndMatchDollSelfCare& doll = MakeDoll();
        doll.ResetCurrentSkin();
        const auto state = StateOf(doll);
        for (const auto& [field, value] : test.expected) EXPECT_EQ(state.at(field), value) << field;
        engine::DestroyImmediate(doll.GetGameObject());
    }
}

TEST_F(MixAndMatchDollSelfCareTest, GetCurrentSkinReadsTheStoredOutfit) {
    MixAndMatchDollSelfCare& doll = MakeDoll();
    EXPECT_EQ(doll.GetCurrentSkin(E::Top), "default");
    // EquipSkin on the store does its own clearing, unlike EquipSkinForValid: storing a dress
    // turns the stored top from "default" into "". The doll is not dressed in between, so both
    // answers come from the store.
    DataManager::Instance().EquipSkin(E::Dress, D);
    EXPECT_EQ(doll.GetCurrentSkin(E::Dress), D);
    EXPECT_EQ(doll.GetCurrentSkin(E::Top), "");
}

}  // namespace
