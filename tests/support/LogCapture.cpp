#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace vestique_test {
namespace {

// Every test binary reads the log, so each asks for its capture before the first test.
const bool kCaptureAsked = [] {
    engine::Log::SetCaptureLimit(engine::Log::kTestCaptureLimit);
    return true;
}();

// Tests read the capture, not the terminal: each starts quiet (the central reset has emptied the
// capture and turned the echo back on after the test before). A test may turn the echo on itself.
class QuietLog : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { engine::Log::SetEchoToStderr(false); }
};

[[maybe_unused]] const bool kQuietInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new QuietLog);
    return true;
}();

}  // namespace
}  // namespace vestique_test
