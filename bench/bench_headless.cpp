// Wall time of the headless program for 10, 60 and 300 seconds of simulated play, each in a fresh
// save folder: a timed driver that prints its figures.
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

double RunSeconds(const std::filesystem::path& program, int seconds) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vestique-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return -1;
    const std::string command = program.string() + " --headless --quiet --seconds " + std::to_string(seconds) +
                                " --save " + pattern + " > /dev/null 2>&1";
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
    std::printf("%-28s %12s\n", "headless run", "wall time");
    for (const int seconds : {10, 60, 300}) {
        const double wall = RunSeconds(program, seconds);
        if (wall < 0) {
            std::printf("--seconds %-18d %12s\n", seconds, "failed");
            continue;
        }
        std::printf("--seconds %-18d %10.3f s\n", seconds, wall);
    }
    return 0;
}
