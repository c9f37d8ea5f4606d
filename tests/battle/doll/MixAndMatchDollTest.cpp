/*
 * Checks the doll that can try skins on, commit them and revert to what was committed. Displayed
 * slot fields and a second, committed set are followed through sequences of steps, and the
 * skeleton is compared with the displayed fields after every row of the rule table. Other tests
 * write the fields directly and recompose, which separates the composition order from the slot
 * rules. The rest cover when the first composition happens relative to the doll's start, which
 * renderer is dressed, and what happens with unknown skins, slots outside the table and a doll
 * that has no skeleton.
 */
#include "battle/doll/MixAndMatchDoll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/battle/doll/DollTestSkeleton.h"

namespace {

using E = EquipmentType;
using engine::LogLevel;

const std::string T = "Top/Top01", T2 = "Top/Top02", P = "Pant/Pant01", S = "Skirt/Skirt01", D = "Dress/Dress01",
                  H = "Hat/Hat01", H2 = "Hat/Hat02", UT = "Underware/TopUnder01", UB = "Underware/BotUnder01";

// Equip tries a skin on and leaves the committed fields alone, EquipSkin changes displayed and
// committed fields together, and Revert brings the committed outfit back on display.
enum class Op { Equip, EquipSkin, Revert };

struct Step {
    Op op;
    // Both defaults serve Revert, which takes neither a skin nor a slot, so a row can write it as
    // {Op::Revert}.
    std::string skin{};
    E slot = E::None;
};

struct RuleCase {
    std::string name;
    std::vector<Step> steps;
    // Fields checked after the steps: displayed top, pants, skirt, dress, hat, the underwear, and the
    // committed ones prefixed with "c".
    std::map<std::string, std::string> expected;
};

std::map<std::string, std::string> StateOf(const MixAndMatchDoll& doll) {
    return {{"top", doll.clothesSkin},       {"pants", doll.pantsSkin},      {"skirt", doll.skirtSkin},
            {"dress", doll.dressSkin},       {"hat", doll.hatSkin},          {"uwTop", doll.underWareTop},
            {"uwBot", doll.underWareBot},    {"cTop", doll.currentClothesSkin}, {"cPants", doll.currentPantsSkin},
            {"cSkirt", doll.currentSkirtSkin}, {"cDress", doll.currentDressSkin}, {"cHat", doll.currentHatSkin}};
}

// What the skeleton must show for the doll's slot names: each real name in the slot of its skin.
std::map<std::string, std::string> ExpectedShown(const MixAndMatchDoll& doll) {
    // The body is expected whatever the fields hold, since the doll composes it beneath its slots.
    std::map<std::string, std::string> shown{{"body", "Body/Body"}};
    for (const std::string* name : {&doll.clothesSkin, &doll.pantsSkin, &doll.skirtSkin, &doll.dressSkin,
                                    &doll.hatSkin, &doll.hairSkins, &doll.shoesSkins, &doll.sockSkins,
                                    &doll.bagSkin, &doll.glassSkins, &doll.necklaceSkin, &doll.underWareTop,
                                    &doll.underWareBot}) {
        // Empty names and names that hold "default" put nothing on the skeleton, so they must not
        // add an expected entry.
        if (MixAndMatchDoll::PutsNothingOn(*name)) continue;
        const std::string folder = name->substr(0, name->find('/'));
        // The test skeleton names its slots after the skin folders, but both underwear parts share
        // one folder. Three letters from index 10 tell them apart: "Underware/TopUnder01" gives
        // "Top" and so "UnderwareTop", "Underware/BotUnder01" gives "UnderwareBot". A pants field
        // holding UB therefore lands on the same key as the underwear bottom.
        shown[folder == "Underware" ? "Underware" + name->substr(10, 3) : folder] = *name;
    }
    return shown;
}

class MixAndMatchDollTest : public ::testing::Test {
protected:
    void SetUp() override { DollTestSkeleton::ResetRun(); }

