/*
 * Shows avatar boards over a small catalogue and checks which outfit ends up on the doll and what
 * is written to ConfigGame. A test starts the catalogue, may save an outfit, and then calls
 * ShowBoard, which builds a fresh doll and activates a board on it. The player board copies the
 * saved outfit, the opponent board mixes in random items and stores them, and the idol board picks
 * items that differ from the stored ones without storing its own. The opponent fields are static,
 * so tests fill them with known values before a show.
 */
#include "battle/popups/AvatarBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/popups/AvatarBoardIdol.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "foundation/save/PlayerPrefsData.h"
#include "tests/battle/doll/DollTestSkeleton.h"
#include "tests/battle/popups/PopupRun.h"

namespace {

using E = EquipmentType;
using SelfCare::MixAndMatchDollSelfCare;

DollSkin Item(E slot, const std::string& armor) {
    DollSkin skin;
    skin.equipmentType = slot;
    skin.armor = armor;
    return skin;
}

class AvatarBoardTest : public ::testing::Test {
protected:
    AvatarBoardTest() { ResetPopupRun(9); }

    // Two items a slot for hair, hat, top, dress and glasses, or one hair alone.
    void StartCatalogue(bool oneHair = false) {
        ContentSet content;
        for (const std::string folder : {"Hair", "Hat", "Top", "Dress", "Glass"}) {
            // The parse result is dereferenced unchecked, so each folder name must also be the
            // name of an EquipmentType value.
            const E slot = *EnumParse<E>(folder);
            for (const std::string item : {"01", "02"}) {
                // Leaves Hair/Hair01 as the sole hair, for the case where the idol has nothing
                // else to choose.
                if (oneHair && folder == "Hair" && item == "02") continue;
                content.dollSkins.dollSkins.push_back(Item(slot, folder + "/" + folder + item));
            }
        }
        StartPopupCatalogue(engine, std::move(content));
    }

    template <typename Board>
    MixAndMatchDollSelfCare& ShowBoard(bool isPlayer) {
        auto& graphic = DollTestSkeleton::MakeRenderer<engine::SkeletonGraphic>(engine, "ui doll");
        auto& doll = graphic.GetGameObject().AddComponent<MixAndMatchDollSelfCare>();
        doll.skeletonGraphic = &graphic;
        // The doll gets a frame of its own before the board exists, so the board dresses a doll
        // that has already been through a step.
        engine.StepFrames(1);
        engine::GameObject& object = engine.CreateObject("Board");
        // The board stays inactive until its doll and side are set. Activating it first would let
        // it run with neither in place.
        object.SetActive(false);
        Board& board = object.AddComponent<Board>();
        board.mixAndMatch = doll;
        board.isPlayer = isPlayer;
        object.SetActive(true);
        return doll;
    }

    static void SaveOutfit() {
        PlayerPrefsData::SetCurrentEquips(
            {{E::Hair, "Hair/Hair02"}, {E::Pant, "Pant/Pant01"}, {E::Top, "Top/Top02"}});
    }

    engine::Engine engine;
};

TEST_F(AvatarBoardTest, PlayerBoardWearsTheSavedOutfitAndDrawsNothing) {
    StartCatalogue();
    SaveOutfit();
    // A marker value: if the player board wrote its hair to the opponent's fields, this text would
    // be replaced.
    ConfigGame::opponentHair = "earlier";
    MixAndMatchDollSelfCare& doll = ShowBoard<AvatarBoard>(true);
    EXPECT_EQ(doll.hairSkins, "Hair/Hair02");
    EXPECT_EQ(doll.clothesSkin, "Top/Top02");
    EXPECT_EQ(doll.pantsSkin, "Pant/Pant01");
    EXPECT_EQ(ConfigGame::opponentHair, "earlier");
}

TEST_F(AvatarBoardTest, OpponentBoardVariesTheLookAndRemembersIt) {
    StartCatalogue();
    SaveOutfit();
    int keptClothes = 0, hats = 0, glasses = 0;
    // The bands suit 300 shows: the top is kept in about 100, a hat is worn in about 150 and
    // glasses are stored in about 100. Fewer shows would need other tolerances.
    constexpr int Shows = 300;
    for (int i = 0; i < Shows; ++i) {
        // The markers are put back before each show, because a field still reading "earlier"
        // afterwards is how the loop knows the board stored nothing there.
        ConfigGame::opponentTop = "earlier";
        ConfigGame::opponentGlass = "earlier";
        MixAndMatchDollSelfCare& doll = ShowBoard<AvatarBoard>(false);
        EXPECT_EQ(doll.hairSkins, ConfigGame::opponentHair);
        EXPECT_TRUE(ConfigGame::opponentHair == "Hair/Hair01" || ConfigGame::opponentHair == "Hair/Hair02");
        if (ConfigGame::opponentTop == "earlier") {
            ++keptClothes;
            EXPECT_EQ(doll.clothesSkin, "Top/Top02") << "the saved top stays";
            EXPECT_EQ(doll.dressSkin, "");
        } else if (ConfigGame::opponentTop.starts_with("Dress/")) {
            EXPECT_EQ(doll.dressSkin, ConfigGame::opponentTop);
        } else {
            EXPECT_EQ(doll.clothesSkin, ConfigGame::opponentTop);
        }
        if (doll.hatSkin.starts_with("Hat/")) ++hats;
        if (ConfigGame::opponentGlass != "earlier") {
            ++glasses;
            EXPECT_EQ(doll.glassSkins, ConfigGame::opponentGlass);
        }
    }
    EXPECT_NEAR(keptClothes, Shows / 3, 30);
    EXPECT_NEAR(hats, Shows / 2, 35);
    EXPECT_NEAR(glasses, Shows / 3, 30);
}

TEST_F(AvatarBoardTest, IdolBoardNeverCopiesTheOpponentAndStoresNothing) {
    StartCatalogue();
    for (int i = 0; i < 100; ++i) {
        // With Hair01 taken by the opponent, Hair02 is the one hair left, so the result is exact.
        // Top and glasses are only required to differ from the opponent's.
        ConfigGame::opponentHair = "Hair/Hair01";
        ConfigGame::opponentTop = "Top/Top01";
        ConfigGame::opponentGlass = "Glass/Glass01";
        MixAndMatchDollSelfCare& doll = ShowBoard<AvatarBoardIdol>(false);
        EXPECT_EQ(doll.hairSkins, "Hair/Hair02");
        EXPECT_NE(doll.clothesSkin, "Top/Top01");
        EXPECT_NE(doll.glassSkins, "Glass/Glass01");
        EXPECT_EQ(ConfigGame::opponentHair, "Hair/Hair01");
        EXPECT_EQ(ConfigGame::opponentTop, "Top/Top01");
        EXPECT_EQ(ConfigGame::opponentGlass, "Glass/Glass01");
    }
}

TEST_F(AvatarBoardTest, IdolWithOnlyTheOpponentsHairKeepsTheSavedOne) {
    // The catalogue holds just Hair01, which the opponent wears. The saved Hair02 stays on
    // although the catalogue does not list it, and a log entry reports the lack of choice.
    StartCatalogue(true);
    SaveOutfit();
    ConfigGame::opponentHair = "Hair/Hair01";
    MixAndMatchDollSelfCare& doll = ShowBoard<AvatarBoardIdol>(false);
    EXPECT_EQ(doll.hairSkins, "Hair/Hair02");
    bool warned = false;
    for (const auto& entry : engine::Log::Captured()) warned |= entry.text.find("other than the opponent") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
