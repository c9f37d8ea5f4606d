/*
 * Plays the real scenes without a window several times over and requires each pair of runs under
 * comparison to match in recorded events, and mostly in scene changes too. Play does the work: it
 * writes the probe address into a private copy of the data, builds a new engine, steps a fixed
 * number of frames and returns what was recorded. Much of the state it touches is static (random
 * seed, web client, ads, toolkit), so it sets that before the first scene loads and resets it at
 * the end. The tests then vary drawing, answer delay and network kind, and compare the recordings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ads/front/Advertisements.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiRenderPass.h"
#include "platform/events/EventLog.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/support/FreshToolkit.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {
namespace {

// Two runs count as equal when these lists match entry by entry, so order matters as well as
// content.
struct Recording {
    std::vector<std::string> sceneChanges;  // "frame name"
    std::vector<std::string> events;        // service, name and parameters; the wall-clock time left out
};

// The real scenes on the shipped data, headless, with the internet probe on a local web server
// answering after the given delay (well inside the probes' time-outs).
class HeadlessDeterminismTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy, because Play overwrites one of its files on each call.
        std::filesystem::copy(VESTIQUE_SOURCE_DIR "/data", data.Path(), std::filesystem::copy_options::recursive);
    }

    Recording Play(bool drawn, int answerDelayMilliseconds, engine::WebNetwork network = engine::WebNetwork::Real) {
        // Declared outside the inner block, so the server outlives the engine that sends requests
        // to it.
        engine::LoopbackHttpServer server({{"/probe", {200, "<html>ok</html>", answerDelayMilliseconds}}});
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the engine reads it.
        std::ofstream(data / "ConnectionConfigData.json", std::ios::trunc)
            << R"({"DomainsCheckInternet": [")" << server.Url("/probe") << R"("]})";
        Recording run;
        {
            platform::PlatformDriver driver;
            engine::Engine engine;
            FreshToolkit();
            engine::WebRequest::Use(nullptr);  // the engine's client: on the real loopback network unless simulated
            engine::WebRequest::UseNetwork(network);
            engine::Resources::SetDataRoot(data.Path());
            // A fixed seed makes random choices repeat from run to run.
            engine::Random::Seed(11);
            NqToolKit::NqCommonConst::Reset();
            Advertisements::Reset();
            engine::Renderer renderer(engine);
            renderer.AddPass(std::make_unique<engine::UiRenderPass>(engine));
            engine.SetDrawEveryFrame(drawn);
            // Added before the first load, so that scene 0 is recorded too. The frame number in
            // each entry makes a scene that arrives one frame later count as a difference.
            engine.Scenes().sceneLoaded.Add([&](const engine::Scene& scene) {
                run.sceneChanges.push_back(std::to_string(engine.GetClock().frameCount) + " " + scene.name);
            });
            GameScenes::Register(engine);
            engine.Scenes().LoadScene(0);
            // 1200 steps whatever the speed of the machine.
            for (int frame = 0; frame < 60 * 20; ++frame) engine.StepHeadless();
            // Proves that the drawn and undrawn runs really differ in drawing; otherwise comparing
            // them would show nothing.
            EXPECT_EQ(renderer.FramesRendered() > 0, drawn);
            // Read before Quit, so events logged while quitting stay out of the recording.
            for (const auto& record : platform::EventLog::Records()) {
                run.events.push_back(record.service + " " + record.name + " " + record.parameters.dump());
            }
            engine.Quit();
            Advertisements::Reset();
            NqToolKit::NqFirebase::Reset();
            NqToolKit::NqCommon::Reset();
            engine::WebRequest::UseNetwork(engine::WebNetwork::Real);
        }
        return run;
    }

    TempFolder data;
};

TEST_F(HeadlessDeterminismTest, DrawingAndTheWebAnswersSpeedChangeNothing) {
    const Recording reference = Play(true, 0);
    ASSERT_FALSE(reference.sceneChanges.empty());
    // Drops the frame number: an entry like "42 Main" leaves "Main".
    EXPECT_EQ(reference.sceneChanges.back().substr(reference.sceneChanges.back().find(' ') + 1), "Main");
    EXPECT_FALSE(reference.events.empty());
    struct Case {
        bool drawn;
        int delayMilliseconds;
    };
    // With the reference (drawn, 0 ms) these make up the four combinations of drawing and delay.
    for (const Case c : {Case{false, 0}, Case{false, 400}, Case{true, 400}}) {
        SCOPED_TRACE(std::string(c.drawn ? "drawn" : "not drawn") + ", answer after " + std::to_string(c.delayMilliseconds) + " ms");
        const Recording run = Play(c.drawn, c.delayMilliseconds);
        EXPECT_EQ(run.sceneChanges, reference.sceneChanges);
        EXPECT_EQ(run.events, reference.events);
    }
}

// The simulated networks answer on game time: each gives the same run every time, drawn or not, and
// online it is the run of a real connection whose probe page answers.
TEST_F(HeadlessDeterminismTest, SimulatedNetworksGiveTheSameRunEveryTime) {
    const Recording real = Play(false, 0);
    const Recording online = Play(false, 0, engine::WebNetwork::SimulatedOnline);
    EXPECT_EQ(online.sceneChanges, real.sceneChanges);
    EXPECT_EQ(online.events, real.events);
    EXPECT_EQ(Play(true, 0, engine::WebNetwork::SimulatedOnline).events, online.events);

    const Recording offline = Play(false, 0, engine::WebNetwork::SimulatedOffline);
    // Differs from the run before in drawing as well, so one pair checks both repetition and
    // drawing.
    const Recording again = Play(true, 0, engine::WebNetwork::SimulatedOffline);
    EXPECT_EQ(again.sceneChanges, offline.sceneChanges);
    EXPECT_EQ(again.events, offline.events);
    EXPECT_NE(offline.events, online.events);  // offline, no remote fetch
}

}  // namespace
}  // namespace vestique_test