    // A stage doll on a world renderer, started.
    MixAndMatchDoll& MakeDoll(bool bare = true) {
        auto& renderer = DollTestSkeleton::MakeRenderer<engine::SkeletonAnimation>(engine, "doll");
        auto& doll = renderer.GetGameObject().AddComponent<MixAndMatchDoll>();
        doll.skeletonAnimation = &renderer;
        // The doll begins with a skin in each of these eleven slots. Clearing them before the
        // first frame gives the rule rows an undressed doll, so an expected "" or underwear name
        // comes from the steps. The two underwear fields are left alone.
        if (bare) {
            for (std::string* slot : {&doll.clothesSkin, &doll.pantsSkin, &doll.bagSkin, &doll.hatSkin, &doll.hairSkins,
                                      &doll.glassSkins, &doll.shoesSkins, &doll.sockSkins, &doll.necklaceSkin,
                                      &doll.dressSkin, &doll.skirtSkin}) {
                slot->clear();
            }
        }
        engine.StepFrames(1);
        return doll;
    }

    // Steps run in order on the same doll, so a row's outcome depends on everything done before
    // it.
    static void Run(MixAndMatchDoll& doll, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            switch (step.op) {
                case Op::Equip: doll.TryOnSkin(step.skin, step.slot); break;
                case Op::EquipSkin: doll.EquipSkin(step.skin, step.slot); break;
                case Op::Revert: doll.SetCurrentSkin(); break;
            }
        }
    }

    engine::Engine engine;
};

TEST_F(MixAndMatchDollTest, StartShowsTheStartingSlotsWithoutUnderwearAndTheNextChangeBringsIt) {
    MixAndMatchDoll& doll = MakeDoll(false);
    const auto shown = DollTestSkeleton::Shown(*doll.GetSkeleton());
    // The body and the eleven starting slots make twelve. Dress, top, pants and skirt are shown
    // together here because the start applies no slot rules.
    EXPECT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown.at("body"), "Body/Body");
    EXPECT_EQ(shown.at("Dress"), "Dress/Dress01");
    EXPECT_EQ(shown.at("Skirt"), "Skirt/Skirt01");
    EXPECT_FALSE(shown.contains("UnderwareTop"));
    EXPECT_EQ(doll.underWareTop, UT);
    EXPECT_EQ(doll.underWareBot, UB);
    EXPECT_EQ(doll.GetSkeleton()->GetSkin()->Name(), "character-combined");

    // A bag does not affect the other slots, so the underwear that now appears is what the start
    // held back, not the result of a rule.
    doll.Equip("Bag/Bag02", E::Bag);
    EXPECT_EQ(DollTestSkeleton::Shown(*doll.GetSkeleton()), ExpectedShown(doll));
    EXPECT_EQ(DollTestSkeleton::Shown(*doll.GetSkeleton()).at("UnderwareBot"), UB);
}

// Dressing may come before the start. The early EquipSkin already has to fill the underwear fields
// and compose them, and the start that follows must not take them off again. The four clothing
// slots are cleared so that no starting garment has a say in the underwear.
TEST_F(MixAndMatchDollTest, ADollDressedBeforeItsFirstFrameGetsItsBodyAndUnderwear) {
    auto& renderer = DollTestSkeleton::MakeRenderer<engine::SkeletonAnimation>(engine, "doll");
    auto& doll = renderer.GetGameObject().AddComponent<MixAndMatchDoll>();
    doll.skeletonAnimation = &renderer;
    for (std::string* slot : {&doll.clothesSkin, &doll.pantsSkin, &doll.dressSkin, &doll.skirtSkin}) slot->clear();
    doll.EquipSkin(H2, E::Hat);
    EXPECT_EQ(doll.underWareTop, UT);
    EXPECT_EQ(doll.underWareBot, UB);
    engine.StepFrames(1);
    const auto shown = DollTestSkeleton::Shown(*doll.GetSkeleton());
    EXPECT_EQ(shown.at("body"), "Body/Body");
    EXPECT_EQ(shown.at("Hat"), H2);
    EXPECT_EQ(shown.at("UnderwareTop"), UT);
    EXPECT_EQ(shown.at("UnderwareBot"), UB);
    // The first dress's own rules still apply: a top takes the underwear top off.
    doll.EquipSkin(T, E::Top);
    EXPECT_EQ(doll.underWareTop, "");
}

