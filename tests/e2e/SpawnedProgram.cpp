/*
 * Starts a child process with its output sent to a file, then lets the owner poll for its end or
 * signal it and wait. Both ways collect the child through Reap, whose stored result answers later
 * calls, so a collected child is not waited for again.
 */
#include "tests/e2e/SpawnedProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vestique_test {

SpawnedProgram::SpawnedProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment,
                               const std::filesystem::path& output) {
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
    for (const auto& variable : extraEnvironment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added: descriptor 1 must already be the file when 2
    // is copied from it, or errors would go to the parent's output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

SpawnedProgram::~SpawnedProgram() {
    if (Started() && !Ended()) Stop(SIGTERM);
}

int SpawnedProgram::Reap(int status) {
    ended_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return *ended_;
}

std::optional<int> SpawnedProgram::Ended() {
    if (ended_ || !Started()) return ended_;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) Reap(status);
    return ended_;
}

int SpawnedProgram::Stop(int signal) {
    // Polling first keeps the signal from a child already collected, whose pid the system may have
    // given to another process.
    if (Ended() || !Started()) return ended_.value_or(-1);
    ::kill(pid_, signal);
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) return -1;
    return Reap(status);
}

}  // namespace vestique_test
