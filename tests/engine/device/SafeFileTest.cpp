/*
 * Tries file creation, opening and moving on a real temporary folder in which names are already
 * held by links, pipes, folders or files. The tests plant those obstacles, call SafeFile's static
 * functions and then read back both the result and what was planted. The file at elsewhere_ serves
 * as a link target: its text "keep" would change if something wrote through a link.
 */
#include "engine/device/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// instead of throwing.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SafeFileTest : public ::testing::Test {
protected:
    vestique_test::TempFolder temp_;
    // Built from temp_, which therefore has to be declared first.
    const fs::path elsewhere_ = temp_ / "elsewhere.txt";
};

// Whatever holds a name (a link to a file, a link to nothing, a pipe, a file) is left as it is and
// the next free name is taken; nothing is written through a link.
TEST_F(SafeFileTest, ANewFileNeverOpensWhatIsAtItsName) {
    std::ofstream(elsewhere_) << "keep";
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas below can capture nothing and get both paths as
        // arguments.
        void (*plant)(const fs::path& at, const fs::path& elsewhere);
    };
    const Case cases[] = {
        {"link.png", [](const fs::path& at, const fs::path& to) { fs::create_symlink(to, at); }},
        {"dangling.png", [](const fs::path& at, const fs::path& to) { fs::create_symlink(to.string() + ".none", at); }},
        {"pipe.png", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"file.png", [](const fs::path& at, const fs::path&) { std::ofstream(at) << "old"; }},
    };
    for (const Case& c : cases) {
        const fs::path at = temp_ / c.name;
        c.plant(at, elsewhere_);
        // The name is taken in each case, so the file lands on the first alternative, for example
        // link-1.png for link.png.
        SafeFile file = SafeFile::CreateNew(at);
        ASSERT_TRUE(file.IsOpen()) << c.name << ": " << file.Problem();
        EXPECT_EQ(file.Path(), SafeFile::NextName(at, 1)) << c.name;
        ASSERT_TRUE(file.Write("new", 3));
        ASSERT_TRUE(file.Finish());
        EXPECT_EQ(ReadAll(file.Path()), "new");
    }
    EXPECT_EQ(ReadAll(elsewhere_), "keep");
    // This file would exist if creation had followed the dangling link.
    EXPECT_FALSE(fs::exists(elsewhere_.string() + ".none"));
    EXPECT_EQ(ReadAll(temp_ / "file.png"), "old");
    // The number goes before the last extension only, so a.png.partial becomes a.png-2.partial.
    EXPECT_EQ(SafeFile::NextName(temp_ / "a.png.partial", 2), temp_ / "a.png-2.partial");
}

TEST_F(SafeFileTest, OnlyARegularFileOpensAndAPipeDoesNotWait) {
    std::ofstream(elsewhere_) << "keep";
    fs::create_directory(temp_ / "folder");
    ASSERT_EQ(mkfifo((temp_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink(temp_ / "nothing", temp_ / "dangling");
    fs::create_symlink(elsewhere_, temp_ / "link");
    struct Case {
        const char* name;
        bool opens;
        const char* notRegular;  // what NotRegular says, or "" for none
    };
    const Case cases[] = {
        {"elsewhere.txt", true, ""},
        {"link", true, ""},
        {"absent", false, ""},
        {"folder", false, "is not a regular file"},
        {"pipe", false, "is not a regular file"},
        {"dangling", false, "is a link to nothing"},
    };
    for (const Case& c : cases) {
        // Opening a pipe for reading normally blocks until a writer comes; with none here, a
        // blocking open would hang the test.
        SafeFile file = SafeFile::OpenRegular(temp_ / c.name, O_RDONLY);
        EXPECT_EQ(file.IsOpen(), c.opens) << c.name << ": " << file.Problem();
        const auto problem = SafeFile::NotRegular(temp_ / c.name);
        // The absent name lands here too: it does not open, yet NotRegular has nothing to report
        // about it.
        if (*c.notRegular == '\0') {
            EXPECT_FALSE(problem) << c.name;
        } else {
            ASSERT_TRUE(problem) << c.name;
            EXPECT_NE(problem->find(c.notRegular), std::string::npos) << *problem;
        }
    }
    // Opening for writing would likewise wait for a reader, and O_CREAT changes nothing because
    // the name exists.
    SafeFile pipe = SafeFile::OpenRegular(temp_ / "pipe", O_WRONLY | O_APPEND | O_CREAT);
    EXPECT_FALSE(pipe.IsOpen());
    EXPECT_NE(pipe.Problem().find("not a regular file"), std::string::npos) << pipe.Problem();
}

TEST_F(SafeFileTest, AMoveNeverReplacesWhatHasTheName) {
    std::ofstream(elsewhere_) << "keep";
    std::ofstream(temp_ / "done.png") << "first";
    fs::create_symlink(elsewhere_, temp_ / "done-1.png");
    std::ofstream(temp_ / "temp") << "second";
    std::string problem;
    // done.png is a file and done-1.png a link, so the first free name is done-2.png. A plain
    // rename would have replaced done.png.
    const auto moved = SafeFile::MoveToFreeName(temp_ / "temp", temp_ / "done.png", problem);
    ASSERT_TRUE(moved) << problem;
    EXPECT_EQ(*moved, temp_ / "done-2.png");
    EXPECT_EQ(ReadAll(*moved), "second");
    EXPECT_EQ(ReadAll(temp_ / "done.png"), "first");
    EXPECT_TRUE(fs::is_symlink(temp_ / "done-1.png"));
    EXPECT_EQ(ReadAll(elsewhere_), "keep");
    // A missing source gives an empty result and a filled problem text.
    EXPECT_FALSE(SafeFile::MoveToFreeName(temp_ / "gone", temp_ / "x.png", problem));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
}  // namespace engine
