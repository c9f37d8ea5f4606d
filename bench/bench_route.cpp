// Figures of the game's own work, headless, through the route player: cold start to an interactive
// home, the logic step per frame of the home, battle and makeover scenes (no drawing), whole battles
// per wall second and their game time against the wall's, and the peak memory of the route player's
// whole route in a process of its own.
// A timed driver, not a test: it prints figures and fails on nothing but a route it cannot play.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "tests/e2e/route/BattleLeg.h"
#include "tests/e2e/route/GameRoute.h"
#include "tests/e2e/route/HeadlessGame.h"
#include "tests/e2e/route/RoutePlayer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kExtraBattles = 5;
constexpr float kIdleSeconds = 10.0f;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

fs::path FreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "vestique-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::exit(1);
    return pattern;
}

// The median frame is the scene's steady step; the mean and the longest take in its loading frame.
void PrintFrames(const std::string& what, const route::RoutePlayer::FrameTimes& times) {
    if (times.frames == 0) return;
    std::vector<float> sorted = times.each;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    std::printf("%-34s %9.1f us/frame median (mean %.1f us, longest %.1f ms, %ld frames)\n", what.c_str(),
                sorted[sorted.size() / 2] * 1e6, times.seconds / static_cast<double>(times.frames) * 1e6,
                times.longest * 1e3, times.frames);
}

int Failed(const route::RoutePlayer& player, const char* leg) {
    std::fprintf(stderr, "bench_route: could not play %s: %s\n", leg, player.Problem().c_str());
    return 1;
}

// Peak resident memory of one whole route played by the route player program on a fresh save.
long PeakKilobytesOfWholeRoute(const fs::path& home) {
    const std::string save = (home / "save").string();
    const std::string pictures = "XDG_PICTURES_DIR=" + (home / "Pictures").string();
    const std::string cache = "XDG_CACHE_HOME=" + (home / "cache").string();
    std::vector<char*> argv{const_cast<char*>(VESTIQUE_ROUTE_PLAYER), const_cast<char*>("--save"), const_cast<char*>(save.c_str()), nullptr};
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
    envp.push_back(const_cast<char*>(pictures.c_str()));
    envp.push_back(const_cast<char*>(cache.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

}  // namespace

int main() {
    engine::Log::SetEchoToStderr(false);
    const fs::path home = FreshFolder();
    std::ostream quiet(nullptr);

    // Cold start: the program's set-up, then frames until the home's play button takes taps.
    const auto coldStart = Clock::now();
    route::HeadlessGame game({VESTIQUE_SOURCE_DIR "/data", home / "save", 7});
    route::RoutePlayer player(game.Engine(), quiet);
    const double setUp = Since(coldStart);
    game.Start();
    if (!player.StepUntil([&] { return player.Tappable("PLAY"); }, 60)) return Failed(player, "the start-up");
    const double toHome = Since(coldStart);
    const double waited = engine::Time::UnscaledTime();
    long startFrames = 0;
    double frameSeconds = 0;
    for (const auto& [scene, times] : player.TimesPerScene()) {
        startFrames += times.frames;
        frameSeconds += times.seconds;
    }
    std::printf("cold start to an interactive home   %9.1f ms of the game's work (set-up %.1f ms, %ld frames %.1f ms;"
                " %.1f ms wall with the player looking)\n",
                (setUp + frameSeconds) * 1e3, setUp * 1e3, startFrames, frameSeconds * 1e3, toHome * 1e3);
    std::printf("  of which the game's own waits     %9.2f s of game time (fetch, app-open ad wait, overlays)\n", waited);

    // The route's battles and makeover, the engine's frames timed per scene.
    player.Wait(kIdleSeconds);
    const route::GameRoute::Options options;
    for (const route::Route& leg : {route::GameRoute::Battles(options), route::GameRoute::Makeover(options)}) {
        if (route::PlayRoute(player, leg) != 0) return Failed(player, "the route");
    }
    player.Wait(kIdleSeconds);
    PrintFrames("logic step, home (Main)", player.TimesPerScene().at("Main"));
    PrintFrames("logic step, battle (Gameplay)", player.TimesPerScene().at("Gameplay"));
    PrintFrames("logic step, makeover (SelfCare)", player.TimesPerScene().at("SelfCare"));
    for (const auto& [scene, times] : player.TimesPerScene()) {
        // Which of the scene's frames, from 1 in the order played (its first load's frame is 1).
        const long which = std::max_element(times.each.begin(), times.each.end()) - times.each.begin() + 1;
        std::printf("longest frame, %-20s %9.1f ms (loads included, %ld frames; the longest is frame %ld)\n",
                    (scene + ":").c_str(), times.longest * 1e3, times.frames, which);
    }

    // Whole battles from the home's play button back home, the route player looking and tapping.
    route::BattleLeg leg;
    const auto battles = Clock::now();
    const double gameBefore = engine::Time::UnscaledTime();
    for (int i = 0; i < kExtraBattles; ++i) {
        if (!leg.Play(player)) return Failed(player, "a battle");
    }
    const double battleSeconds = Since(battles);
    const double gameSeconds = engine::Time::UnscaledTime() - gameBefore;
    std::printf("whole battles, headless             %9.2f battles per wall second (%d battles, %d won, %.2f s)\n",
                kExtraBattles / battleSeconds, kExtraBattles, leg.Won(), battleSeconds);
    std::printf("  game time of the battles          %9.0fx the wall time (%.1f s of game time)\n",
                gameSeconds / battleSeconds, gameSeconds);

    const long peak = PeakKilobytesOfWholeRoute(home / "memory");
    if (peak < 0) {
        std::fprintf(stderr, "bench_route: the route player's whole route did not complete\n");
        return 1;
    }
    std::printf("peak memory, whole route headless   %9.1f MiB (route_player, max resident set)\n", peak / 1024.0);
    std::error_code error;
    fs::remove_all(home, error);
    return 0;
}
