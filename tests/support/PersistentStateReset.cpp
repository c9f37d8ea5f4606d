// Every test binary puts the persistent state back after each test, so no fixture resets it by hand and
// a new test cannot forget one.
#include <gtest/gtest.h>

#include "engine/service/PersistentState.h"

namespace vestique_test {
namespace {

class PersistentStateReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { engine::PersistentState::ResetAll(); }
};

[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PersistentStateReset);
    return true;
}();

}  // namespace
}  // namespace vestique_test
