/*
 * Forks, runs the body in the child and passes its result back as the exit status, which keeps
 * only eight bits: a body returning 256 would read as 0.
 */
#include "tests/support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace vestique_test {

int RunInChildProcess(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int code = 1;
        try {
            code = body();
        } catch (const std::exception&) {
            code = 2;
        }
        _exit(code);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vestique_test
