/*
 * Checks that the battle scene's screens can be read, by comparing the world rectangles and texts
 * of the loaded objects. The rectangle helpers decide whether one object lies within another or
 * covers part of it. The tests apply them to captions, video marks, the judges' marks and the
 * makeover suggestion, and look at the ladder's rungs after spawning them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/popups/ScorePopup.h"
#include "battle/progression/Milestone.h"
#include "battle/progression/PopupRankProcess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EnumInfo.h"
#include "tests/battle/scenes/GameplaySceneRig.h"

namespace {

engine::Rect WorldRect(const engine::GameObject& object) {
    // The cast is to a reference, so an object without a RectTransform throws std::bad_cast
    // instead of giving an empty rectangle.
    return dynamic_cast<const engine::RectTransform&>(object.GetTransform()).WorldRect();
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Half a unit of tolerance, so rounding in the layout does not count as running over the edge.
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
           inner.YMax() <= outer.YMax() + slack;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict: rectangles that only share an edge do not overlap, so neighbours
    // may touch.
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

class BattleScreensReadTest : public ::testing::Test {
protected:
    void SetUp() override { rig.Load(); }
    engine::GameObject& Named(const std::string& name) {
        engine::GameObject* object = rig.Named(name);
        // A renamed or removed object fails the test with its name in the message, instead of a
        // null dereference further on.
        if (!object) throw std::runtime_error(name + " is not in the scene");
        return *object;
    }
    GameplaySceneRig rig;
};

TEST_F(BattleScreensReadTest, EveryButtonCaptionStaysInsideItsButton) {
    int captions = 0;
    for (engine::Button* button : rig.engine.FindAll<engine::Button>(true)) {
        const engine::Rect face = WorldRect(button->GetGameObject());
        for (engine::Transform* child : button->GetTransform().Children()) {
            if (!child->GetGameObject().GetComponent<engine::Label>()) continue;
            ++captions;
            EXPECT_TRUE(Inside(WorldRect(child->GetGameObject()), face))
                << button->GetGameObject().Name() << "'s caption runs past it";
        }
    }
    // Without this floor the loop would pass even if it found no captions at all.
    EXPECT_GT(captions, 20);
}

TEST_F(BattleScreensReadTest, ButtonsThatPlayAVideoCarryTheVideoMark) {
    struct Case {
        const char* button;
        bool video;
    };
    for (const Case& c : {Case{"GetRewardBtn", true}, Case{"NewBattleBtn", true}, Case{"X2Button", true},
                          Case{"ChangeBtn", true}, Case{"ApplyButton", true}, Case{"NoThankBtn", false},
                          Case{"ReplayBtn", false}, Case{"ContinueButton", false}}) {
        engine::GameObject& button = Named(c.button);
        EXPECT_EQ(button.GetTransform().Find("VideoMark") != nullptr, c.video) << c.button;
        // The caption keeps clear of the mark.
        if (engine::Transform* mark = button.GetTransform().Find("VideoMark")) {
            // The caption is found by the button's name plus "Text", such as GetRewardBtnText, so
            // renaming a button in the scene means renaming its caption too.
            const std::string caption = std::string(c.button) + "Text";
            EXPECT_FALSE(Overlap(WorldRect(mark->GetGameObject()),
                                 WorldRect(button.GetTransform().Find(caption)->GetGameObject())))
                << c.button;
        }
    }
    // The rank screen's EXP video too (its own button named like the idol call's).
    engine::GameObject& rank = Named("PupupUnlockRank");
    ASSERT_NE(rank.GetTransform().Find("Card"), nullptr);
    EXPECT_NE(rank.GetTransform().Find("Card")->Find("AdsButton")->Find("VideoMark"), nullptr);
}

TEST_F(BattleScreensReadTest, ScorePopupSaysWhoseMarksAndEachJudge) {
    auto& popup = rig.Find<ScorePopup>();
    popup.ShowWhose(false);
    EXPECT_EQ(popup.whose->Text(), "Opponent's marks");
    popup.ShowWhose(true);
    EXPECT_EQ(popup.whose->Text(), "Your marks");
    for (int judge = 1; judge <= 3; ++judge) {
        engine::Transform* card = popup.GetTransform().Find("Judge" + std::to_string(judge));
        ASSERT_NE(card, nullptr);
        // The label sits in a child called Judge inside the numbered card: Judge2 holds a Judge
        // whose text is "Judge 2".
        EXPECT_EQ(card->Find("Judge")->GetGameObject().GetComponent<engine::Label>()->Text(),
                  "Judge " + std::to_string(judge));
    }
    // The marks stand clear of the battle's settings button.
    EXPECT_FALSE(Overlap(WorldRect(popup.whose->GetGameObject()), WorldRect(Named("SettingsButton"))));
}

TEST_F(BattleScreensReadTest, MakeoverSuggestionLeavesTheBoardWhole) {
    const engine::Rect suggestion = WorldRect(Named("SuggestPopup"));
    for (const char* row : {"DollsRanking1", "DollsRanking2", "DollsRanking3", "DollsRanking4"}) {
        EXPECT_FALSE(Overlap(suggestion, WorldRect(Named(row)))) << row;
    }
}

TEST_F(BattleScreensReadTest, LadderRungsSayTheirRankAndStayInsideTheView) {
    auto& ladder = rig.Find<PopupRankProcess>();
    // The ladder is filled directly, without showing the popup; the data has to be loaded first
    // because the rungs are built from it.
    ladder.LoadData();
    ladder.SpawnRank();
    engine::GameObject& view = Named("ScrollView");
    EXPECT_NE(view.GetComponent<engine::RectClip>(), nullptr) << "rungs scrolled away would cover the title";
    const auto rungs = ladder.content->Children();
    ASSERT_FALSE(rungs.empty());
    for (engine::Transform* rung : rungs) {
        engine::Transform* name = rung->Find("RankName");
        ASSERT_NE(name, nullptr) << rung->GetGameObject().Name();
        // A rung's object carries its rank's name, so the visible text is compared with it and no
        // separate list of names is needed.
        EXPECT_EQ(name->GetGameObject().GetComponent<engine::Label>()->Text(), rung->GetGameObject().Name());
    }
}

}  // namespace
