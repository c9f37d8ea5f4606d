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

bool Logged(const fs::path& save, const std::string& event, const nlohmann::ordered_json& with = {}) {
    for (const auto& record : platform::EventLog::ReadFile(save / platform::EventLog::FILE_NAME)) {
        if (record.name != event) continue;
        bool matches = true;
        for (const auto& [key, value] : with.items()) matches = matches && record.parameters.value(key, nlohmann::ordered_json()) == value;
        if (matches) return true;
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

// What a player taps from the start to the home's play button, and what the screen showed across
// each tap just before: the same scenes on the same data headless, with the simulated networks'
// screens waiting for their answers as they do in the window.
struct TapsToPlay {
    std::vector<route::RoutePlayer::SeenTap> before;  // the consent form's answer, ads closed
    std::optional<engine::Vector2> play;
};

TapsToPlay PlayedHeadless(const fs::path& data) {
    engine::Log::SetEchoToStderr(false);
    NqToolKit::NqCommon::Reset();
    NqToolKit::NqFirebase::Reset();
    NqToolKit::NqCommonConst::Reset();
    Advertisements::Reset();
    TempFolder save;
    TapsToPlay taps;
    {
        route::HeadlessGame game({data, save.Path(), 7, true});
        std::ostringstream printed;
        route::RoutePlayer player(game.Engine(), printed, &game.Renderer());
        player.AnswerAdScreens(true);
        player.RecordTaps(true);
        game.Start();
        if (route::PlayRoute(player, route::GameRoute::ToHome({})) == 0) {
            taps.before = player.Seen();
            if (const auto play = player.Finder().Find("PLAY")) taps.play = play->at;
        }
    }
    Advertisements::Reset();
    NqToolKit::NqFirebase::Reset();
    NqToolKit::NqCommon::Reset();
    return taps;
}

// The window as the display shows it.
class WindowView {
public:
    WindowView(const VirtualDisplay& display, std::string id, fs::path scratch)
        : display_(display), id_(std::move(id)), dump_(std::move(scratch) / "window.xwd") {}
    std::optional<engine::Texture2D> Grab() const {
        if (!display_.Run("xwd -silent -id " + id_ + " -out " + dump_.string())) return std::nullopt;
        return ReadXwd(dump_);
    }
    // Whether the window shows what the headless frame showed across the tap's point.
    bool Shows(const route::RoutePlayer::SeenTap& seen) const {
        const auto picture = Grab();
        if (!picture) return false;
        int same = 0;
        const int y = static_cast<int>(seen.at.y);
        for (std::size_t i = 0; i < seen.row.size(); ++i) {
            const int x = static_cast<int>(seen.at.x) - route::RoutePlayer::kSeenHalfWidth + static_cast<int>(i);
            // The dump has no alpha: compare the colour only.
            if ((picture->GetPixel32(x, y) | 0xFF) == (seen.row[i] | 0xFF)) ++same;
        }
        return same * 10 >= static_cast<int>(seen.row.size()) * 9;
    }
    bool Click(const engine::Vector2& at) const {
        return display_.Run("xdotool mousemove --window " + id_ + " " + std::to_string(static_cast<int>(at.x)) + " " +
                            std::to_string(static_cast<int>(at.y)) + " click 1");
    }

private:
    const VirtualDisplay& display_;
    std::string id_;
    fs::path dump_;
};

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
    // Headless on the shipped data, whose probe is answered online as the local server answers here.
    const TapsToPlay taps = PlayedHeadless(VESTIQUE_SOURCE_DIR "/data");
    ASSERT_TRUE(taps.play) << "no PLAY button on the headless home";

    const VirtualDisplay display(scratch.Path());
    ASSERT_TRUE(display.Running()) << "Xvfb did not start; see " << scratch.Path();
    SpawnedProgram game({kProgram.string(), "--data", data.Path().string(), "--save", save.Path().string(), "--seconds",
                         "300"},
                        // The display's client libraries (D-Bus, the X driver) keep allocations to their
                        // end; under the sanitizers the window run leaves leak checking to the headless ones.
                        {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                        scratch / "game.txt");
    ASSERT_TRUE(game.Started());
    // The window has the game's title; the pointer moves within it, in frame pixels.
    const fs::path window = scratch / "window.txt";
    ASSERT_TRUE(display.Run("xdotool search --sync --name '^Vestique$' > " + window.string()));
    std::string id = ReadAll(window);
    const WindowView view(display, id.substr(0, id.find('\n')), scratch.Path());
    // Each answer the networks' screens wait for, clicked once the window shows it.
    for (const auto& seen : taps.before) {
        ASSERT_TRUE(WaitFor([&] { return view.Shows(seen) || game.Ended(); }, kHomeWait) && !game.Ended())
            << "the window never showed " << seen.what << "\n" << ReadAll(scratch / "game.txt");
        ASSERT_TRUE(view.Click(seen.at));
    }
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "home_view") || game.Ended(); }, kHomeWait) &&
                !game.Ended())
        << ReadAll(scratch / "game.txt");
    std::this_thread::sleep_for(kSettle);
    EXPECT_FALSE(Logged(save.Path(), "home_battle"));
    ASSERT_TRUE(view.Click(*taps.play));
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "home_battle"); }, kBattleWait))
        << "the click did not reach the play button\n" << ReadAll(scratch / "game.txt");
    // The first battle's picker points its tutorial hand at a choice: both dolls are on the stage.
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "tutorial_progress", {{"tutorial_step", 3}}) || game.Ended(); },
                        kBattleWait) &&
                !game.Ended())
        << "the battle's picker did not come\n" << ReadAll(scratch / "game.txt");
    EXPECT_TRUE(Logged(save.Path(), "level_start", {{"level_mode", "PK"}}));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const auto picture = view.Grab();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 960);
    fs::create_directories(kArtifacts);
    EXPECT_TRUE(engine::PngFile::Write((kArtifacts / "window_battle.png").string(), *picture));
    EXPECT_EQ(game.Stop(SIGTERM), 0) << ReadAll(scratch / "game.txt");
}

}  // namespace
}  // namespace vestique_test
