// Wall time of the headless program for 10, 60 and 300 seconds of simulated play, each in a fresh
// save folder, on the simulated network (the default) and with --online: a timed driver that prints
// its figures and the ratio of 300 s to 10 s.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path Program() {
    // The build tree: bench/<this> and app/vestique side by side.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "vestique";
}

double RunSeconds(const std::filesystem::path& program, int seconds, const std::string& extra) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vestique-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return -1;
    const std::string command = program.string() + " --headless --quiet" + extra + " --seconds " +
                                std::to_string(seconds) + " --save " + pattern + " > /dev/null 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return status == 0 ? wall : -1;
}

}  // namespace

int main() {
    const std::filesystem::path program = Program();
    if (!std::filesystem::exists(program)) {
        std::fprintf(stderr, "bench_headless: build the program first (%s)\n", program.c_str());
        return 1;
    }
    std::printf("%-36s %12s\n", "headless run", "wall time");
    for (const std::string extra : {"", " --online"}) {
        double tenSeconds = -1;
        double fiveMinutes = -1;
        for (const int seconds : {10, 60, 300}) {
            const double wall = RunSeconds(program, seconds, extra);
            const std::string what = "--seconds " + std::to_string(seconds) + extra;
            if (wall < 0) {
                std::printf("%-36s %12s\n", what.c_str(), "failed");
                continue;
            }
            std::printf("%-36s %10.3f s\n", what.c_str(), wall);
            if (seconds == 10) tenSeconds = wall;
            if (seconds == 300) fiveMinutes = wall;
        }
        if (tenSeconds > 0 && fiveMinutes > 0) {
            std::printf("%-36s %10.1f x\n", ("300 s / 10 s" + extra).c_str(), fiveMinutes / tenSeconds);
        }
    }
    return 0;
}
