#pragma once

#include <functional>

namespace vestique_test {

// Runs body in a forked child process and returns its exit code (-1 when it did not exit normally).
// The child leaves with _exit, so no test teardown of the parent runs twice.
int RunInChildProcess(const std::function<int()>& body);

}  // namespace vestique_test
