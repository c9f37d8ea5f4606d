/*
 * Checks the scene changer's history: which loads are noted, what going back returns and loads,
 * and how requests through the ISceneChanger seam end up in the same list. Four scenes are
 * registered with builders that only count how often they run, so a reload of the same scene can
 * be told from no load at all.
 */
#include "foundation/app/SceneChanger.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

using History = std::vector<std::string>;

class SceneChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Boot", "Main", "Gameplay", "SelfCare"}) {
            engine.Scenes().AddToBuild(name, [this, name] { ++builds[name]; });
        }
        // "Boot" is loaded through the engine before the changer exists, so the history starts
        // empty.
        engine.Scenes().LoadScene("Boot");
        changer = &engine.CreateObject("SceneChanger").AddComponent<SceneChanger>();
    }
    std::string Active() { return engine.Scenes().GetActiveScene().name; }

    engine::Engine engine;
    SceneChanger* changer = nullptr;
    std::map<std::string, int> builds;
};

TEST_F(SceneChangerTest, LoadSceneNotesTheNameAndReplacesTheSceneAtOnceKeepingItself) {
    changer->LoadScene("Gameplay");
    EXPECT_EQ(Active(), "Gameplay");
    changer->LoadScene("Main");
    EXPECT_EQ(Active(), "Main");
    EXPECT_EQ(changer->sceneHistory, (History{"Gameplay", "Main"}));
    EXPECT_EQ(&SceneChanger::Instance(), changer);
}

// The screens load scenes through the seam: the persistent changer records those loads too.
TEST_F(SceneChangerTest, TheScreensSeamReachesTheChanger) {
    EXPECT_EQ(ISceneChanger::Find(), changer);
    ISceneChanger::Load("SelfCare");
    EXPECT_EQ(Active(), "SelfCare");
    EXPECT_EQ(changer->sceneHistory, History{"SelfCare"});
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "No scene changer"), 0);
}

TEST_F(SceneChangerTest, AnUnknownSceneIsRefusedAndLeftOutOfTheHistory) {
    changer->LoadScene("Main");
    // "Game" was never added to the build. The active scene and the history both stay as they
    // were, and one error is logged.
    changer->LoadScene("Game");
    EXPECT_EQ(Active(), "Main");
    EXPECT_EQ(changer->sceneHistory, History{"Main"});
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Game"), 1);
}

// With fewer than two entries the answer is "Gameplay" and the history is left alone. Otherwise
// the last entry is dropped and the new last one returned: Gameplay, SelfCare, Main gives SelfCare
// and leaves Gameplay, SelfCare.
TEST_F(SceneChangerTest, GetPreviousSceneTable) {
    struct Case {
        History history;
        std::string answer;
        History after;
    };
    const Case cases[] = {
        {{}, "Gameplay", {}},
        {{"Main"}, "Gameplay", {"Main"}},
        {{"Gameplay", "Main"}, "Gameplay", {"Gameplay"}},
        {{"Gameplay", "SelfCare", "Main"}, "SelfCare", {"Gameplay", "SelfCare"}},
    };
    for (const Case& c : cases) {
        changer->sceneHistory = c.history;
        EXPECT_EQ(changer->GetPreviousScene(), c.answer) << c.history.size();
        EXPECT_EQ(changer->sceneHistory, c.after) << c.history.size();
    }
    EXPECT_EQ(Active(), "Boot");  // loads nothing
}

TEST_F(SceneChangerTest, PreviousSceneLoadsTheEntryBeforeTheLastOrDoesNothing) {
    changer->LoadScene("Main");
    EXPECT_FALSE(changer->PreviousScene());
    EXPECT_EQ(changer->sceneHistory, History{"Main"});
    EXPECT_EQ(builds["Main"], 1);

    changer->LoadScene("SelfCare");
    // Going back drops "SelfCare" and loads "Main" without noting it again, so the history is one
    // entry long and not Main, Main. The build count of 2 proves the scene was really rebuilt.
    EXPECT_TRUE(changer->PreviousScene());
    EXPECT_EQ(Active(), "Main");
    EXPECT_EQ(builds["Main"], 2);
    EXPECT_EQ(changer->sceneHistory, History{"Main"});
}

}  // namespace
