#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "ads/front/Advertisements.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/PngFile.h"
#include "foundation/save/PlayerPrefsData.h"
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

// Each run in this process starts with the toolkit's and the ad front's singletons anew.
void ResetToolkit() {
    Advertisements::Reset();
    NqToolKit::NqFirebase::Reset();
    NqToolKit::NqCommon::Reset();
    NqToolKit::NqCommonConst::Reset();
}

TapsToPlay PlayedHeadless(const fs::path& data) {
    engine::Log::SetEchoToStderr(false);
    ResetToolkit();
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
    ResetToolkit();
    return taps;
}

// The run of the window test below played headless first, on the same data and save: the taps to
// replay, and where each of the window's own gestures goes, after how many of them.
struct GestureRun {
    std::vector<route::RoutePlayer::SeenTap> taps;
    std::size_t beforeDrag = 0;
    std::size_t beforeTyping = 0;
    std::size_t beforeWheel = 0;
    engine::Vector2 grid;   // a cell of the wardrobe
    engine::Vector2 field;  // the profile's name
    engine::Vector2 list;   // a card of the series list
    std::string problem;
};

// A player past the first-run battle on the third PK day: the home offers the makeover.
void PrepareSave(const fs::path& data, const fs::path& save) {
    engine::Log::SetEchoToStderr(false);
    ResetToolkit();
    {
        route::HeadlessGame game({data, save, 7, true});
        PlayerPrefsData::SetTutorialBattleFinished(true);
        PlayerPrefsData::SetPK_DayNo(3);
        engine::PlayerPrefs::Save();
    }
    ResetToolkit();
}

bool PlayGestureRoute(route::RoutePlayer& player, GestureRun& run) {
    if (route::PlayRoute(player, route::GameRoute::ToHome({})) != 0) return false;
    // The makeover's first-run spotlights on the home, each leaving one thing to tap.
    const auto spotlit = [&player] {
        return player.Finder().Tappable().size() == 1 && !player.Tappable("PLAY") && !player.Tappable("Makeover");
    };
    for (int spotlight = 0; spotlight < 4 && spotlit(); ++spotlight) {
        if (!player.Tap(player.Finder().Tappable().front().Shown())) return false;
        player.Wait(1.0f);
    }
    if (!player.Tap("Makeover") || !player.ReachScene("SelfCare", 10.0f)) return false;
    player.Wait(1.5f);
    const auto cell = player.Finder().Find("Try");
    if (!cell) return false;
    run.beforeDrag = player.Seen().size();
    run.grid = cell->at;
    if (!player.Tap("Home") || !player.ReachScene("Main", 10.0f)) return false;
    player.Wait(2.0f);
    if (!player.Tap("Me")) return false;
    player.Wait(1.0f);
    const auto field = player.Finder().FindIf([](const route::TapTarget& t) { return t.name == "NameField"; });
    if (!field) return false;
    run.beforeTyping = player.Seen().size();
    run.field = field->at;
    if (!player.Tap("X")) return false;
    player.Wait(1.0f);
    if (!player.Tap("Series")) return false;
    player.Wait(1.0f);
    const auto card = player.Finder().FindIf([](const route::TapTarget& t) { return t.name == "PlayButton" || t.name == "UnlockButton"; });
    if (!card) return false;
    run.beforeWheel = player.Seen().size();
    run.list = card->at;
    return true;
}