// Runs against the shipped data instead of the test skeleton, so a starting slot whose skin is
// missing from that data would log a warning and fail the last check. The skeleton's own slot
// names are used here, such as "underwear_bot", not the folder names of the test skeleton.
TEST_F(MixAndMatchDollTest, TheShippedDollWearsItsStartingSlotsAndTheUnderwear) {
    engine::Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
    auto& renderer = engine.CreateObject("doll").AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(renderer.Initialize("Skeleton/DollSkeleton"));
    auto& doll = renderer.GetGameObject().AddComponent<MixAndMatchDoll>();
    doll.skeletonAnimation = &renderer;
    engine.StepFrames(1);
    EXPECT_EQ(renderer.GetSkeleton()->AttachmentOf("body"), "Body/Body");
    EXPECT_EQ(renderer.GetSkeleton()->AttachmentOf("top"), "Top/Top01");
    EXPECT_EQ(renderer.GetSkeleton()->AttachmentOf("necklace"), "Necklace/Necklace01");
    EXPECT_EQ(renderer.ShownAttachments().size(), 14u);

    doll.EquipSkin(D, E::Dress);
    // The underwear bottom is worn as pants here. That clears the dress and brings the underwear
    // top back, because the dress had emptied the top, and UB is shown in the underwear slot
    // although it sits in the pants field.
    doll.EquipSkin(UB, E::Pant);
    EXPECT_EQ(renderer.GetSkeleton()->AttachmentOf("dress"), "");
    EXPECT_EQ(renderer.GetSkeleton()->AttachmentOf("underwear_bot"), UB);
    EXPECT_EQ(renderer.GetSkeleton()->AttachmentOf("underwear_top"), UT);
    EXPECT_EQ(engine::Log::Count(LogLevel::Warning, "Skin not found"), 0);
}

