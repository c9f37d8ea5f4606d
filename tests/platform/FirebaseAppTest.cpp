/*
 * Checks that the simulated Firebase services answer on later engine frames and not inside the
 * call. Each test registers a callback, steps the engine by hand and compares what has arrived so
 * far. Delays are scripted through the driver and counted in frames, and an answer still pending
 * is dropped together with its service.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseMessaging.h"
#include "platform/testing/PlatformDriver.h"

namespace platform {
namespace {

class FirebaseAppTest : public ::testing::Test {
protected:
    engine::Engine engine_;
    PlatformDriver driver_;
};

TEST_F(FirebaseAppTest, DependencyCheckAnswersOnTheScriptedLaterFrame) {
    // The 3 is a number of frames: two steps bring nothing, the third brings the answer.
    driver_.App().SetDependencyAnswer(DependencyStatus::UnavilableMissing, 3);
    std::optional<DependencyStatus> answer;
    FirebaseApp::Current().CheckAndFixDependenciesAsync([&](DependencyStatus status) { answer = status; });
    EXPECT_FALSE(answer);
    engine_.StepFrames(2);
    EXPECT_FALSE(answer);
    engine_.Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(DependencyStatusName(*answer), "UnavilableMissing");
}

TEST_F(FirebaseAppTest, DefaultCheckIsAvailableNextFrameAndCanNeverAnswer) {
    std::optional<DependencyStatus> first;
    FirebaseApp::Current().CheckAndFixDependenciesAsync([&](DependencyStatus status) { first = status; });
    engine_.Step();
    EXPECT_EQ(first, DependencyStatus::Available);

    driver_.App().SetNeverAnswers();
    bool answered = false;
    FirebaseApp::Current().CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    engine_.StepSeconds(60);
    EXPECT_FALSE(answered);
    // Both checks are counted, the unanswered one included.
    EXPECT_EQ(driver_.App().CheckCount(), 2);
}

TEST_F(FirebaseAppTest, AnswerPendingWhenTheServiceGoesIsDropped) {
    bool answered = false;
    {
        // The check is made while this inner driver exists, and the closing brace destroys it with
        // the answer still pending.
        PlatformDriver inner;
        FirebaseApp::Current().CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    }
    engine_.StepFrames(3);
    EXPECT_FALSE(answered);
}

TEST_F(FirebaseAppTest, MessagingRaisesTokenAndMessagesOnLaterFrames) {
    std::vector<std::string> seen;
    FirebaseMessaging::Current().TokenReceived().Add([&](const std::string& token) { seen.push_back("token " + token); });
    FirebaseMessaging::Current().MessageReceived().Add(
        [&](const FirebaseMessage& message) { seen.push_back("from " + message.From); });
    driver_.Messaging().IssueToken("t-1");
    // The token has no delay given and comes on the next frame, the message on the second, so one
    // step separates them.
    driver_.Messaging().DeliverMessage({"campaign", "m-1", {}}, 2);
    EXPECT_TRUE(seen.empty());
    engine_.Step();
    EXPECT_EQ(seen, std::vector<std::string>{"token t-1"});
    engine_.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"token t-1", "from campaign"}));
}

}  // namespace
}  // namespace platform