GestureRun PlayedForGestures(const fs::path& data, const fs::path& save) {
    engine::Log::SetEchoToStderr(false);
    ResetToolkit();
    GestureRun run;
    {
        route::HeadlessGame game({data, save, 7, true});
        std::ostringstream printed;
        route::RoutePlayer player(game.Engine(), printed, &game.Renderer());
        player.AnswerAdScreens(true);
        player.RecordTaps(true);
        game.Start();
        if (!PlayGestureRoute(player, run)) {
            run.problem = player.Problem() + "; tappable: " + player.Finder().Describe() + "\n" + printed.str();
        }
        run.taps = player.Seen();
    }
    ResetToolkit();
    return run;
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
    bool Click(const engine::Vector2& at) const { return display_.Run("xdotool " + MoveTo(at) + " click 1"); }
    // A finger's stroke: pressed at `from`, moved to `to` in small steps, lifted there.
    bool Drag(const engine::Vector2& from, const engine::Vector2& to) const {
        std::string command = "xdotool " + MoveTo(from) + " mousedown 1";
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            command += " sleep 0.02 " + MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / kSteps));
        }
        return display_.Run(command + " mouseup 1");
    }
    // Wheel notches toward the player (button 5) over the point.
    bool WheelDown(const engine::Vector2& at, int notches) const {
        return display_.Run("xdotool " + MoveTo(at) + " click --repeat " + std::to_string(notches) + " --delay 50 5");
    }
    // Keyboard text and named keys go to the window under the pointer.
    bool Type(const std::string& text) const { return display_.Run("xdotool type --delay 60 '" + text + "'"); }
    bool Key(const std::string& name) const { return display_.Run("xdotool key " + name); }

private:
    std::string MoveTo(const engine::Vector2& at) const {
        return "mousemove --window " + id_ + " " + std::to_string(static_cast<int>(at.x)) + " " +
               std::to_string(static_cast<int>(at.y));
    }
    const VirtualDisplay& display_;
    std::string id_;
    fs::path dump_;
};

// The shipped data in a folder of its own, with the internet probe on a local web server, so the
// run is online and sends nothing out.
void CopyShippedData(const fs::path& to, const engine::LoopbackHttpServer& web) {
    fs::copy(VESTIQUE_SOURCE_DIR "/data", to, fs::copy_options::recursive);
    std::ofstream(to / "ConnectionConfigData.json", std::ios::trunc)
        << R"({"DomainsCheckInternet": [")" << web.Url("/probe") << R"("]})";
}

// The game in its window on the display.
std::unique_ptr<SpawnedProgram> StartWindow(const VirtualDisplay& display, const fs::path& data, const fs::path& save,
                                            const fs::path& scratch) {
    return std::make_unique<SpawnedProgram>(
        std::vector<std::string>{kProgram.string(), "--data", data.string(), "--save", save.string(), "--seconds", "300"},
        // The display's client libraries (D-Bus, the X driver) keep allocations to their end; under
        // the sanitizers the window run leaves leak checking to the headless ones.
        std::vector<std::string>{"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
        scratch / "game.txt");
}

// The window has the game's title; the pointer moves within it, in frame pixels.
std::string WindowId(const VirtualDisplay& display, const fs::path& scratch) {
    const fs::path window = scratch / "window.txt";
    if (!display.Run("xdotool search --sync --name '^Vestique$' > " + window.string())) return "";
    const std::string id = ReadAll(window);
    return id.substr(0, id.find('\n'));
}

// Each recorded tap, clicked once the window shows what the headless run showed across it.
::testing::AssertionResult Replay(const WindowView& view, SpawnedProgram& game, const fs::path& scratch,
                                  const std::vector<route::RoutePlayer::SeenTap>& taps, std::size_t from,
                                  std::size_t to) {
    for (std::size_t i = from; i < to && i < taps.size(); ++i) {
        if (!WaitFor([&] { return view.Shows(taps[i]) || game.Ended(); }, kHomeWait) || game.Ended()) {
            return ::testing::AssertionFailure() << "the window never showed " << taps[i].what << "\n"
                                                 << ReadAll(scratch / "game.txt");
        }
        if (!view.Click(taps[i].at)) return ::testing::AssertionFailure() << "could not click " << taps[i].what;
    }
    return ::testing::AssertionSuccess();
}

// How many pixels of a column of the picture differ between two grabs.
int ChangedAlong(const engine::Texture2D& before, const engine::Texture2D& after, int x, int top, int bottom) {
    int changed = 0;
    for (int y = top; y < bottom; ++y) changed += (before.GetPixel32(x, y) | 0xFF) != (after.GetPixel32(x, y) | 0xFF);
    return changed;
}

// The game in its window on a virtual display, over a copy of the shipped data.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!VirtualDisplay::ToolsInstalled()) {
            GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed (scripts/setup.sh installs them): the window is not tested";
        }
        if (!fs::exists(kProgram)) GTEST_SKIP() << "the program is not built";
        web = std::make_unique<engine::LoopbackHttpServer>(
            std::map<std::string, engine::LoopbackHttpServer::Answer>{{"/probe", {200, "<html>ok</html>"}}});
        CopyShippedData(data.Path(), *web);
    }
    // Starts the game's window on the save folder.
    ::testing::AssertionResult Open() {
        display = std::make_unique<VirtualDisplay>(scratch.Path());
        if (!display->Running()) return ::testing::AssertionFailure() << "Xvfb did not start; see " << scratch.Path();
        game = StartWindow(*display, data.Path(), save.Path(), scratch.Path());
        if (!game->Started()) return ::testing::AssertionFailure() << "the game did not start";
        view = std::make_unique<WindowView>(*display, WindowId(*display, scratch.Path()), scratch.Path());
        return ::testing::AssertionSuccess();
    }
    std::string Output() const { return ReadAll(scratch / "game.txt"); }

    TempFolder data;
    TempFolder save;
    TempFolder scratch;
    std::unique_ptr<engine::LoopbackHttpServer> web;
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<SpawnedProgram> game;
    std::unique_ptr<WindowView> view;
};

