#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs/SqlitePrefsStore.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "platform/events/EventLog.h"
#include "tests/support/TempFolder.h"

namespace vestique_test {
namespace {

namespace fs = std::filesystem;

const fs::path kRoutePlayer = VESTIQUE_BINARY_DIR "/route_player";
// Pictures of the route are kept with the build, for a person to look at.
const fs::path kArtifacts = VESTIQUE_BINARY_DIR "/artifacts";
// Game minutes per explorer run: enough to reach every scene, short enough for CI.
constexpr int kExploreMinutes = 5;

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

// One run of the route player from a fresh save folder, its gallery in HOME/Pictures as the
// desktop's would be.
RouteRun RunRoutePlayer(const fs::path& home, const std::string& options) {
    const std::string command = "XDG_PICTURES_DIR=" + (home / "Pictures").string() + " " + kRoutePlayer.string() +
                                " --save " + (home / "save").string() + " " + options + " > " +
                                (home / "out.txt").string() + " 2> " + (home / "log.txt").string();
    RouteRun run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.printed = ReadAll(home / "out.txt");
    run.log = ReadAll(home / "log.txt");
    return run;
}

RouteRun PlayRoute(const fs::path& home, const fs::path& pictures, const std::string& options = "") {
    return RunRoutePlayer(home, (pictures.empty() ? "" : "--pictures " + pictures.string() + " ") + options);
}

int StoredInt(const fs::path& save, const char* key) {
    const engine::SqlitePrefsStore store(save);
    const auto value = store.Get(key);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : -1;
}

long PhotosIn(const fs::path& album) {
    if (!fs::is_directory(album)) return 0;
    return std::distance(fs::directory_iterator(album), fs::directory_iterator());
}

// The makeover tutorial's four steps, each stored as done.
void ExpectMakeoverTutorialDone(const fs::path& save) {
    for (const char* key : {"TutorialBodyFinished_key", "TutorialSkinCareFinished_key",
                            "TutorialClickSkinCareFinished_key", "TutorialSelfCareFinished"}) {
        EXPECT_EQ(StoredInt(save, key), 1) << key;
    }
}

std::vector<platform::EventRecord> Analytics(const fs::path& save) {
    std::vector<platform::EventRecord> found;
    for (auto& record : platform::EventLog::ReadFile(save / platform::EventLog::FILE_NAME)) {
        if (record.service == "firebase_analytics") found.push_back(std::move(record));
    }
    return found;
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
    EXPECT_TRUE(InOrder(lines, {"scene Boot", "scene Loading", "scene Main", "picture home.png on Main",
                                "tap PLAY (PlayButton) at 270,790 on Main", "scene Gameplay", "screen PopupPicker",
                                "picture battle_picker.png on Gameplay", "screen PopupEndGame", "screen PupupUnlockRank",
                                "scene Main", "battle 1 won", "tap Makeover (SelfCareButton) at 465,290 on Main",
                                "scene SelfCare", "picture makeover_try.png on SelfCare", "screen PopupScreenShot",
                                "tap Home (HomeButton) at 50,50 on SelfCare", "scene Main"}))
        << run.printed;
    EXPECT_EQ(lines.back().rfind("route complete: ", 0), 0u) << run.printed;
    const int battles = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("battle ", 0) == 0 && (line.ends_with(" won") || line.ends_with(" lost"));
    }));
    const int wins = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("battle ", 0) == 0 && line.ends_with(" won");
    }));
    EXPECT_EQ(wins, 2) << run.printed;
    for (const char* picture : {"home.png", "battle_picker.png", "makeover_try.png"}) {
        EXPECT_TRUE(fs::is_regular_file(kArtifacts / picture)) << picture;
    }

    // The store: two PK wins past the first day, the rank's EXP, the coins the records add up to,
    // the bought dress worn and owned.
    const fs::path save = home / "save";
    const engine::SqlitePrefsStore store(save);
    auto intOf = [&store](const char* key) {
        const auto value = store.Get(key);
        return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : -1;
    };
    auto textOf = [&store](const char* key) {
        const auto value = store.Get(key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : std::string();
    };
    EXPECT_EQ(intOf(PlayerPrefsData::PK_DayNoKey), 1 + wins);
    EXPECT_EQ(intOf(PlayerPrefsData::SelfCare_DayNoKey), 1);
    EXPECT_EQ(intOf(PlayerPrefsData::TutorialBattleFinishedKey), 1);
    EXPECT_GT(intOf(PlayerPrefsData::CurrentExpRankKey) + intOf(PlayerPrefsData::CurrentRankKey), 0);
    EXPECT_NE(textOf(PlayerPrefsData::CurrentEquipsKey).find("Dress/"), std::string::npos)
        << textOf(PlayerPrefsData::CurrentEquipsKey);
    EXPECT_NE(textOf(PlayerPrefsData::SkinUnlockedKey), "");

    // The event log: a level record opened and closed for each battle and for the makeover, the
    // coins each one ends with as the next one starts with, and the balance stored at the end.
    const std::vector<platform::EventRecord> records = Analytics(save);
    std::vector<const platform::EventRecord*> starts;
    std::vector<const platform::EventRecord*> ends;
    for (const auto& record : records) {
        if (record.name == "level_start") starts.push_back(&record);
        if (record.name == "level_end") ends.push_back(&record);
    }
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(battles + 1));
    ASSERT_EQ(ends.size(), starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::string mode = i + 1 < starts.size() ? "PK" : "Makeover";
        EXPECT_EQ(starts[i]->parameters["level_mode"], mode) << i;
        EXPECT_EQ(ends[i]->parameters["level_mode"], mode) << i;
        EXPECT_EQ(ends[i]->parameters["level_name"], starts[i]->parameters["level_name"]) << i;
    }
    EXPECT_EQ(starts.back()->parameters["level_name"], "level_1");
    EXPECT_GT(ends.back()->parameters["resource_out"].get<int>(), 0);  // the dress's price
    EXPECT_EQ(ends.back()->parameters["resource_in"], 1000);             // the coin pack's third video
    EXPECT_EQ(intOf(ResourcesManager::CoinKey), ends.back()->parameters["resource_amount"].get<int>());
    const std::vector<std::string> names = EventNames(save);
    EXPECT_TRUE(InOrder(names, {"firebase_analytics loading_start", "firebase_analytics loading_end",
                                "firebase_analytics tutorial_begin", "firebase_analytics home_battle",
                                "firebase_analytics tutorial_complete", "firebase_analytics home_makeover",
                                "firebase_analytics makeover_photo_save"}));

    ExpectMakeoverTutorialDone(save);
    // The saved photo, in the desktop's album; "No, thanks" tapped once per won battle.
    EXPECT_EQ(PhotosIn(home / "Pictures" / "Vestique"), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("tap No, thanks"); }),
              wins)
        << run.printed;
}

