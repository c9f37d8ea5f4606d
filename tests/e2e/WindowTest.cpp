#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "ads/front/Advertisements.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "platform/events/EventLog.h"
#include "tests/e2e/SpawnedProgram.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/e2e/XwdPicture.h"
#include "tests/e2e/route/GameRoute.h"
#include "tests/e2e/route/HeadlessGame.h"
#include "tests/e2e/route/RoutePlayer.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kProgram = VESTIQUE_BINARY_DIR "/app/vestique";
const fs::path kArtifacts = VESTIQUE_BINARY_DIR "/artifacts";
// The window runs on the real clock: each wait for it is bounded in real time.
constexpr auto kHomeWait = std::chrono::seconds(60);
constexpr auto kBattleWait = std::chrono::seconds(60);
// The home lifts its loading overlay 1.2 s after it starts; the battle's stage settles in a moment.
constexpr auto kSettle = std::chrono::milliseconds(2500);

bool Logged(const fs::path& save, const std::string& event) {
    for (const auto& record : platform::EventLog::ReadFile(save / platform::EventLog::FILE_NAME)) {
        if (record.name == event) return true;
    }
    return false;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds bound) {
    const auto deadline = Clock::now() + bound;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the home's play button is drawn: the same scenes on the same data, headless.
std::optional<engine::Vector2> PlayButtonPoint(const fs::path& data) {
    engine::Log::SetEchoToStderr(false);
    NqToolKit::NqCommon::Reset();
    NqToolKit::NqFirebase::Reset();
    NqToolKit::NqCommonConst::Reset();
    Advertisements::Reset();
    TempFolder save;
    std::optional<engine::Vector2> at;
    {
        route::HeadlessGame game({data, save.Path(), 7});
        std::ostringstream printed;
        route::RoutePlayer player(game.Engine(), printed);
        game.Start();
        if (route::PlayRoute(player, route::GameRoute::ToHome({})) == 0) {
            if (const auto play = player.Finder().Find("PLAY")) at = play->at;
        }
    }
    Advertisements::Reset();
    NqToolKit::NqFirebase::Reset();
    NqToolKit::NqCommon::Reset();
    return at;
}

// The game in a window on a virtual display: the mouse clicks the home's play button where it is
// drawn, and the battle comes on screen.
TEST(WindowTest, ClickingPlayWhereItIsDrawnOpensTheBattle) {
    if (!VirtualDisplay::ToolsInstalled()) {
        GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed (scripts/setup.sh installs them): the window is not tested";
    }
    if (!fs::exists(kProgram)) GTEST_SKIP() << "the program is not built";
    TempFolder data;
    TempFolder save;
    TempFolder scratch;
    // The shipped data, with the internet probe on a local web server, so the run is online and
    // sends nothing out.
    const engine::LoopbackHttpServer web({{"/probe", {200, "<html>ok</html>"}}});
    fs::copy(VESTIQUE_SOURCE_DIR "/data", data.Path(), fs::copy_options::recursive);
    std::ofstream(data / "ConnectionConfigData.json", std::ios::trunc)
        << R"({"DomainsCheckInternet": [")" << web.Url("/probe") << R"("]})";
    const auto play = PlayButtonPoint(data.Path());
    ASSERT_TRUE(play) << "no PLAY button on the headless home";

    const VirtualDisplay display(scratch.Path());
    ASSERT_TRUE(display.Running()) << "Xvfb did not start; see " << scratch.Path();
    SpawnedProgram game({kProgram.string(), "--data", data.Path().string(), "--save", save.Path().string(), "--seconds",
                         "300"},
                        {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"}, scratch / "game.txt");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "home_view") || game.Ended(); }, kHomeWait) &&
                !game.Ended())
        << ReadAll(scratch / "game.txt");
    std::this_thread::sleep_for(kSettle);
    EXPECT_FALSE(Logged(save.Path(), "home_battle"));

    // The window has the game's title; the pointer moves within it, in frame pixels.
    const fs::path window = scratch / "window.txt";
    ASSERT_TRUE(display.Run("xdotool search --sync --name '^Vestique$' > " + window.string()));
    std::string id = ReadAll(window);
    id = id.substr(0, id.find('\n'));
    ASSERT_TRUE(display.Run("xdotool mousemove --window " + id + " " + std::to_string(static_cast<int>(play->x)) + " " +
                            std::to_string(static_cast<int>(play->y)) + " click 1"));
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "home_battle"); }, kBattleWait))
        << "the click did not reach the play button\n" << ReadAll(scratch / "game.txt");
    std::this_thread::sleep_for(kSettle);

    const fs::path dump = scratch / "window.xwd";
    ASSERT_TRUE(display.Run("xwd -silent -id " + id + " -out " + dump.string()));
    const auto picture = ReadXwd(dump);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 960);
    fs::create_directories(kArtifacts);
    EXPECT_TRUE(engine::PngFile::Write((kArtifacts / "window_battle.png").string(), *picture));
    EXPECT_EQ(game.Stop(SIGTERM), 0) << ReadAll(scratch / "game.txt");
}

}  // namespace
}  // namespace vestique_test
