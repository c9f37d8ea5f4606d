/*
 * Checks the battle scene as it is built and as it stands after its first frame. The first test
 * loads the scene without a further frame, so it sees the active flags and sorting orders just as
 * the builder left them. The second goes through the rig's Load, whose frame lets components
 * start, and then follows the references from the controller and its UI hub. Objects are looked up
 * by exact name, so a rename in the builder has to be repeated here.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/popups/PanelLiveStream.h"
#include "battle/popups/PopupPicker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/battle/scenes/GameplaySceneRig.h"

namespace {

class GameplaySceneShapeTest : public ::testing::Test {
protected:
    // The test framework makes a new fixture for each test, so each one gets its own engine and
    // persistent objects.
    GameplaySceneRig rig;
};

TEST_F(GameplaySceneShapeTest, CanvasesScreensAndPopupsStandAsBuilt) {
    // Calls the scene manager directly because rig.Load would also step a frame, and a component's
    // start could then change the flags checked below.
    rig.engine.Scenes().LoadScene("Gameplay");
    struct Expected {
        const char* name;
        int sortingOrder;
    };
    // The gaps fix the drawing order: stage at 10, interface above it at 20, chain on top at 30.
    for (const Expected& canvas : {Expected{"StageCanvas", 10}, Expected{"Canvas", 20}, Expected{"ChainCanvas", 30}}) {
        engine::GameObject* object = rig.engine.Find(canvas.name);
        ASSERT_NE(object, nullptr) << canvas.name;
        ASSERT_NE(object->GetComponent<engine::Canvas>(), nullptr) << canvas.name;
        EXPECT_EQ(object->GetComponent<engine::Canvas>()->sortingOrder, canvas.sortingOrder) << canvas.name;
    }
    EXPECT_NE(rig.engine.FindFirst<engine::EventSystem>(), nullptr);
    // The popups wait hidden (the live panel is built active: see the level record below).
    for (const char* popup : {"PopupPicker", "ScorePopup", "PopupSpecialItem", "PopupIdolCalling", "PopupShowBannerCity",
                              "PopupPoseSelector", "PopupAttackSelector", "PopupMakePerfect", "PopupEndGame",
                              "PopupHeartProcess", "PopupUnlockNewCity", "PupupUnlockRank", "PopupRewardRanking",
                              "PopupUnlockNewTheme", "PopupRankProcess"}) {
        // Named also searches inactive objects, which these have to be. ActiveSelf reads the
        // popup's own flag, so a hidden parent can't make the check pass.
        engine::GameObject* object = rig.Named(popup);
        ASSERT_NE(object, nullptr) << popup;
        EXPECT_FALSE(object->ActiveSelf()) << popup << " is built hidden";
    }
    // Only presence counts here; whether these objects are active is left open.
    for (const char* object : {"DollPlayer", "Opponent", "PlayerCamera", "CameraOverview", "CenterPoint", "TopTopic",
                               "BottomTopic", "HairTopic", "ShoeTopic", "TargetTopic", "GamePlayUI", "GamePlayManager"}) {
        EXPECT_NE(rig.Named(object), nullptr) << object;
    }
}

TEST_F(GameplaySceneShapeTest, TheHubHoldsEveryScreenAndTheControllerItsStage) {
    rig.Load();
    GamePlayUI& ui = rig.Ui();
    // Each field must convert to IBattleScreen to compile, so the list also checks the types. The
    // index in a failure message follows this order from 0: screen 4 is popupSpecialItem.
    const IBattleScreen* screens[] = {ui.popupPicker,        ui.panelLiveStream,    ui.scorePopup,
                                      ui.popupMakePerfect,   ui.popupSpecialItem,   ui.popupPoseSelector,
                                      ui.popupAttackSelector, ui.popupEndGame,      ui.popupHeartProcess,
                                      ui.popupUnlockNewCity, ui.popupUnlockRank,    ui.popupShowBannerCity,
                                      ui.popupIdolCalling,   ui.popupRewardRanking, ui.popupUnlockNewTheme,
                                      ui.popupRankProcess};
    for (std::size_t i = 0; i < std::size(screens); ++i) EXPECT_NE(screens[i], nullptr) << "screen " << i;
    EXPECT_TRUE(ui.canvas && ui.canvasBackground && ui.settingsButton);
    EXPECT_FALSE(ui.canvasBackground->ActiveSelf());
    EXPECT_FALSE(ui.settingsButton->GetGameObject().ActiveSelf());
    GamePlayManager& battle = rig.Battle();
    EXPECT_TRUE(battle.gameLevelManager && battle.dollPlayer && battle.opponent && battle.playerTargetPoint &&
                battle.opponentTargetPoint && battle.centerPoint && battle.likeEmoji && battle.cameraController &&
                battle.tutorialPk);
    EXPECT_NE(battle.PlayerPkController, nullptr);
    EXPECT_NE(battle.PkOpponentController, nullptr);
    // Comparing addresses proves that the fake given to the builder is the one the controller
    // holds, so calls to it can be read from the rig.
    EXPECT_EQ(battle.services.findOpponent, &rig.findOpponent);
    EXPECT_EQ(rig.Find<PopupPicker>().pickers.size(), 3u);
    // Exactly one: starting the level twice would give 2, never starting it 0.
    EXPECT_EQ(rig.Events("level_start").size(), 1u) << "the live panel's start opened the level record";
}

}  // namespace
