#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/events/EventLog.h"
#include "tests/support/TempFolder.h"

namespace vestique_test {
namespace {

namespace fs = std::filesystem;

const fs::path kRoutePlayer = VESTIQUE_BINARY_DIR "/route_player";
// Pictures of the route are kept with the build, for a person to look at.
const fs::path kArtifacts = VESTIQUE_BINARY_DIR "/artifacts";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Whether `wanted` appear in `lines` in this order (others may come between).
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end()) return false;
        ++at;
    }
    return true;
}

struct RouteRun {
    int code = -1;
    std::string printed;  // the route player's own lines
    std::string log;      // the game's log
};

// One route from a fresh save folder, with the desktop's picture and cache folders inside it too.
RouteRun PlayRoute(const fs::path& home, const fs::path& pictures) {
    const std::string command = "XDG_PICTURES_DIR=" + (home / "Pictures").string() + " XDG_CACHE_HOME=" +
                                (home / "cache").string() + " " + kRoutePlayer.string() + " --save " +
                                (home / "save").string() + (pictures.empty() ? "" : " --pictures " + pictures.string()) +
                                " > " + (home / "out.txt").string() + " 2> " + (home / "log.txt").string();
    RouteRun run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.printed = ReadAll(home / "out.txt");
    run.log = ReadAll(home / "log.txt");
    return run;
}

std::vector<std::string> EventNames(const fs::path& save) {
    std::vector<std::string> names;
    for (const auto& record : platform::EventLog::ReadFile(save / platform::EventLog::FILE_NAME)) {
        names.push_back(record.service + " " + record.name);
    }
    return names;
}

class RoutePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kRoutePlayer)) GTEST_SKIP() << "the route player is not built";
    }
    // The log's tail, for a failed run.
    static std::string Tail(const std::string& log) { return log.size() > 4000 ? log.substr(log.size() - 4000) : log; }
    TempFolder home;
};

TEST_F(RoutePlayerTest, ANewPlayerTakesTheWholeRoute) {
    const RouteRun run = PlayRoute(home.Path(), kArtifacts);
    ASSERT_EQ(run.code, 0) << run.printed << "\n--- log ---\n" << Tail(run.log);
    const std::vector<std::string> lines = Lines(run.printed);
    EXPECT_TRUE(InOrder(lines, {"scene Boot", "scene Loading", "scene Main", "picture home.png on Main"})) << run.printed;
    EXPECT_EQ(lines.back().rfind("route complete: ", 0), 0u) << run.printed;
    EXPECT_TRUE(fs::is_regular_file(kArtifacts / "home.png"));

    const fs::path save = home / "save";
    EXPECT_TRUE(fs::is_regular_file(save / "prefs.sqlite"));
    EXPECT_TRUE(InOrder(EventNames(save), {"firebase_analytics loading_start", "firebase_analytics loading_end"}));
}

// The same seed, the same route: the same taps, screens and events, run after run.
TEST_F(RoutePlayerTest, TheSameSeedPlaysTheSameRoute) {
    TempFolder again;
    const RouteRun first = PlayRoute(home.Path(), {});
    const RouteRun second = PlayRoute(again.Path(), {});
    ASSERT_EQ(first.code, 0) << first.printed;
    EXPECT_EQ(second.printed, first.printed);
    EXPECT_EQ(EventNames(again / "save"), EventNames(home / "save"));
}

}  // namespace
}  // namespace vestique_test