// Tried-on skins must show up in the displayed fields while the committed ones, prefixed "c", stay
// as they were; a commit moves both, including the slots it clears. Each row starts from a bare
// doll and names just the fields that matter to it.
TEST_F(MixAndMatchDollTest, TryOnCommitAndRevertFollowTheSlotRules) {
    // Pants and skirt judge the underwear top by the committed top, not the displayed one. With T
    // committed and then tried off, pants leave uwTop empty though no top is displayed; with D
    // committed and T merely tried on, a committed skirt brings UT back though T is displayed. UB
    // worn as pants does not touch the underwear bottom field: it stays "" after a dress and stays
    // UB on a bare doll. A revert restores the cleared slots too: D committed, T tried on, then
    // Revert gives dress D, top "" and both underwear fields "".
    const std::vector<RuleCase> cases{
        // Trying on.
        {"top over a dress", {{Op::EquipSkin, D, E::Dress}, {Op::Equip, T, E::Top}},
         {{"top", T}, {"dress", ""}, {"uwTop", ""}, {"uwBot", UB}, {"cDress", D}, {"cTop", ""}}},
        {"top over pants", {{Op::EquipSkin, P, E::Pant}, {Op::Equip, T, E::Top}},
         {{"top", T}, {"pants", P}, {"uwBot", ""}}},
        {"pants that are the underwear bottom leave the slot as it was", {{Op::EquipSkin, D, E::Dress}, {Op::Equip, UB, E::Pant}},
         {{"pants", UB}, {"uwBot", ""}, {"uwTop", UT}}},
        {"underwear pants keep a shown underwear bottom", {{Op::Equip, UB, E::Pant}},
         {{"pants", UB}, {"uwBot", UB}}},
        {"pants with no top", {{Op::EquipSkin, D, E::Dress}, {Op::Equip, P, E::Pant}},
         {{"pants", P}, {"dress", ""}, {"uwBot", ""}, {"uwTop", UT}}},
        {"pants under a committed top tried off",
         {{Op::EquipSkin, T, E::Top}, {Op::Equip, "", E::Top}, {Op::Equip, P, E::Pant}},
         {{"top", ""}, {"pants", P}, {"uwTop", ""}, {"uwBot", ""}}},
        {"skirt over pants", {{Op::EquipSkin, P, E::Pant}, {Op::Equip, S, E::Skirt}},
         {{"skirt", S}, {"pants", ""}, {"uwBot", ""}, {"cPants", P}, {"cSkirt", ""}}},
        {"skirt over a dress", {{Op::EquipSkin, D, E::Dress}, {Op::Equip, S, E::Skirt}},
         {{"skirt", S}, {"dress", ""}, {"uwTop", UT}, {"uwBot", ""}}},
        {"skirt under a top", {{Op::EquipSkin, T, E::Top}, {Op::Equip, S, E::Skirt}},
         {{"top", T}, {"skirt", S}, {"uwTop", ""}, {"uwBot", ""}}},
        {"dress over top and pants", {{Op::EquipSkin, T, E::Top}, {Op::EquipSkin, P, E::Pant}, {Op::Equip, D, E::Dress}},
         {{"top", ""}, {"pants", ""}, {"dress", D}, {"uwTop", ""}, {"uwBot", ""}, {"cTop", T}, {"cPants", P}}},
        {"hat tried on", {{Op::Equip, H, E::Hat}}, {{"hat", H}, {"cHat", ""}}},
        {"none changes no slot", {{Op::Equip, H, E::None}}, {{"hat", ""}, {"uwTop", UT}, {"uwBot", UB}}},
        // Committing.
        {"top committed over a dress", {{Op::EquipSkin, D, E::Dress}, {Op::EquipSkin, T, E::Top}},
         {{"top", T}, {"cTop", T}, {"dress", ""}, {"cDress", ""}, {"uwTop", ""}, {"uwBot", UB}}},
        {"pants committed over a skirt", {{Op::EquipSkin, S, E::Skirt}, {Op::EquipSkin, P, E::Pant}},
         {{"pants", P}, {"cPants", P}, {"skirt", ""}, {"cSkirt", ""}, {"uwBot", ""}}},
        {"skirt committed under a tried-on top over a committed dress",
         {{Op::EquipSkin, D, E::Dress}, {Op::Equip, T, E::Top}, {Op::EquipSkin, S, E::Skirt}},
         {{"top", T}, {"cTop", ""}, {"skirt", S}, {"cSkirt", S}, {"dress", ""}, {"cDress", ""}, {"uwTop", UT}}},
        {"dress committed over top and skirt",
         {{Op::EquipSkin, T, E::Top}, {Op::EquipSkin, S, E::Skirt}, {Op::EquipSkin, D, E::Dress}},
         {{"cTop", ""}, {"cSkirt", ""}, {"cDress", D}, {"top", ""}, {"skirt", ""}, {"uwTop", ""}, {"uwBot", ""}}},
        {"hat committed", {{Op::EquipSkin, H, E::Hat}}, {{"hat", H}, {"cHat", H}}},
        // Reverting.
        {"skirt tried over pants reverts to the pants", {{Op::EquipSkin, P, E::Pant}, {Op::Equip, S, E::Skirt}, {Op::Revert}},
         {{"pants", P}, {"cPants", P}, {"skirt", ""}, {"cSkirt", ""}, {"uwBot", ""}}},
        {"top tried over a dress reverts to the dress", {{Op::EquipSkin, D, E::Dress}, {Op::Equip, T, E::Top}, {Op::Revert}},
         {{"dress", D}, {"cDress", D}, {"top", ""}, {"cTop", ""}, {"uwTop", ""}, {"uwBot", ""}}},
        {"dress tried over top and pants reverts to both",
         {{Op::EquipSkin, T, E::Top}, {Op::EquipSkin, P, E::Pant}, {Op::Equip, D, E::Dress}, {Op::Revert}},
         {{"top", T}, {"pants", P}, {"dress", ""}, {"cDress", ""}, {"uwTop", ""}, {"uwBot", ""}}},
        {"top tried over a top reverts", {{Op::EquipSkin, T, E::Top}, {Op::Equip, T2, E::Top}, {Op::Revert}},
         {{"top", T}, {"cTop", T}}},
        {"hat tried over a hat reverts", {{Op::EquipSkin, H, E::Hat}, {Op::Equip, H2, E::Hat}, {Op::Revert}},
         {{"hat", H}, {"cHat", H}}},
    };
    for (const RuleCase& test : cases) {
        SCOPED_TRACE(test.name);
        MixAndMatchDoll& doll = MakeDoll();
        Run(doll, test.steps);
        const auto state = StateOf(doll);
        for (const auto& [field, value] : test.expected) EXPECT_EQ(state.at(field), value) << field;
        // Compares the whole skeleton, so a field that changed without a recomposition fails the
        // row even when the row does not list that field.
        EXPECT_EQ(DollTestSkeleton::Shown(*doll.GetSkeleton()), ExpectedShown(doll));
        engine::DestroyImmediate(doll.GetGameObject());
    }
}