// Offline the probe fails and the networks keep only the videos they hold: the route still ends,
// with the tutorial done and the photo saved.
TEST_F(RoutePlayerTest, OfflineTheWholeRouteStillEnds) {
    const RouteRun run = PlayRoute(home.Path(), {}, "--offline");
    ASSERT_EQ(run.code, 0) << run.printed << "\n--- log ---\n" << Tail(run.log);
    EXPECT_EQ(Lines(run.printed).back().rfind("route complete: ", 0), 0u) << run.printed;
    ExpectMakeoverTutorialDone(home / "save");
    EXPECT_EQ(PhotosIn(home / "Pictures" / "Vestique"), 1);
}

// A photo that cannot be saved is a step not taken: the gallery's folder is a file.
TEST_F(RoutePlayerTest, APhotoNotSavedFailsTheRoute) {
    std::ofstream(home / "Pictures") << "not a folder";
    const RouteRun run = PlayRoute(home.Path(), {});
    EXPECT_EQ(run.code, 1) << run.printed;
    EXPECT_NE(run.printed.find("(save the photo to the gallery): no photo was saved in "), std::string::npos)
        << run.printed;
}

// The explorer, a few seeds online and offline, for a short span of game time.
TEST_F(RoutePlayerTest, TheExplorerFindsNothingBroken) {
    for (const std::string options : {"--seed 1", "--seed 2 --offline", "--seed 3", "--seed 4 --offline"}) {
        SCOPED_TRACE(options);
        TempFolder folder;
        const RouteRun run = RunRoutePlayer(folder.Path(), "--explore " + std::to_string(kExploreMinutes) + " " + options);
        EXPECT_EQ(run.code, 0) << run.printed << "\n--- log ---\n" << Tail(run.log);
        EXPECT_NE(run.printed.find("explore held for "), std::string::npos) << run.printed;
    }
}

// The same seed, the same route: the same taps, screens and events, run after run, whether frames
// are drawn for pictures or not (the photo lands on the same frame either way).
TEST_F(RoutePlayerTest, TheSameSeedPlaysTheSameRoute) {
    TempFolder again;
    const RouteRun first = PlayRoute(home.Path(), {});
    const RouteRun second = PlayRoute(again.Path(), again / "pictures");
    ASSERT_EQ(first.code, 0) << first.printed;
    // The drawn run says so where it writes its pictures; nothing else differs.
    std::vector<std::string> drawn = Lines(second.printed);
    std::erase_if(drawn, [](const std::string& line) { return line.starts_with("picture "); });
    EXPECT_EQ(drawn, Lines(first.printed));
    EXPECT_EQ(EventNames(again / "save"), EventNames(home / "save"));
}

}  // namespace
}  // namespace vestique_test
