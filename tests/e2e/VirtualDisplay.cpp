/*
 * Finds a free X display number, starts Xvfb on it and runs shell commands against it. The
 * constructor keeps the first server whose socket appears while it is still running; if no number
 * works, the name stays unset and no server is held.
 */
#include "tests/e2e/VirtualDisplay.h"

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vestique_test {

namespace {

namespace fs = std::filesystem;

constexpr int kFirstDisplay = 90;
constexpr int kDisplaysTried = 20;
// Starting an X server takes real time; bounded.
constexpr auto kStartWait = std::chrono::seconds(10);

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

fs::path Socket(int display) { return "/tmp/.X11-unix/X" + std::to_string(display); }
fs::path Lock(int display) { return "/tmp/.X" + std::to_string(display) + "-lock"; }

}  // namespace

bool VirtualDisplay::ToolsInstalled() { return OnPath("Xvfb") && OnPath("xdotool") && OnPath("xwd"); }

VirtualDisplay::VirtualDisplay(const fs::path& logFolder) {
    for (int display = kFirstDisplay; display < kFirstDisplay + kDisplaysTried; ++display) {
        // Either file marks the number as taken, so a lock left without a socket also skips it.
        // The numbers tried run from 90 to 109.
        if (fs::exists(Socket(display)) || fs::exists(Lock(display))) continue;
        const std::string name = ":" + std::to_string(display);
        auto server = std::make_unique<SpawnedProgram>(
            std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, logFolder / ("xvfb" + std::to_string(display) + ".log"));
        const auto deadline = std::chrono::steady_clock::now() + kStartWait;
        while (server->Started() && !server->Ended() && !fs::exists(Socket(display)) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Another server may have taken the number meanwhile: try the next.
        if (!server->Started() || server->Ended() || !fs::exists(Socket(display))) continue;
        // Ownership moves only on success; on the continue above, the local pointer destroys its
        // SpawnedProgram, which stops a server still running before the next number is tried.
        server_ = std::move(server);
        name_ = name;
        return;
    }
}

bool VirtualDisplay::Run(const std::string& command) const {
    // The shell applies this prefix to the first simple command only, so in a pipeline or list the
    // later commands don't get this DISPLAY.
    const int status = std::system(("DISPLAY=" + name_ + " " + command).c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vestique_test
