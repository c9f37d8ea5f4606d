/*
 * Drives WebClient through file, loopback HTTP and simulated requests and checks when, how often
 * and with what each one answers. Get is called first and the callback may run only later, when
 * the test runs a frame on the ManualMainThread whose poster the client was given. Local variables
 * captured by the callbacks carry the answers back to the checks. The last tests also share an
 * OutsideWork with the client, which counts transfers in flight and can abort them.
 */
#include "engine/net/WebClient.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ManualMainThread.h"

namespace engine {
namespace {

const std::string kFixture = std::string(VESTIQUE_SOURCE_DIR) + "/tests/fixtures/net/probe page.json";
// The file name holds a space, written here as %20, so the file is found only if the client
// decodes the path.
const std::string kFixtureUrl = "file://" + std::string(VESTIQUE_SOURCE_DIR) + "/tests/fixtures/net/probe%20page.json";

class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loopback server must be reached directly, whatever proxy the machine names.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            unsetenv(name);
        }
    }

    // Sends one request and runs frames until it answers.
    std::optional<WebResponse> Fetch(const std::string& url, double timeout = 5) {
        std::optional<WebResponse> answer;
        client.Get(url, timeout, [&](const WebResponse& r) { answer = r; });
        // Checked for each fetched address, so a request that is refused at once must also wait
        // for a frame.
        EXPECT_FALSE(answer) << "answered inside Get";
        frames.RunFramesUntil([&] { return answer.has_value(); });
        return answer;
    }

    // Declared before the client, which is built from its poster; members are destroyed in reverse
    // order, so the client goes first.
    vestique_test::ManualMainThread frames;
    WebClient client{frames.Poster()};
};

// A file that was read reports status 200 and an empty error, so callers can treat it like a
// successful HTTP answer.
TEST_F(WebClientTest, FileUrlAnswersOnTheNextFrameNeverInsideTheCall) {
    std::optional<WebResponse> answer;
    client.Get(kFixtureUrl, 0, [&](const WebResponse& r) { answer = r; });
    EXPECT_FALSE(answer);
    frames.RunFrame();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->text, "{\"probe\":\"ok\"}\n");
    EXPECT_TRUE(answer->error.empty());
}

// Each address must still answer exactly as a failure does: ok is false, the error has text and
// the body is empty. Silence would leave a caller waiting, which is why the answer itself is
// asserted first.
TEST_F(WebClientTest, BadFileUrlsAndOtherSchemesFailWithAnError) {
    const std::vector<std::string> urls = {
             std::string("file:///no/such/file.json"),
             "file://" + std::string(VESTIQUE_SOURCE_DIR) + "/tests",  // a folder
             std::string("file://elsewhere/etc/hostname"),              // another host
             std::string("file:relative.json"),
             std::string("file:///bad%zzescape"),
             std::string("ftp://127.0.0.1/file"),
             std::string("javascript:alert(1)"),
             std::string("gopher://127.0.0.1/"),
             std::string("no scheme at all"),
             std::string(""),
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const auto answer = Fetch(url);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok);
        EXPECT_FALSE(answer->error.empty());
        EXPECT_TRUE(answer->text.empty());
    }
}

// Covers two ways to lose interest before the frame runs: cancelling by id, and destroying the
// client while the poster lives on. In the second case the queued work must notice that its client
// is gone.
TEST_F(WebClientTest, CancelledOrOrphanedRequestsNeverCallBack) {
    int calls = 0;
    const auto id = client.Get(kFixtureUrl, 0, [&](const WebResponse&) { ++calls; });
    client.Cancel(id);
    {
        WebClient shortLived(frames.Poster());
        shortLived.Get(kFixtureUrl, 0, [&](const WebResponse&) { ++calls; });
    }
    frames.RunFrame();
    // A second frame catches an answer that would come one frame late.
    frames.RunFrame();
    EXPECT_EQ(calls, 0);
}

// Both requests are answered in the same frame, so the exception has to be caught around the
// single callback; caught around the whole frame, it would take the second answer with it.
TEST_F(WebClientTest, AThrowingCallbackIsLoggedAndTheNextStillRuns) {
    bool second = false;
    client.Get(kFixtureUrl, 0, [](const WebResponse&) { throw std::runtime_error("boom"); });
    client.Get(kFixtureUrl, 0, [&](const WebResponse&) { second = true; });
    frames.RunFrame();
    EXPECT_TRUE(second);
    EXPECT_EQ(Log::Count(LogLevel::Error, "boom"), 1);
}

