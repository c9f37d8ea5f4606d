/*
 * Checks how skins combine, how skeleton JSON is parsed and cached, and that the shipped skeleton
 * files hold the names the program asks for. The first tests work on the small skeleton built in
 * code, where each slot's expected attachment can be worked out by hand. The parsing test feeds in
 * a deliberately damaged document, and the caching test swaps the data root to a temporary folder
 * and back. The remaining tests load real assets, so they fail when the data changes rather than
 * the code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/RepackedSkin.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/SkeletonTestData.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class SkeletonDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set again before each test because the caching test moves the root elsewhere while it
        // runs.
        Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
    }
};

TEST_F(SkeletonDataTest, ALaterSkinWinsWhereTwoSkinsCoverASlot) {
    const auto data = SmallSkeleton();
    // Skins are merged slot by slot. The default skin fills back, the coat fills middle and front,
    // and the scarf then replaces the coat's collar on front while leaving middle alone.
    Skin coatThenScarf("character-combined");
    coatThenScarf.AddSkin(*data->FindSkin("default"));
    coatThenScarf.AddSkin(*data->FindSkin("Top/Coat"));
    coatThenScarf.AddSkin(*data->FindSkin("Necklace/Scarf"));
    // The order is reversed and the default skin is left out, so the collar should win on front
    // and back should have nothing to show.
    Skin scarfThenCoat("character-combined");
    scarfThenCoat.AddSkin(*data->FindSkin("Necklace/Scarf"));
    scarfThenCoat.AddSkin(*data->FindSkin("Top/Coat"));

    Skeleton skeleton(data);
    skeleton.SetSkin(coatThenScarf);
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.AttachmentOf("front"), "Necklace/Scarf");
    EXPECT_EQ(skeleton.AttachmentOf("middle"), "Top/Coat");
    EXPECT_EQ(skeleton.AttachmentOf("back"), "Body/Body");

    skeleton.SetSkin(scarfThenCoat);
    EXPECT_EQ(skeleton.AttachmentOf("front"), "Necklace/Scarf");  // shown only after the setup pose
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.AttachmentOf("front"), "Top/Coat-collar");
    // An empty name means the slot shows nothing: the setup pose clears the body left by the
    // earlier skin instead of keeping it.
    EXPECT_EQ(skeleton.AttachmentOf("back"), "");
    EXPECT_EQ(skeleton.GetSkin()->Name(), "character-combined");
}

TEST_F(SkeletonDataTest, ARepackKeepsTheAttachmentsAndRecordsWhatItMade) {
    const auto data = SmallSkeleton();
    Skin combined("character-combined");
    combined.AddSkin(*data->FindSkin("Top/Coat"));
    const RepackedSkin repacked = combined.GetRepackedSkin("Repacked skin", {"Doll_Material", 1024, 2, "RGBA32", false});
    EXPECT_EQ(repacked.skin.Name(), "Repacked skin");
    // Only the skin's name changes in a repack; slots and attachment names must match the source,
    // or the doll would look different afterwards.
    EXPECT_EQ(repacked.skin.Attachments(), combined.Attachments());
    // The coat covers two slots, middle and front, and each of its two attachments becomes one
    // region.
    EXPECT_EQ(repacked.regionCount, 2);
    EXPECT_EQ(repacked.settings.maxAtlasSize, 1024);
    EXPECT_FALSE(repacked.material.empty());
    EXPECT_FALSE(repacked.texture.empty());
}

TEST_F(SkeletonDataTest, BadEntriesAreSkippedWithWarningsAndAMissingAssetIsNone) {
    // The faults are a slot with no name, a repeated slot, an attachment for the unknown slot
    // "zz", a skin that is a number, an event with no name, an animation with no duration and one
    // with a negative duration. Each must cost only its own entry, while the valid parts around it
    // survive.
    const auto document = nlohmann::json::parse(R"({
        "slots": [{"name": "a"}, {"noname": 1}, {"name": "a"}],
        "skins": {"S": {"a": "S/a", "zz": "S/zz"}, "Bad": 3},
        "animations": {"Ok": {"duration": 1, "events": [{"name": "e", "time": 5}, {"time": 1}]},
                       "NoLength": {}, "Negative": {"duration": -1}}
    })");
    const auto data = SkeletonData::FromJson(document, "Broken");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->Slots().size(), 1u);
    // Attachments are looked up by slot index, and the one surviving slot "a" has index 0.
    EXPECT_EQ(*data->FindSkin("S")->GetAttachment(0), "S/a");
    EXPECT_EQ(data->FindSkin("Bad"), nullptr);
    ASSERT_NE(data->FindAnimation("Ok"), nullptr);
    // The nameless event is dropped, while the named one is kept although its time of 5 lies
    // beyond the duration of 1.
    ASSERT_EQ(data->FindAnimation("Ok")->events.size(), 1u);
    EXPECT_FLOAT_EQ(data->FindAnimation("Ok")->events[0].time, 1.0f);  // kept within the animation
    EXPECT_EQ(data->FindAnimation("NoLength"), nullptr);
    EXPECT_EQ(data->FindAnimation("Negative"), nullptr);
    // A lower bound, so that extra warnings, such as one for the moved event time, do not break
    // the test.
    EXPECT_GE(Log::Count(LogLevel::Warning, "Skeleton data Broken"), 6);

    // A document whose top level is not an object gives no data at all, unlike a bad entry inside
    // one.
    EXPECT_FALSE(SkeletonData::FromJson(nlohmann::json::array(), "x").has_value());
    EXPECT_EQ(SkeletonData::Load("Skeleton/NoSuchSkeleton"), nullptr);
}

// A skeleton file is parsed once per data folder: a later load shares that data (a scene with dolls
// builds without parsing again); another folder's file of the same name is its own.
TEST_F(SkeletonDataTest, EachSkeletonFileIsReadOncePerDataFolder) {
    const auto shipped = SkeletonData::Load("Skeleton/DollSkeleton");
    ASSERT_NE(shipped, nullptr);
    // Pointers compare by address, so equality here means the same data object was returned, not
    // merely an equal one.
    EXPECT_EQ(SkeletonData::Load("Skeleton/DollSkeleton"), shipped);

    vestique_test::TempFolder other;
    std::filesystem::create_directories(other / "Skeleton");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(other / "Skeleton" / "DollSkeleton.json") << R"({"name": "Other", "slots": [{"name": "Body"}]})";
    Resources::SetDataRoot(other.Path());
    const auto elsewhere = SkeletonData::Load("Skeleton/DollSkeleton");
    // The path is the same as before, so only the changed root can tell the two files apart.
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(elsewhere->Name(), "Other");
    // A file that could not be read is not remembered as missing.
    EXPECT_EQ(SkeletonData::Load("Skeleton/Later"), nullptr);
    // The same name was asked for a moment ago and gave null; once the file exists, the next load
    // must find it.
    std::ofstream(other / "Skeleton" / "Later.json") << R"({"slots": []})";
    EXPECT_NE(SkeletonData::Load("Skeleton/Later"), nullptr);

    Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
    // Going to another folder and back must not drop the first entry, so the pointer from the
    // start of the test comes back.
    EXPECT_EQ(SkeletonData::Load("Skeleton/DollSkeleton"), shipped);
}

TEST_F(SkeletonDataTest, TheDollHoldsEveryNamedAnimationAndTheItemSkins) {
    const auto doll = SkeletonData::Load("Skeleton/DollSkeleton");
    ASSERT_NE(doll, nullptr);
    const std::vector<std::string> animations = {
        "Dance/Dance1", "Dance/Dance2", "Dance/Dance3", "Dance/Dance4", "Dance/Dance6", "Dance/Dance7",
        "Dance/Dance9", "Dance/Dance10", "Dance/Dance11", "Dance/Dance12", "Action/Kick", "Action/Punch",
        "Fashion_Catwalk/Walk_Handhip", "Fashion_Catwalk/Walk_Handup", "Fashion_Catwalk/Walk_Normal",
        "Fashion_Catwalk/Walk_Offshoulder2", "Main_Menu_Wait_Anim/Gym_WeightLift",
        "Main_Menu_Wait_Anim/pose_confident", "Main_Menu_Wait_Anim/pose_confuse", "Main_Menu_Wait_Anim/pose_cry",
        "Main_Menu_Wait_Anim/pose_handclap", "Main_Menu_Wait_Anim/pose_handheart", "Main_Menu_Wait_Anim/pose_happy",
        "Main_Menu_Wait_Anim/pose_hi", "Main_Menu_Wait_Anim/pose_selfie", "Main_Menu_Wait_Anim/pose_shy",
        "Main_Menu_Wait_Anim/pose_waving", "Main_Menu_Wait_Anim/pose_worry", "Main_Menu_Wait_Anim/Room_Asleep",
        "Main_Menu_Wait_Anim/Park_Run", "Main_Menu_Wait_Anim/Park_Run2", "Gameplay/Idle", "Gameplay/Lose",
        "Gameplay/Switch_Outfit", "Gameplay/Hit", "Gameplay/Cry", "Eyes/Blink"};
    for (const auto& name : animations) {
        const AnimationData* animation = doll->FindAnimation(name);
        // The assertion ends the test on a null result, which keeps the next line from
        // dereferencing it.
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_GT(animation->duration, 0.0f) << name;
    }
    for (const auto& [name, animation] : doll->Animations()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "Action/Kick" counts, "Gameplay/Hit" does not.
        const bool attack = name.rfind("Attack/", 0) == 0 || name.rfind("Action/", 0) == 0;
        const bool hits = std::any_of(animation.events.begin(), animation.events.end(),
                                      [](const EventData& e) { return e.name == "hit"; });
        // The rule holds both ways: an attack without a "hit" event fails, and so does any other
        // animation that carries one. New animations in the file are covered without touching the
        // list above.
        EXPECT_EQ(attack, hits) << name;
    }
    for (const auto* skin : {"default", "Top/Top01", "Pant/Pant01", "Bag/Bag01", "Hat/Hat01", "Hair/Hair01",
                             "Glass/Glass01", "Shoes/Shoes01", "Socks/Socks01", "Necklace/Necklace01",
                             "Dress/Dress01", "Skirt/Skirt01", "Underware/TopUnder01", "Underware/BotUnder01"}) {
        ASSERT_NE(doll->FindSkin(skin), nullptr) << skin;
        // A skin may exist by name and still cover no slot, so presence alone is not enough.
        EXPECT_FALSE(doll->FindSkin(skin)->Empty()) << skin;
    }
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Skeleton data"), 0);
}

TEST_F(SkeletonDataTest, TheDollHoldsEveryNameTheContentPutsOnIt) {
    const auto listPath = std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data/Content/SkeletonNames.json";
    // The name list is optional data; without it there is nothing to compare, so the test reports
    // a skip instead of a failure.
    if (!std::filesystem::exists(listPath)) GTEST_SKIP() << "no content name list";
    std::ifstream in(listPath);
    const auto names = nlohmann::json::parse(in);
    const auto doll = SkeletonData::Load("Skeleton/DollSkeleton");
    ASSERT_NE(doll, nullptr);
    // A list that lacks this key falls back to an empty array, so the loop checks nothing instead
    // of throwing.
    for (const auto& skin : names.value("skins", nlohmann::json::array())) {
        EXPECT_NE(doll->FindSkin(skin.get<std::string>()), nullptr) << skin;
    }
    for (const auto& animation : names.value("animations", nlohmann::json::array())) {
        EXPECT_NE(doll->FindAnimation(animation.get<std::string>()), nullptr) << animation;
    }
}

TEST_F(SkeletonDataTest, TheCityBannerHasASkinPerCity) {
    const auto banner = SkeletonData::Load("Skeleton/CityBanner");
    ASSERT_NE(banner, nullptr);
    // These strings are lookup keys and must match the skin names in the asset letter for letter.
    for (const auto* city : {"USA", "Paris", "Netherlands", "Milan", "Mexico", "Japan", "Italia", "Chine"}) {
        EXPECT_NE(banner->FindSkin(city), nullptr) << city;
    }
    EXPECT_NE(banner->FindAnimation("Idle"), nullptr);
}

}  // namespace
}  // namespace engine
