/*
 * Checks that the static WebRequest calls reach the client of the current engine and that answers
 * come in that engine's frames. The first test installs a scripted client through WebRequest::Use,
 * the second relies on the default one.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/ScriptedWebClient.h"

namespace engine {
namespace {

class WebRequestTest : public ::testing::Test {
protected:

    Engine engine;
};

TEST_F(WebRequestTest, ScriptedAnswersArriveOnTheEnginesLaterFrames) {
    auto scripted = std::make_unique<ScriptedWebClient>();
    scripted->RespondText("https://probe.test/", "up", 2);
    // The reference is taken before the move, because WebRequest owns the client afterwards and
    // the test still wants its request count.
    ScriptedWebClient& script = *scripted;
    WebRequest::Use(std::move(scripted));

    std::optional<long> frameOfAnswer;
    WebRequest::Get("https://probe.test/", 5, [&](const WebResponse& r) {
        EXPECT_TRUE(r.ok);
        frameOfAnswer = engine.GetClock().frameCount;
    });
    const long start = engine.GetClock().frameCount;
    // One frame more than the scripted delay of 2, so an answer that came a frame late would show
    // up as 3 and fail.
    engine.StepFrames(3);
    ASSERT_TRUE(frameOfAnswer);
    EXPECT_EQ(*frameOfAnswer - start, 2);
    EXPECT_EQ(script.CountRequests("https://probe.test/"), 1);
}

TEST_F(WebRequestTest, TheDefaultClientAnswersOnTheCurrentEngine) {
    std::optional<WebResponse> answer;
    WebRequest::Get("file://" + std::string(VESTIQUE_SOURCE_DIR) + "/tests/fixtures/net/probe%20page.json", 0,
                    [&](const WebResponse& r) { answer = r; });
    EXPECT_FALSE(answer);
    engine.Step();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok);

    // A new current engine gets a client of its own.
    Engine second;
    bool unsupported = false;
    WebRequest::Get("mailto:someone", 0, [&](const WebResponse& r) { unsupported = !r.ok; });
    second.Step();
    EXPECT_TRUE(unsupported);
}

}  // namespace
}  // namespace engine
