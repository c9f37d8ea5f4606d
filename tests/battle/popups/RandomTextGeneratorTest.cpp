/*
 * Drives the theme roulette on a bare engine with a seeded random source, a label the fixture
 * supplies and time stepped by hand. One test follows a roll from its start to its rest and checks
 * that the theme stored afterwards is the one left on the label. The other shows that a text
 * naming no theme leaves the stored one as it was.
 */
#include "battle/popups/RandomTextGenerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "foundation/core/EnumInfo.h"
#include "tests/battle/popups/PopupRun.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class RandomTextGeneratorTest : public ::testing::Test {
protected:
    RandomTextGeneratorTest() {
        ResetPopupRun(4);
        roulette = &engine.CreateObject("Roulette").AddComponent<RandomTextGenerator>();
        roulette->textMeshPro = engine.CreateObject("Label").AddComponent<engine::Label>();
        engine.Step(Frame);
    }

    engine::Engine engine;
    RandomTextGenerator* roulette = nullptr;
};

TEST_F(RandomTextGeneratorTest, RollsThemeNamesForTheDurationAndSetsTheShownTheme) {
    ASSERT_EQ(roulette->possibleStrings.size(), 13u);
    EXPECT_EQ(roulette->possibleStrings.front(), "None");
    EXPECT_EQ(roulette->possibleStrings.back(), "Sexy");
    roulette->StartText(0.5f);
    // 0.45 s is still inside the 0.5 s roll; the next 0.1 s makes 0.55 s, just past its end.
    engine.StepSeconds(0.45f, Frame);
    EXPECT_TRUE(roulette->IsStarted());
    engine.StepSeconds(0.1f, Frame);
    EXPECT_FALSE(roulette->IsStarted());
    const std::string shown = roulette->textMeshPro->Text();
    engine.StepSeconds(0.2f, Frame);
    EXPECT_EQ(roulette->textMeshPro->Text(), shown) << "the label rests once the time is up";
    roulette->SetThemeType();
    EXPECT_EQ(EnumName(ConfigGame::themeItemType), shown);
}

TEST_F(RandomTextGeneratorTest, UnknownTextLeavesTheTheme) {
    ConfigGame::themeItemType = ThemeItemType::Farm;
    roulette->textMeshPro->SetText("Disco");
    roulette->SetThemeType();
    EXPECT_EQ(ConfigGame::themeItemType, ThemeItemType::Farm);
}

}  // namespace