// An HTTP error keeps the server's status but counts as a failure with an error text, while a
// request that times out has no status to report and leaves it at 0.
TEST_F(WebClientTest, LoopbackHttpAnswersStatusesAndTimesOut) {
    LoopbackHttpServer server({{"/ok", {200, "pong"}}, {"/gone", {404, "not here"}}, {"/broken", {503, "later"}}});

    const auto ok = Fetch(server.Url("/ok"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->text, "pong");

    for (const char* path : {"/gone", "/broken"}) {
        const auto failed = Fetch(server.Url(path));
        ASSERT_TRUE(failed);
        EXPECT_FALSE(failed->ok);
        EXPECT_GE(failed->status, 400);
        EXPECT_FALSE(failed->error.empty());
    }

    // The server holds this page without answering, so only the time-out of 0.2 seconds can end
    // the request, well within the frames Fetch runs.
    const auto slow = Fetch(server.Url(LoopbackHttpServer::kHangPath), 0.2);
    ASSERT_TRUE(slow);
    EXPECT_FALSE(slow->ok);
    EXPECT_EQ(slow->status, 0);
    EXPECT_FALSE(slow->error.empty());
}

TEST_F(WebClientTest, AbandonedTransferNeverAnswersAndOthersStillDo) {
    LoopbackHttpServer server({{"/ok", {200, "pong"}}});
    int hungCalls = 0;
    // This request stays open while the next one is sent and answered, which shows that one stuck
    // transfer does not hold up the others.
    const auto hung = client.Get(server.Url(LoopbackHttpServer::kHangPath), 0, [&](const WebResponse&) { ++hungCalls; });
    const auto ok = Fetch(server.Url("/ok"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->ok);
    client.Cancel(hung);
    frames.RunFrame();
    EXPECT_EQ(hungCalls, 0);
}

// Port 1 on the loopback address normally has no listener, so the failure comes from the
// connection itself and carries status-free error text.
TEST_F(WebClientTest, NothingListeningFailsQuickly) {
    const auto answer = Fetch("http://127.0.0.1:1/", 2);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_FALSE(answer->error.empty());
}

// The simulated networks answer http and https from the frames alone: nothing reaches the wire (the
// server's never-answering page would hold the request), nothing is outside work, and file:// still
// reads the disk.
TEST_F(WebClientTest, SimulatedNetworksAnswerOnTheNextFrameWithoutTheWire) {
    LoopbackHttpServer server({});
    // One row gives the network mode and address, then the result, body and error expected of it.
    struct Case {
        WebNetwork network;
        std::string url;
        bool ok;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {WebNetwork::SimulatedOffline, server.Url(LoopbackHttpServer::kHangPath), false, "", WebResponse::kUnknownHost},
        {WebNetwork::SimulatedOffline, "https://www.example.com/", false, "", WebResponse::kUnknownHost},
        {WebNetwork::SimulatedOnline, server.Url(LoopbackHttpServer::kHangPath), true, "<html></html>", ""},
        {WebNetwork::SimulatedOnline, "https://www.example.com/", true, "<html></html>", ""},
        {WebNetwork::SimulatedOffline, kFixtureUrl, true, "{\"probe\":\"ok\"}\n", ""},
        {WebNetwork::SimulatedOnline, "gopher://example.com/", false, "", "Unsupported URL: gopher://example.com/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Each row gets its own OutsideWork and client, so the outstanding count below can only
        // come from this row's request.
        const auto outside = std::make_shared<OutsideWork>();
        WebClient simulated(frames.Poster(), outside, c.network);
        std::optional<WebResponse> answer;
        simulated.Get(c.url, 0, [&](const WebResponse& r) { answer = r; });
        EXPECT_FALSE(answer);
        // Read before the frame runs: a request that had gone to the wire would be counted here as
        // still in flight.
        EXPECT_EQ(outside->Outstanding(), 0u);
        frames.RunFrame();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ok, c.ok);
        EXPECT_EQ(answer->text, c.text);
        EXPECT_EQ(answer->error, c.error);
    }
    // Two rows ask for the page the server never answers; had either reached it, the server would
    // be holding that connection now.
    EXPECT_EQ(server.Held(), 0);
}

// A quit while a headless frame waits for a transfer that never answers: the abort ends the wait (no
// work given up on its time-out) and the request reports itself aborted.
TEST_F(WebClientTest, AbortingTheOutsideWorkEndsATransferThatNeverAnswers) {
    LoopbackHttpServer server({});
    const auto outside = std::make_shared<OutsideWork>();
    WebClient real(frames.Poster(), outside);
    std::optional<WebResponse> answer;
    real.Get(server.Url(LoopbackHttpServer::kHangPath), 0, [&](const WebResponse& r) { answer = r; });
    std::size_t aborted = 0;
    // The abort must find the transfer in flight, so this thread waits until the server holds the
    // request. The main thread is meanwhile blocked in WaitIdle, which is why the abort has to
    // come from a second thread.
    std::thread quit([&] {
        while (server.Held() == 0) std::this_thread::yield();
        aborted = outside->AbortAll();
    });
    // The return value counts work given up on; 0 means the wait ended because the abort finished
    // the transfer.
    EXPECT_EQ(outside->WaitIdle(), 0u);
    // Joined before aborted is read, since the other thread writes that plain variable without a
    // lock.
    quit.join();
    EXPECT_EQ(aborted, 1u);
    // An aborted request is not dropped like a cancelled one: it still answers, and like other
    // answers it arrives in a frame.
    frames.RunFrame();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->error, WebResponse::kAborted);
    EXPECT_TRUE(Log::Contains("Aborting the outside work in flight (1)"));
}

}  // namespace
}  // namespace engine