// The whole state is compared, underwear and committed fields included, so reverting must leave no
// trace when displayed and committed outfits already agree.
TEST_F(MixAndMatchDollTest, ARevertWithNothingTriedOnLeavesTheOutfit) {
    MixAndMatchDoll& doll = MakeDoll();
    doll.EquipSkin(T, E::Top);
    doll.EquipSkin(P, E::Pant);
    const auto before = StateOf(doll);
    doll.SetCurrentSkin();
    EXPECT_EQ(StateOf(doll), before);
}

// Each overlap skin also fills one shared slot, and the attachment found there tells which skin
// was added last. All 78 pairs of the 13 fields are tried, so moving a single field in the
// composition order fails at least one of them.
TEST_F(MixAndMatchDollTest, ALaterSkinWinsWhereTwoCoverTheSameSlot) {
    MixAndMatchDoll& doll = MakeDoll();
    // The composition order, each field with the skin that also covers the shared slot.
    const std::vector<std::pair<std::string*, std::string>> order{
        {&doll.clothesSkin, "Top"},   {&doll.dressSkin, "Dress"},   {&doll.pantsSkin, "Pant"},
        {&doll.skirtSkin, "Skirt"},   {&doll.hatSkin, "Hat"},       {&doll.hairSkins, "Hair"},
        {&doll.shoesSkins, "Shoes"},  {&doll.sockSkins, "Socks"},   {&doll.bagSkin, "Bag"},
        {&doll.glassSkins, "Glass"},  {&doll.necklaceSkin, "Necklace"},
        {&doll.underWareTop, "UnderwareTop"}, {&doll.underWareBot, "UnderwareBot"}};
    const auto overlapSkin = [](const std::string& folder) {
        // Underwear skins share a folder, so the part moves into the skin name: "UnderwareTop"
        // becomes "Underware/TopOverlap", while "Hat" becomes "Hat/Overlap".
        return folder.starts_with("Underware") ? "Underware/" + folder.substr(9) + "Overlap" : folder + "/Overlap";
    };
    for (std::size_t first = 0; first < order.size(); ++first) {
        for (std::size_t later = first + 1; later < order.size(); ++later) {
            // The fields keep their values between pairs, so without this a skin from an earlier
            // pair could win the shared slot.
            for (const auto& [field, folder] : order) field->clear();
            *order[first].first = overlapSkin(order[first].second);
            *order[later].first = overlapSkin(order[later].second);
            // Composes straight from the fields. Going through EquipSkin would apply the slot
            // rules, and a dress would clear the top before the two could overlap.
            doll.UpdateCombinedSkin();
            EXPECT_EQ(doll.GetSkeleton()->AttachmentOf("overlap"), order[later].second)
                << order[first].second << " before " << order[later].second;
        }
    }
}

