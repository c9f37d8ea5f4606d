/*
 * Runs the built program as a separate process and checks it from outside: exit status, printed
 * text and the files it leaves behind. RunProgram starts it through Start, collects the status
 * through Wait and reads the output back with ReadAll; the signal tests call Start and Wait
 * themselves so that they can act while the program runs. The fixture gives each test its own
 * data, save and scratch folders, and Headless builds the usual arguments from them. Across the
 * tests, 0 stands for a good run, 1 for a run that failed or could not start its work, and 2 for a
 * command line that was refused.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"
#include "toolkit/analytics/NqFirebase.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace vestique_test {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = VESTIQUE_BINARY_DIR "/app/vestique";

// The code also stays -1 when the process could not be started or waited for, so no expected
// status matches by accident.
struct Outcome {
    int code = -1;  // the exit status; -1 when a signal ended the process
    std::string printed;
};

// A file that does not exist reads as an empty string. The wait loops below depend on this, as
// they poll before the program has written anything.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The environment of a run: the user's folders point into `home`, so a run that reaches the game
// without --save (or with a faulty command line) touches nothing of the user's.
std::vector<std::string> Environment(const fs::path& home) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        // HOME is matched with its equals sign, so a longer name such as HOMEPAGE is kept, while
        // the whole XDG_ family is dropped.
        if (!variable.starts_with("HOME=") && !variable.starts_with("XDG_")) variables.emplace_back(variable);
    }
    // Each variable gets its own subfolder: with home /tmp/a, HOME becomes /tmp/a/HOME. The
    // folders are named here, not created.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR"}) {
        variables.push_back(std::string(name) + "=" + (home / name).string());
    }
    return variables;
}

// Starts the program with its output in `outFile`; returns the process id.
pid_t Start(const fs::path& program, const std::vector<std::string>& args, const fs::path& outFile) {
    // The spawn call wants pointers to non-const characters. They point into the caller's strings,
    // which outlive the call, and the list has to end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: descriptor 1 is opened on the file first, then 2 is made a duplicate of
    // it. Sharing one open file, the two streams also share its write position and do not
    // overwrite each other.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> variables = Environment(outFile.parent_path());
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno, so any non-zero result is
    // turned into the -1 that callers test for.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Blocks until the process ends. A process killed by a signal gives -1 rather than 0, which is how
// the signal tests tell an orderly quit from a sudden death.
int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program and waits for it; `scratch` takes what it printed.
Outcome RunProgram(const std::vector<std::string>& args, const fs::path& scratch, const fs::path& program = kProgram) {
    // The same file serves every run in a folder. Start truncates it, so a case cannot match text
    // printed by the case before.
    const fs::path out = scratch / "printed.txt";
    Outcome outcome;
    const pid_t pid = Start(program, args, out);
    if (pid < 0) return outcome;
    outcome.code = Wait(pid);
    outcome.printed = ReadAll(out);
    return outcome;
}

// The folders are members, so each test begins with an empty save folder and its own copy of the
// data, which it may damage freely.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!fs::exists(kProgram)) GTEST_SKIP() << "the program is not built";
        // The shipped data, with the internet probe pointed at a closed local port: the runs send nothing out.
        fs::copy(VESTIQUE_SOURCE_DIR "/data", data_.Path(), fs::copy_options::recursive);
        std::ofstream(data_ / "ConnectionConfigData.json", std::ios::trunc)
            << R"({"DomainsCheckInternet": ["http://127.0.0.1:9/"]})";
    }
    // Puts the caller's arguments after the common ones, so an option's values stay together at
    // the end of the line.
    std::vector<std::string> Headless(std::vector<std::string> more) const {
        std::vector<std::string> args{"--headless", "--data", data_.Path().string(), "--save", save_.Path().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    TempFolder data_;
    TempFolder save_;
    TempFolder scratch_;
};

TEST_F(ProgramTest, CommandLinesAreReadAsLongOptions) {
    // A folder that exists but has nothing in it, to tell "does not exist" from "holds no data
    // assets" in the last two cases.
    const fs::path empty = scratch_ / "empty";
    fs::create_directories(empty);
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string printed;
    };
    // Help wins over a bad option on either side of it. Values that are no finite number are
    // refused, and so is 1e39, which fits a double but exceeds the largest float, about 3.4e38. An
    // option that takes two values does not accept another option as its second. After a bare "--"
    // even "--frames" is a plain argument. Command-line errors give 2; a data folder that is
    // missing or empty gives 1.
    const Case cases[] = {
        {{"--version"}, 0, "vestique 0."},
        {{"--help", "--bogus"}, 0, "usage: vestique"},
        {{"--frames", "nan", "--help"}, 0, "usage: vestique"},
        {{"--seconds", "nan"}, 2, "--seconds takes a finite number of seconds"},
        {{"--seconds=inf"}, 2, "--seconds takes a finite number of seconds"},
        {{"--seconds", "1e39"}, 2, "--seconds takes a finite number of seconds"},
        {{"--seconds", "-1"}, 2, "--seconds takes a finite number of seconds, 0 or more (got \"-1\")"},
        {{"--frames=-5"}, 2, "--frames takes a whole number, 0 or more"},
        {{"--frames", "1.5"}, 2, "--frames takes a whole number"},
        {{"--seed", "-1"}, 2, "--seed takes a whole number"},
        {{"--screenshot-at", "1", "--save", "X"}, 2, "--screenshot-at takes SECONDS FILE"},
        {{"--screenshot-at", "nan", "x.png"}, 2, "--screenshot-at takes a finite number of seconds"},
        {{"--data"}, 2, "--data takes DIR"},
        {{"--headless=yes"}, 2, "--headless takes no value"},
        {{"--bogus"}, 2, "unknown option: --bogus"},
        {{"--headless", "--", "--frames"}, 2, "unexpected argument: --frames"},
        {{"stray"}, 2, "unexpected argument: stray"},
        {{"--data", "/nonexistent/vestique-data"}, 1, "the data folder /nonexistent/vestique-data does not exist"},
        {{"--data=" + empty.string()}, 1, "the data folder " + empty.string() + " holds no data assets"},
    };
    for (const auto& c : cases) {
        // Added to each failure message, since the cases share one loop and the same two checks.
        const std::string shown = ::testing::PrintToString(c.args);
        const Outcome outcome = RunProgram(c.args, scratch_.Path());
        EXPECT_EQ(outcome.code, c.code) << shown << "\n" << outcome.printed;
        EXPECT_NE(outcome.printed.find(c.printed), std::string::npos) << shown << "\n" << outcome.printed;
    }
}

TEST_F(ProgramTest, ValuesTakeBothFormsAndDashesEndTheOptions) {
    // Mixes "--name=value" with "--name value" and ends in a "--" with nothing after it, which is
    // allowed.
    const Outcome outcome = RunProgram({"--headless", "--frames=3", "--seed=7", "--data=" + data_.Path().string(), "--save",
                                 save_.Path().string(), "--"},
                                scratch_.Path());
    EXPECT_EQ(outcome.code, 0) << outcome.printed;
    // The event log in this folder shows that the separately written --save value was taken.
    EXPECT_TRUE(fs::exists(save_ / "events.jsonl"));
}

// A screenshot is written only over a regular file (or as a new one), and one that could not be
// written or never came due makes the exit status report it.
TEST_F(ProgramTest, ScreenshotsAskedForReportTheirFailure) {
    // Opening a pipe for writing can block until someone reads it, and nobody does here, so the
    // program has to look at the file type before it opens the path.
    const fs::path fifo = scratch_ / "pipe.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The name looks like a picture, but the link leads to a device.
    fs::create_symlink("/dev/null", scratch_ / "link.png");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string printed;
    };
    // A target of the wrong kind is refused as a command-line error, 2. A folder that does not
    // exist, or a time the three frames do not reach, shows up as 1. The last case is the good
    // one, so the failures above it cannot come from the option itself.
    const Case cases[] = {
        {Headless({"--frames", "3", "--screenshot-at", "0", fifo.string()}), 2, "pipe.png is not a regular file"},
        {Headless({"--frames", "3", "--screenshot-at", "0", "/dev/null"}), 2, "/dev/null is not a regular file"},
        {Headless({"--frames", "3", "--screenshot-at", "0", (scratch_ / "link.png").string()}), 2, "link.png is not a regular file"},
        {Headless({"--frames", "3", "--screenshot-at", "0", (scratch_ / "no/such/folder.png").string()}), 1,
         "Could not write the picture"},
        {Headless({"--frames", "3", "--screenshot-at", "100", (scratch_ / "late.png").string()}), 1, "not taken"},
        {Headless({"--frames", "3", "--screenshot-at", "0", (scratch_ / "shot.png").string()}), 0, "written to"},
    };
    for (const auto& c : cases) {
        const std::string shown = ::testing::PrintToString(c.args);
        const Outcome outcome = RunProgram(c.args, scratch_.Path());
        EXPECT_EQ(outcome.code, c.code) << shown << "\n" << outcome.printed;
        EXPECT_NE(outcome.printed.find(c.printed), std::string::npos) << shown << "\n" << outcome.printed;
    }
    // The refused pipe is still a pipe: it was not replaced by a picture.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_regular_file(scratch_ / "shot.png"));
}

TEST_F(ProgramTest, ADataAssetThatCannotBeReadRunsButFails) {
    // Exactly one asset is broken, which the "1 data asset(s)" below counts. The run still plays
    // its frames and reports the problem through the exit status.
    std::ofstream(data_ / "Audio/SoundLibrary.json", std::ios::trunc) << "{ not json";
    const Outcome outcome = RunProgram(Headless({"--frames", "30"}), scratch_.Path());
    EXPECT_EQ(outcome.code, 1) << outcome.printed;
    EXPECT_NE(outcome.printed.find("1 data asset(s) could not be read from " + data_.Path().string()), std::string::npos)
        << outcome.printed;
}

TEST_F(ProgramTest, ASaveFolderThatCannotBeMadeRunsButFails) {
    // A regular file stands where a parent folder is needed, so "file/save" cannot be created
    // whatever rights the user has.
    std::ofstream(scratch_ / "file") << "x";
    const Outcome outcome =
        RunProgram({"--headless", "--frames", "3", "--data", data_.Path().string(), "--save", (scratch_ / "file/save").string()},
            scratch_.Path());
    EXPECT_EQ(outcome.code, 1) << outcome.printed;
    EXPECT_NE(outcome.printed.find("cannot make the save folder"), std::string::npos) << outcome.printed;
}

// A save folder whose store or event log cannot be used stops the run at once, before anything is
// played that could not be kept, and leaves what is there as it is.
TEST_F(ProgramTest, AStoreOrEventLogThatCannotBeUsedStopsAtOnce) {
    struct Case {
        const char* name;
        bool pipe;  // else a folder
    };
    for (const Case& c : {Case{"events.jsonl", true}, Case{"prefs.sqlite", true}, Case{"prefs.sqlite", false}}) {
        SCOPED_TRACE(std::string(c.name) + (c.pipe ? " as a pipe" : " as a folder"));
        // A new folder for each case, so that what one case plants does not affect the next.
        TempFolder save;
        const fs::path planted = save / c.name;
        if (c.pipe) {
            ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
        } else {
            fs::create_directory(planted);
        }
        const Outcome outcome = RunProgram(
            {"--headless", "--frames", "600", "--data", data_.Path().string(), "--save", save.Path().string()},
            scratch_.Path());
        EXPECT_EQ(outcome.code, 1) << outcome.printed;
        EXPECT_NE(outcome.printed.find("the save folder cannot be used"), std::string::npos) << outcome.printed;
        // Looks at the entry itself without following links, and expects the same kind of entry
        // that was planted.
        EXPECT_EQ(fs::symlink_status(planted).type(), c.pipe ? fs::file_type::fifo : fs::file_type::directory);
    }
}

TEST_F(ProgramTest, ASecondGameOnTheSameSaveFolderStopsAtOnce) {
    // This test holds the folder's lock, as a running game would.
    const int fd = ::open((save_ / "vestique.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    const Outcome outcome = RunProgram(Headless({"--frames", "3"}), scratch_.Path());
    EXPECT_EQ(outcome.code, 1) << outcome.printed;
    EXPECT_NE(outcome.printed.find("another Vestique is running on the save folder " + save_.Path().string()),
              std::string::npos)
        << outcome.printed;
    // The refusal comes before the store is created, so the second game leaves no database behind.
    EXPECT_FALSE(fs::exists(save_ / "prefs.sqlite"));
    ::close(fd);
    // Closing the descriptor released the lock. The lock file itself remains, and its mere
    // presence must not stop a later game.
    EXPECT_EQ(RunProgram(Headless({"--frames", "3"}), scratch_.Path()).code, 0);
}

// The program finds its data next to itself: `<bin>/data` or `<bin>/../share/vestique/data`.
TEST_F(ProgramTest, TheDataFolderIsFoundNextToTheProgram) {
    // No --data is passed in either half, so the result depends on where the copied program lies.
    // This first copy has no data beside it and has to name the place it looked in.
    fs::create_directories(scratch_ / "bare");
    fs::copy_file(kProgram, scratch_ / "bare/vestique");
    const Outcome bare = RunProgram({"--headless", "--frames", "3", "--save", save_.Path().string()}, scratch_.Path(),
                             scratch_ / "bare/vestique");
    EXPECT_EQ(bare.code, 1) << bare.printed;
    EXPECT_NE(bare.printed.find("no data folder next to the program (looked for " + (scratch_ / "bare/data").string()),
              std::string::npos)
        << bare.printed;

    // The installed layout: from usr/bin the data is reached through ../share/vestique/data.
    fs::create_directories(scratch_ / "usr/bin");
    fs::create_directories(scratch_ / "usr/share/vestique");
    fs::copy_file(kProgram, scratch_ / "usr/bin/vestique");
    fs::copy(data_.Path(), scratch_ / "usr/share/vestique/data", fs::copy_options::recursive);
    const Outcome installed = RunProgram({"--headless", "--frames", "3", "--save", save_.Path().string()}, scratch_.Path(),
                                  scratch_ / "usr/bin/vestique");
    EXPECT_EQ(installed.code, 0) << installed.printed;
    // A zero exit status alone would not show that the resources were found, so the output is
    // searched for the complaint as well.
    EXPECT_EQ(installed.printed.find("Resource not found"), std::string::npos) << installed.printed;
}

// Ctrl-C, SIGTERM and SIGHUP end the run through the quit path: the user-activity record is saved.
TEST_F(ProgramTest, QuitSignalsRunTheQuitPath) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // A new save folder for each signal; otherwise the events and the activity record of the
        // previous run would satisfy the checks of this one.
        TempFolder save;
        const fs::path out = scratch_ / "signalled.txt";
        // The frame count is far beyond what the test waits for, so it is the signal that ends the
        // run.
        const pid_t pid = Start(kProgram,
                                {"--headless", "--frames", "100000000", "--data", data_.Path().string(), "--save",
                                 save.Path().string()},
                                out);
        // This has to stop the test on failure: kill with a pid of -1 would signal every process
        // the user is allowed to signal.
        ASSERT_GT(pid, 0);
        // A process test has to wait in real time for the game to be running; bounded.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The first_open event marks the game as running. If it does not appear in time the loop
        // simply ends, and the checks after the signal decide the result.
        while (ReadAll(save / "events.jsonl").find("first_open") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid, signal);
        // Waiting first also means the process has ended before its store is opened below. Death
        // by the signal itself would give -1.
        EXPECT_EQ(Wait(pid), 0) << ReadAll(out);
        engine::SqlitePrefsStore store(save.Path());
        EXPECT_TRUE(store.Has(NqToolKit::NqFirebase::USER_ACTIVE_KEY)) << ReadAll(out);
    }
}

// Online, a quit while the start-up's probe waits on a page that never answers: the frame's wait for
// it ends with the probe aborted, and the run goes through the quit path.
TEST_F(ProgramTest, AQuitAbortsTheWebTransfersInFlight) {
    // Start copies this process's environment, so the proxy settings are removed before it is
    // called. With a proxy set, the probe might not reach the local server.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        unsetenv(name);
    }
    // No pages are needed, as the probe is sent to the server's hanging path. The server stays
    // alive until the test ends, so the request is not cut short from its side.
    const engine::LoopbackHttpServer server({});
    // Replaces the closed port that SetUp wrote, before the program reads the file.
    std::ofstream(data_ / "ConnectionConfigData.json", std::ios::trunc)
        << R"({"DomainsCheckInternet": [")" << server.Url(engine::LoopbackHttpServer::kHangPath) << R"("]})";
    const fs::path out = scratch_ / "aborted.txt";
    const pid_t pid = Start(kProgram, Headless({"--online", "--frames", "100000000"}), out);
    ASSERT_GT(pid, 0);
    // A process test has to wait in real time for the probe to reach the server; bounded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Held counts the requests the server is keeping open; above zero, the probe is known to be in
    // flight.
    while (server.Held() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Without a held request the signal would test an ordinary quit, so the test stops here and
    // shows the program's output.
    ASSERT_GT(server.Held(), 0) << ReadAll(out);
    ::kill(pid, SIGTERM);
    EXPECT_EQ(Wait(pid), 0) << ReadAll(out);
    const std::string log = ReadAll(out);
    // The two log checks belong together: the transfer was aborted by the quit, and did not merely
    // run into its own time-out before the program left.
    EXPECT_NE(log.find("Aborting the outside work in flight"), std::string::npos) << log;
    EXPECT_EQ(log.find("gave no answer within its time-out"), std::string::npos) << log;
    // The record in the store shows that the quit path ran to the point of saving, even with a
    // transfer pending.
    engine::SqlitePrefsStore store(save_.Path());
    EXPECT_TRUE(store.Has(NqToolKit::NqFirebase::USER_ACTIVE_KEY)) << log;
}

}  // namespace
}  // namespace vestique_test