// The game in a window on a virtual display: the mouse clicks the home's play button where it is
// drawn, and the battle comes on screen.
TEST_F(WindowTest, ClickingPlayWhereItIsDrawnOpensTheBattle) {
    // Headless on the shipped data, whose probe is answered online as the local server answers here.
    const TapsToPlay taps = PlayedHeadless(VESTIQUE_SOURCE_DIR "/data");
    ASSERT_TRUE(taps.play) << "no PLAY button on the headless home";
    ASSERT_TRUE(Open());
    // Each answer the networks' screens wait for, clicked once the window shows it.
    ASSERT_TRUE(Replay(*view, *game, scratch.Path(), taps.before, 0, taps.before.size()));
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "home_view") || game->Ended(); }, kHomeWait) &&
                !game->Ended())
        << Output();
    std::this_thread::sleep_for(kSettle);
    EXPECT_FALSE(Logged(save.Path(), "home_battle"));
    ASSERT_TRUE(view->Click(*taps.play));
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "home_battle"); }, kBattleWait))
        << "the click did not reach the play button\n" << Output();
    // The first battle's picker points its tutorial hand at a choice: both dolls are on the stage.
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "tutorial_progress", {{"tutorial_step", 3}}) || game->Ended(); },
                        kBattleWait) &&
                !game->Ended())
        << "the battle's picker did not come\n" << Output();
    EXPECT_TRUE(Logged(save.Path(), "level_start", {{"level_mode", "PK"}}));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const auto picture = view->Grab();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 960);
    fs::create_directories(kArtifacts);
    EXPECT_TRUE(engine::PngFile::Write((kArtifacts / "window_battle.png").string(), *picture));
    EXPECT_EQ(game->Stop(SIGTERM), 0) << Output();
}

