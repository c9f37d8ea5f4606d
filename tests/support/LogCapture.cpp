#include "engine/log/Log.h"

namespace vestique_test {
namespace {

// Every test binary reads the log, so each asks for its capture before the first test.
const bool kCaptureAsked = [] {
    engine::Log::SetCaptureLimit(engine::Log::kTestCaptureLimit);
    return true;
}();

}  // namespace
}  // namespace vestique_test