// The word counts anywhere in the name, at the front, in the middle or at the end. The slot field
// still takes the name as given; it is left out when the skin is composed.
TEST_F(MixAndMatchDollTest, ANameThatIsEmptyOrHoldsDefaultIsNeverComposed) {
    for (const std::string name : {"", "default", "Hair/default_long", "defaultHair", "Hair/Hair01default"}) {
        SCOPED_TRACE(name);
        MixAndMatchDoll& doll = MakeDoll();
        doll.EquipSkin(name, E::Hair);
        EXPECT_EQ(doll.hairSkins, name);
        EXPECT_EQ(doll.GetSkeleton()->AttachmentOf("Hair"), "");
        EXPECT_FALSE(doll.ValidateSkin(name));
        engine::DestroyImmediate(doll.GetGameObject());
    }
}

// The second EquipSkin composes the missing top again, yet the warning count stays at one. The
// slot keeps the unknown name, and the other slots and the underwear are composed as usual.
TEST_F(MixAndMatchDollTest, ASkinTheSkeletonLacksIsLeftOutAndReportedOnce) {
    MixAndMatchDoll& doll = MakeDoll();
    doll.EquipSkin("Top/Missing", E::Top);
    doll.EquipSkin(H, E::Hat);
    EXPECT_EQ(doll.clothesSkin, "Top/Missing");
    const auto shown = DollTestSkeleton::Shown(*doll.GetSkeleton());
    EXPECT_FALSE(shown.contains("Top"));
    EXPECT_EQ(shown.at("Hat"), H);
    EXPECT_EQ(shown.at("UnderwareBot"), UB);
    EXPECT_EQ(engine::Log::Count(LogLevel::Warning, "[MixAndMatchDoll] Skin not found in the skeleton data: Top/Missing"),
              1);
}

// None stores nothing but still composes, which brings the directly written hat onto the skeleton.
// A slot outside the table stops before composing as well. UnderWare belongs to that second group
// here, although the self-care doll accepts it and recomposes.
TEST_F(MixAndMatchDollTest, NoneOnlyRecomposesAndASlotBeyondTheTableFailsWithoutAChange) {
    MixAndMatchDoll& doll = MakeDoll();
    doll.hatSkin = H;
    doll.Equip(T, E::None);
    EXPECT_EQ(doll.GetSkeleton()->AttachmentOf("Hat"), H);
    EXPECT_EQ(doll.clothesSkin, "");

    for (const E slot : {E::UnderWare, static_cast<E>(40), static_cast<E>(-1)}) {
        SCOPED_TRACE(static_cast<int>(slot));
        // Every slot value logs the same message, so the count of two, one from Equip and one from
        // EquipSkin, has to start from zero each time.
        engine::Log::ClearCaptured();
        // Written directly as a probe: the bag would appear on the skeleton if either failing call
        // still recomposed.
        doll.bagSkin = "Bag/Bag01";
        const auto before = StateOf(doll);
        doll.Equip(T, slot);
        doll.EquipSkin(T, slot);
        EXPECT_EQ(StateOf(doll), before);
        EXPECT_EQ(doll.GetSkeleton()->AttachmentOf("Bag"), "");
        EXPECT_EQ(engine::Log::Count(LogLevel::Error, "[MixAndMatchDoll] Argument out of range: equipmentType"), 2);
        doll.bagSkin.clear();
    }
}

TEST_F(MixAndMatchDollTest, AnInterfaceDollIsDressedWhenThereIsNoWorldRenderer) {
    auto& graphic = DollTestSkeleton::MakeRenderer<engine::SkeletonGraphic>(engine, "ui doll");
    auto& doll = graphic.GetGameObject().AddComponent<MixAndMatchDoll>();
    doll.skeletonGraphic = &graphic;
    engine.StepFrames(1);
    doll.EquipSkin(H2, E::Hat);
    EXPECT_EQ(graphic.GetSkeleton()->AttachmentOf("Hat"), H2);
    // With no world renderer set, both calls must leave the interface doll dressed as it was. The
    // skin keeps its combined name, so no repacked skin takes its place.
    doll.SortingLayerUI();
    doll.OptimizeSkin();
    EXPECT_EQ(graphic.GetSkeleton()->GetSkin()->Name(), "character-combined");
}

