/*
 * Checks a web client that answers from a script while the test steps the frames by hand. The
 * client posts its answers through the poster of a ManualMainThread, so callbacks run inside
 * RunFrame and not inside Get. The fixture's helper sends one request and counts the frames until
 * its callback has run.
 */
#include "engine/net/ScriptedWebClient.h"

#include <gtest/gtest.h>

#include "tests/support/ManualMainThread.h"

namespace engine {
namespace {

constexpr const char* kProbe = "https://probe.test/";
constexpr const char* kBackup = "https://backup.test/";

class ScriptedWebClientTest : public ::testing::Test {
protected:
    // Runs frames one by one and returns the frame (1-based) on which the request answered, or 0.
    int FrameOfAnswer(const std::string& url, int maxFrames = 10) {
        bool answered = false;
        client.Get(url, 5, [&](const WebResponse& r) {
            answered = true;
            last = r;
        });
        for (int frame = 1; frame <= maxFrames; ++frame) {
            frames.RunFrame();
            if (answered) return frame;
        }
        return 0;
    }

    // Declared before the client, which is built from its poster and therefore has to be
    // constructed later and destroyed earlier.
    vestique_test::ManualMainThread frames;
    ScriptedWebClient client{frames.Poster()};
    WebResponse last;
};

TEST_F(ScriptedWebClientTest, AnswersAfterTheScriptedNumberOfFrames) {
    client.RespondText(kProbe, "<html>", 3);
    EXPECT_EQ(FrameOfAnswer(kProbe), 3);
    EXPECT_TRUE(last.ok);
    EXPECT_EQ(last.status, 200);
    EXPECT_EQ(last.text, "<html>");

    // A new script for the same URL replaces the old one. A delay of 0 still waits for the next
    // frame.
    client.RespondText(kProbe, "again", 0);
    EXPECT_EQ(FrameOfAnswer(kProbe), 1) << "an answer never comes inside the call";
}

TEST_F(ScriptedWebClientTest, FailuresHangsAndUnscriptedUrls) {
    client.Fail(kProbe, "HTTP/1.1 503", 2, 503);
    EXPECT_EQ(FrameOfAnswer(kProbe), 2);
    EXPECT_FALSE(last.ok);
    EXPECT_EQ(last.status, 503);
    EXPECT_EQ(last.error, "HTTP/1.1 503");

    // A URL without a script fails on the first frame like an unknown host; it does not hang.
    EXPECT_EQ(FrameOfAnswer("https://unknown.test/"), 1);
    EXPECT_FALSE(last.ok);
    EXPECT_EQ(last.error, "Cannot resolve destination host");

    client.Hang(kBackup);
    // 0 means that none of the 50 frames brought an answer.
    EXPECT_EQ(FrameOfAnswer(kBackup, 50), 0);
    // Without its script the URL fails like any unknown one, no longer with the 503 after two
    // frames.
    client.Forget(kProbe);
    EXPECT_EQ(FrameOfAnswer(kProbe), 1);
    EXPECT_FALSE(last.ok);
}

TEST_F(ScriptedWebClientTest, RecordsRequestsAndHonoursCancel) {
    client.RespondText(kProbe, "ok", 2);
    int calls = 0;
    const auto first = client.Get(kProbe, 5, [&](const WebResponse&) { ++calls; });
    const auto second = client.Get(kProbe, 0, [&](const WebResponse&) { ++calls; });
    client.Get(kBackup, 3, [](const WebResponse&) {});
    EXPECT_TRUE(client.IsPending(first));
    client.Cancel(first);
    EXPECT_FALSE(client.IsPending(first));
    frames.RunFrame();
    frames.RunFrame();
    // Both requests were due by now, so the single call is the second one's.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(client.IsPending(second));

    // The record keeps requests in the order they were sent, the cancelled one included.
    ASSERT_EQ(client.Requests().size(), 3u);
    EXPECT_EQ(client.Requests()[0].timeoutSeconds, 5);
    EXPECT_EQ(client.Requests()[1].id, second);
    EXPECT_EQ(client.CountRequests(kProbe), 2);
    EXPECT_EQ(client.CountRequests(kBackup), 1);
}

TEST_F(ScriptedWebClientTest, AnswersPostedBeforeTheClientWentAwayDoNothing) {
    int calls = 0;
    {
        // The client ends at the closing brace with its answer still two frames away.
        ScriptedWebClient shortLived(frames.Poster());
        shortLived.RespondText(kProbe, "ok", 2);
        shortLived.Get(kProbe, 5, [&](const WebResponse&) { ++calls; });
    }
    frames.RunFrame();
    frames.RunFrame();
    EXPECT_EQ(calls, 0);
    // The posted work has run and found nothing to do; it was not left in the queue.
    EXPECT_EQ(frames.Queued(), 0u);
}

}  // namespace
}  // namespace engine