// A player's hands on the window: a finger's stroke scrolls the wardrobe, the wheel the series
// list, and the keyboard types the profile's name (with a slip taken back) and ends it with Return.
TEST_F(WindowTest, TheWardrobeDragsTheSeriesListWheelsAndTheNameTakesTyping) {
    TempFolder prepared;
    TempFolder headlessSave;
    // The ad front's debug mode shows no ad, so no interstitial comes between the gestures however
    // long the window takes over them.
    std::string ads = ReadAll(data / "AdSettingsData.json");
    const std::size_t debug = ads.find("\"debugMode\": false");
    ASSERT_NE(debug, std::string::npos);
    ads.replace(debug, std::string("\"debugMode\": false").size(), "\"debugMode\": true");
    std::ofstream(data / "AdSettingsData.json", std::ios::trunc) << ads;
    PrepareSave(data.Path(), prepared.Path());
    fs::copy(prepared.Path(), headlessSave.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(prepared.Path(), save.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const GestureRun run = PlayedForGestures(data.Path(), headlessSave.Path());
    ASSERT_TRUE(run.problem.empty()) << run.problem;

    ASSERT_TRUE(Open());
    const auto settled = [this] {
        std::this_thread::sleep_for(kSettle);
        return view->Grab();
    };

    // The wardrobe: a stroke up its grid brings the next rows in.
    ASSERT_TRUE(Replay(*view, *game, scratch.Path(), run.taps, 0, run.beforeDrag));
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "level_start", {{"level_mode", "Makeover"}}); }, kHomeWait))
        << Output();
    fs::create_directories(kArtifacts);
    const auto gridBefore = settled();
    ASSERT_TRUE(view->Drag(run.grid, run.grid - engine::Vector2{0, 150}));
    const auto gridAfter = settled();
    ASSERT_TRUE(gridBefore && gridAfter);
    const int x = static_cast<int>(run.grid.x);
    const int y = static_cast<int>(run.grid.y);
    EXPECT_GT(ChangedAlong(*gridBefore, *gridAfter, x, y - 60, y + 40), 10) << "the grid did not move";
    EXPECT_TRUE(engine::PngFile::Write((kArtifacts / "window_wardrobe_dragged.png").string(), *gridAfter));

    // The profile's name, typed.
    ASSERT_TRUE(Replay(*view, *game, scratch.Path(), run.taps, run.beforeDrag, run.beforeTyping));
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "home_info"); }, kHomeWait)) << Output();
    std::this_thread::sleep_for(kSettle);
    ASSERT_TRUE(view->Click(run.field));
    // Off with the "You" shown, then a name with a slip taken back. (Other scripts are typed in the
    // headless tests: the virtual keyboard's keymap changes for them race with the window.)
    ASSERT_TRUE(view->Key("BackSpace BackSpace BackSpace"));
    ASSERT_TRUE(view->Type("Zoex"));
    ASSERT_TRUE(view->Key("BackSpace"));
    ASSERT_TRUE(view->Type("7"));
    ASSERT_TRUE(view->Key("Return"));
    ASSERT_TRUE(WaitFor([&] { return Logged(save.Path(), "profile_change_name") || game->Ended(); }, kHomeWait) &&
                !game->Ended())
        << "the typed name did not end its edit\n" << Output();
    // The popup logs the name as the edit ends.
    EXPECT_NE(Output().find("\nZoe7\n"), std::string::npos) << Output();

    // The series list, wheeled.
    ASSERT_TRUE(Replay(*view, *game, scratch.Path(), run.taps, run.beforeTyping, run.beforeWheel));
    const auto listBefore = settled();
    ASSERT_TRUE(view->WheelDown(run.list, 3));
    const auto listAfter = settled();
    ASSERT_TRUE(listBefore && listAfter);
    EXPECT_GT(ChangedAlong(*listBefore, *listAfter, static_cast<int>(run.list.x), static_cast<int>(run.list.y) - 100,
                           static_cast<int>(run.list.y) + 100),
              10)
        << "the list did not move";
    EXPECT_TRUE(engine::PngFile::Write((kArtifacts / "window_series_wheeled.png").string(), *listAfter));
    EXPECT_EQ(game->Stop(SIGTERM), 0) << Output();
}
}  // namespace
}  // namespace vestique_test