TEST_F(MixAndMatchDollTest, TheWorldRendererWinsWhenBothAreSet) {
    auto& graphic = DollTestSkeleton::MakeRenderer<engine::SkeletonGraphic>(engine, "ui doll");
    auto& world = DollTestSkeleton::MakeRenderer<engine::SkeletonAnimation>(engine, "stage doll");
    auto& doll = world.GetGameObject().AddComponent<MixAndMatchDoll>();
    doll.skeletonGraphic = &graphic;
    doll.skeletonAnimation = &world;
    engine.StepFrames(1);
    // Both skeletons could take this hat, so finding it on one and not on the other shows which
    // renderer the doll chose.
    doll.EquipSkin(H2, E::Hat);
    EXPECT_EQ(world.GetSkeleton()->AttachmentOf("Hat"), H2);
    EXPECT_EQ(graphic.GetSkeleton()->AttachmentOf("Hat"), "");

    doll.SortingLayerUI();
    EXPECT_EQ(world.SortingLayerName(), "Doll");
    EXPECT_EQ(world.SortingOrder(), 999);
    const auto shownBefore = DollTestSkeleton::Shown(*world.GetSkeleton());
    // Repacking replaces the skin, material and atlas but must not change what is worn, hence the
    // comparison with the attachments taken before it.
    doll.OptimizeSkin();
    EXPECT_EQ(world.GetSkeleton()->GetSkin()->Name(), "Repacked skin");
    EXPECT_FALSE(doll.runtimeMaterial.empty());
    EXPECT_FALSE(doll.runtimeAtlas.empty());
    EXPECT_EQ(DollTestSkeleton::Shown(*world.GetSkeleton()), shownBefore);
}

// The slot rules and the committed fields work without anything to draw on: T stays committed, and
// the revert empties the hat because H was only tried on. The start and the three calls that
// follow report the missing skeleton once between them.
TEST_F(MixAndMatchDollTest, ADollWithoutASkeletonReportsItOnceAndKeepsItsSlots) {
    auto& doll = engine.CreateObject("empty doll").AddComponent<MixAndMatchDoll>();
    engine.StepFrames(1);
    doll.EquipSkin(T, E::Top);
    doll.Equip(H, E::Hat);
    doll.SetCurrentSkin();
    EXPECT_EQ(doll.currentClothesSkin, T);
    EXPECT_EQ(doll.hatSkin, "");
    EXPECT_EQ(engine::Log::Count(LogLevel::Error, "[MixAndMatchDoll] No skeleton to dress on empty doll"), 1);
}

// Unlike the earlier test that dresses before the first frame, the starting slots are kept. The
// dress clears top, pants and skirt, while the hat, bag and other accessories must still be shown
// together with the body.
TEST_F(MixAndMatchDollTest, ADollDressedBeforeItsStartStillWearsItsBody) {
    auto& renderer = DollTestSkeleton::MakeRenderer<engine::SkeletonAnimation>(engine, "doll");
    auto& doll = renderer.GetGameObject().AddComponent<MixAndMatchDoll>();
    doll.skeletonAnimation = &renderer;
    doll.EquipSkin(D, E::Dress);
    engine.StepFrames(1);
    const auto shown = DollTestSkeleton::Shown(*renderer.GetSkeleton());
    EXPECT_EQ(shown.at("body"), "Body/Body");
    EXPECT_EQ(shown.at("Dress"), D);
    EXPECT_EQ(shown, ExpectedShown(doll));
}

TEST_F(MixAndMatchDollTest, AReloadedRendererIsDressedOnItsNewSkeleton) {
    MixAndMatchDoll& doll = MakeDoll();
    auto& renderer = *doll.skeletonAnimation;
    // Initializing again gives the renderer a new skeleton after the doll has started. The next
    // change must dress that one, body included, so the doll cannot rely on a skeleton remembered
    // from its start.
    renderer.Initialize(DollTestSkeleton::Data());
    doll.EquipSkin(H, E::Hat);
    EXPECT_EQ(renderer.GetSkeleton()->AttachmentOf("Hat"), H);
    EXPECT_EQ(renderer.GetSkeleton()->AttachmentOf("body"), "Body/Body");
}

}  // namespace
