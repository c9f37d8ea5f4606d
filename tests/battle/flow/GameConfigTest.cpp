/*
 * Checks how GameConfig::Instance loads its JSON asset: the shipped file, a missing one, a
 * malformed one and one with fields left out. The instance is loaded on first use and then kept,
 * so a test has to point Resources at its data folder before the first call. UseAssetText prepares
 * such a folder, and ExpectBuiltIn compares the result with GameConfig::BuiltIn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/flow/GameConfig.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

using engine::Log;
using engine::LogLevel;

namespace {

const std::filesystem::path kSource = VESTIQUE_SOURCE_DIR;

class GameConfigTest : public ::testing::Test {
protected:

    // A data folder holding the given text as the configuration asset.
    void UseAssetText(const std::string& text) {
        std::filesystem::create_directories(scratch / "Battle");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(scratch / "Battle/GameConfig.json") << text;
        engine::Resources::SetDataRoot(scratch);
    }

    // Compares four sample fields, not the whole configuration.
    static void ExpectBuiltIn(const GameConfig& config) {
        const GameConfig builtIn = GameConfig::BuiltIn();
        EXPECT_EQ(config.topCoefficient, builtIn.topCoefficient);
        EXPECT_EQ(config.formalAppropriateness, builtIn.formalAppropriateness);
        EXPECT_EQ(config.specialScore, builtIn.specialScore);
        EXPECT_FLOAT_EQ(config.moveSpeed, builtIn.moveSpeed);
    }

    // Each test gets its own folder: the cases run as parallel processes.
    vestique_test::TempFolder scratchFolder;
    // Must stay below scratchFolder: members are initialised in declaration order and this one
    // reads the folder's path.
    const std::filesystem::path scratch = scratchFolder.Path();
};

TEST_F(GameConfigTest, TheShippedAssetIsLoadedOnFirstUse) {
    engine::Resources::SetDataRoot(kSource / "data");
    const GameConfig& config = GameConfig::Instance();
    // The same address twice shows that the second call does not load again.
    EXPECT_EQ(&config, &GameConfig::Instance());
    EXPECT_EQ(config.topCoefficient + config.botCoefficient + config.hairCoefficient + config.shoesCoefficient, 8);
    EXPECT_EQ(config.formalAppropriateness, 5);
    EXPECT_EQ(config.casualAppropriateness, 3);
    EXPECT_EQ(config.InappropriateAppropriateness, 1);
    EXPECT_TRUE(config.enableIdolCalling);
    EXPECT_EQ(config.levelShowIdolCalling, 3);
    EXPECT_TRUE(config.defaultThemes.empty());
    EXPECT_EQ(Log::Count(LogLevel::Error, ""), 0);
}

TEST_F(GameConfigTest, AMissingAssetFallsBackToTheBuiltInValues) {
    std::filesystem::create_directories(scratch);
    engine::Resources::SetDataRoot(scratch);
    ExpectBuiltIn(GameConfig::Instance());
    EXPECT_EQ(Log::Count(LogLevel::Error, "No battle configuration at Battle/GameConfig"), 1);
}

TEST_F(GameConfigTest, AMalformedAssetFallsBackToTheBuiltInValues) {
    UseAssetText(R"({"topCoefficient": "two", "defaultThemes": ["Street"]})");
    ExpectBuiltIn(GameConfig::Instance());
    EXPECT_EQ(Log::Count(LogLevel::Error, "Bad content asset Battle/GameConfig"), 1);

    // Without the reset, the instance from the first half would be returned and the new text never
    // read.
    GameConfig::ResetInstance();
    // Well-formed JSON this time, but with a theme name that is refused; the built-in values
    // replace the whole asset, not just that field.
    UseAssetText(R"({"defaultThemes": ["Moon"]})");
    ExpectBuiltIn(GameConfig::Instance());
}

TEST_F(GameConfigTest, FieldsLeftOutOfTheAssetReadZero) {
    UseAssetText(R"({"topCoefficient": 4, "defaultThemes": ["Street", "Party"]})");
    const GameConfig& config = GameConfig::Instance();
    EXPECT_EQ(config.topCoefficient, 4);
    // A partial asset is not merged with the built-in values.
    EXPECT_EQ(config.botCoefficient, 0);
    EXPECT_EQ(config.defaultThemes, (std::vector<ThemeItemType>{ThemeItemType::Street, ThemeItemType::Party}));
}

}  // namespace
