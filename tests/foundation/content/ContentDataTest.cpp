/*
 * Checks the content files the program loads, plus two small sets made for testing. The shipped
 * set is loaded once for its suite, and the tests then read that shared copy: counts, agreement
 * between records, and the names used to look up skeletons, sounds and music. The last two tests
 * point the data root elsewhere, one at a tiny valid set and one at a deliberately broken set
 * written to a temporary folder. Resources and Log are process-wide, so the data root is set
 * before a load and captured lines are cleared before errors are counted.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/ContentValidator.h"
#include "foundation/content/SkeletonNameList.h"
#include "foundation/core/Helpers.h"

using engine::Log;
using engine::LogLevel;
using engine::Resources;

namespace {

const std::filesystem::path kSource = VESTIQUE_SOURCE_DIR;

class ShippedContentTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The data root has to be set before LoadSet,
    // and the log cleared before it, so that the count taken afterwards covers this load alone.
    static void SetUpTestSuite() {
        Resources::SetDataRoot(kSource / "data");
        Log::ClearCaptured();
        content_ = ContentLoader::LoadSet("Content/AssetsManager");
        // Saved at once because the captured log is shared and other tests clear it; by the time a
        // test reads it, the lines may be gone.
        loadErrors_ = Log::Count(LogLevel::Error, "");
    }
    // The central reset puts the data root back after every test; the suite's content stays loaded.
    void SetUp() override { Resources::SetDataRoot(kSource / "data"); }
    static inline ContentSet content_;
    static inline int loadErrors_ = 0;
};

// Gives the group names of the sound library as a set. A library that cannot be loaded yields an
// empty set, so each name looked up later fails with its own message instead of the test crashing.
std::set<std::string> SoundNames() {
    const auto library = Resources::Load("Audio/SoundLibrary");
    std::set<std::string> names;
    if (!library) return names;
    for (const auto& group : (*library)["soundGroups"]) {
        EXPECT_FALSE(group["clip"].empty()) << group["name"];
        names.insert(group["name"].get<std::string>());
    }
    return names;
}

}  // namespace

TEST_F(ShippedContentTest, LoadsCleanlyAndMeetsWhatTheGameExpects) {
    EXPECT_EQ(loadErrors_, 0);
    // Validate returns a list of problems, so empty means the set passed.
    EXPECT_TRUE(ContentValidator::Validate(content_).empty());
}

// Pairs each theme in the data with slots 1 to 11 and wants at least one skin for the pair. EXPECT
// rather than ASSERT lets one run report every gap.
TEST_F(ShippedContentTest, EverySlotHasItemsOfEveryTheme) {
    for (const auto& theme : content_.themesData.themes) {
        for (int value = 1; value <= 11; ++value) {
            const auto slot = static_cast<EquipmentType>(value);
            const auto count = std::ranges::count_if(content_.dollSkins.dollSkins, [&](const DollSkin& s) {
                return s.equipmentType == slot && s.themeItemType == theme.theme;
            });
            EXPECT_GT(count, 0) << EnumName(slot) << " " << EnumName(theme.theme);
        }
    }
    // Slot and topic are stored in the record although they can be worked out from the armor name
    // and the slot. An edit to one without the others shows up here.
    for (const auto& skin : content_.dollSkins.dollSkins) {
        EXPECT_EQ(Helpers::GetEquipmentType(skin.armor), skin.equipmentType) << skin.armor;
        EXPECT_EQ(Helpers::ConvertEquipmentTypeToTopicType(skin.equipmentType), skin.topic) << skin.armor;
    }
}

TEST_F(ShippedContentTest, CoversEveryCityRankSeriesAndTheme) {
    EXPECT_EQ(content_.citiesData.cities.front().cityType, CityType::USA);
    // One enum member has no city record, hence the minus one; the suit lists below follow the
    // same pattern, while Series needs a record count equal to its full member count.
    EXPECT_EQ(content_.citiesData.cities.size(), EnumInfo<CityType>::members.size() - 1);
    EXPECT_EQ(content_.ranksData.ranksData.back().rankType, RankType::LastRank);
    EXPECT_EQ(content_.seriesData.size(), EnumInfo<Series>::members.size());
    EXPECT_EQ(content_.suits.size(), EnumInfo<ThemeItemType>::members.size() - 1);
    for (const auto& list : content_.suits) EXPECT_FALSE(list.listSuitData.empty()) << EnumName(list.theme);
    EXPECT_EQ(content_.textEffects.size(), 3u);
    // An exact count, like the text effects above: adding or removing a bot name means changing
    // this number too.
    EXPECT_EQ(content_.botsName.size(), 37u);
}

// Compares the stored list with the one computed from the loaded content. Both sides are vectors,
// so order counts as well as membership.
TEST_F(ShippedContentTest, SkeletonNameListMatchesTheContent) {
    const auto listed = Resources::Load("Content/SkeletonNames");
    ASSERT_TRUE(listed.has_value());
    // Regenerate with tools/content/generate_content.py when this fails.
    EXPECT_EQ((*listed)["skins"].get<std::vector<std::string>>(), SkeletonNameList::Skins(content_));
    EXPECT_EQ((*listed)["animations"].get<std::vector<std::string>>(), SkeletonNameList::Animations(content_));
    const auto skins = SkeletonNameList::Skins(content_);
    for (const char* name : {"Top/Top01", "Pant/Pant01", "Bag/Bag01", "Hat/Hat01", "Hair/Hair01", "Glass/Glass01",
                             "Shoes/Shoes01", "Socks/Socks01", "Necklace/Necklace01", "Dress/Dress01",
                             "Skirt/Skirt01", "Underware/BotUnder01", "Underware/TopUnder01"}) {
        // binary_search needs sorted input, so this also relies on Skins returning its names in
        // ascending string order.
        EXPECT_TRUE(std::ranges::binary_search(skins, std::string(name))) << name;
    }
}

TEST_F(ShippedContentTest, SoundLibraryHoldsEveryNameTheGamePlays) {
    const auto sounds = SoundNames();
    for (const char* name : {"Click_sfx", "ClothsUp_sfx", "Equip", "Point_sfx", "Punch_sfx", "Crying_sfx", "Win_sfx",
                             "Heart_sfx", "LevelUp_sfx", "Newbanner_sfx", "Themeup_sfx", "notificationSfx",
                             "Takecoin_sfx", "Sellcoin_sfx", "Takestar_sfx", "Usestar_sfx", "Takephoto_sfx",
                             "Bodyup_sfx", "Faceup_sfx"}) {
        EXPECT_TRUE(sounds.contains(name)) << name;
    }
    // Poses and attacks name their sounds in the content, so a new record with an unknown sound
    // fails without touching the list above.
    for (const auto& pose : content_.posesData.poses) EXPECT_TRUE(sounds.contains(pose.sfxName)) << pose.sfxName;
    for (const auto& attack : content_.attacksData.attacks) {
        EXPECT_TRUE(sounds.contains(attack.sfxName)) << attack.sfxName;
    }
    const auto music = Resources::Load("Audio/MusicLibrary");
    // Stops the test here, since dereferencing an empty optional below would be undefined.
    ASSERT_TRUE(music.has_value());
    std::set<std::string> tracks;
    for (const auto& group : (*music)["musicGroups"]) tracks.insert(group["name"].get<std::string>());
    // Compares whole sets, so an extra track fails as much as a missing one. The sound checks
    // above accept extra names.
    EXPECT_EQ(tracks, (std::set<std::string>{"Bg_home", "Pk_mode1", "Pk_mode2", "Pk_mode3", "Pk_mode4"}));
}

TEST(ContentFixtureTest, TinySetIsValid) {
    Resources::SetDataRoot(kSource / "tests/fixtures/content");
    const ContentSet content = ContentLoader::LoadSet("Content/AssetsManager");
    EXPECT_TRUE(ContentValidator::Validate(content).empty());
    EXPECT_EQ(std::ranges::count(content.dollSkins.dollSkins, EquipmentType::Hair, &DollSkin::equipmentType), 4);
    EXPECT_EQ(content.defaultThemes,
              (std::vector<ThemeItemType>{ThemeItemType::Street, ThemeItemType::Party, ThemeItemType::Coffee}));
}

// Breaks four things at once: an unknown enum name in a record, a truncated file, a missing file
// and an unknown theme. Each must cost its own asset and log one error without stopping the load.
TEST(ContentFixtureTest, BadAssetsAreLoggedAndLeftEmpty) {
    const vestique_test::TempFolder folder;
    const auto root = folder.Path();
    std::filesystem::create_directories(root / "Content");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadSet reads it.
    std::ofstream(root / "Content/AssetsManager.json")
        << R"({"dollSkins": "Content/DollSkins", "ranksData": "Content/RanksData", "suits": ["Content/Missing"],
              "defaultThemes": ["Street", "Nightclub"]})";
    std::ofstream(root / "Content/DollSkins.json") << R"({"dollSkins": [{"id": 1, "equipmentType": "Wig"}]})";
    std::ofstream(root / "Content/RanksData.json") << R"({"ranksData": [)";
    Resources::SetDataRoot(root);
    Log::ClearCaptured();

    const ContentSet content = ContentLoader::LoadSet("Content/AssetsManager");
    EXPECT_TRUE(content.dollSkins.dollSkins.empty());
    EXPECT_TRUE(content.ranksData.ranksData.empty());
    EXPECT_TRUE(content.suits.empty());
    // One bad name empties the whole list: the valid Street entry is dropped together with
    // Nightclub.
    EXPECT_TRUE(content.defaultThemes.empty());
    EXPECT_EQ(Log::Count(LogLevel::Error, "Wig"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Nightclub"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Malformed resource Content/RanksData"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Resource not found: Content/Missing"), 1);

    const auto problems = ContentValidator::Validate(content);
    EXPECT_FALSE(problems.empty());
    // The manifest above names no city asset, so Validate has no USA record to find. It logs the
    // problem as well as returning it.
    EXPECT_EQ(Log::Count(LogLevel::Error, "No city data for USA"), 1);
}
