#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vestique_test {

// A program started in the background (found on PATH), its output and errors going to a file, with
// extra environment variables; ended with SIGTERM when this goes, if it still runs.
class SpawnedProgram {
public:
    SpawnedProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment,
                   const std::filesystem::path& output);
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    // Its exit status once it has ended on its own (-1 for a signal); none while it runs.
    std::optional<int> Ended();
    // Sends the signal and waits for the end: the exit status, or -1 for a signal.
    int Stop(int signal);

private:
    int Reap(int status);
    pid_t pid_ = -1;
    std::optional<int> ended_;
};

}  // namespace vestique_test
