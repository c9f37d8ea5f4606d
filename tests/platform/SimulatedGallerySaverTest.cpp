/*
 * Checks the simulated gallery on a real temp folder: which pictures folder it picks, how it
 * copies an image into an album, and what it refuses. The fixture writes a small source file
 * before each test, and the tests save it through the gallery and look at the album on disk. The
 * copy is made inside the call, while the answer to the callback needs an engine step, so tests
 * that look at the answer step the engine first.
 */
#include "platform/gallery/SimulatedGallerySaver.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

// Puts an environment variable back as it was.
class EnvRestore {
public:
    explicit EnvRestore(const char* name) : name_(name) {
        // Copied into a string because the pointer from getenv may stop being valid once the
        // variable is changed. An unset variable leaves old_ empty, which differs from one set to
        // an empty string.
        if (const char* value = std::getenv(name)) old_ = value;
    }
    ~EnvRestore() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvRestore(const EnvRestore&) = delete;
    EnvRestore& operator=(const EnvRestore&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class SimulatedGallerySaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(source_, std::ios::binary) << "picture";
    }

    std::string Read(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string, so comparing with the expected
        // text also proves that the file is there.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    engine::Engine engine_;
    vestique_test::TempFolder temp_;
    const std::filesystem::path source_ = temp_ / "shot.png";
    SimulatedGallerySaver gallery_;
};

TEST_F(SimulatedGallerySaverTest, PicturesFolderIsTheSetOneElseXdgElseHomePictures) {
    const EnvRestore home("HOME");
    const EnvRestore pictures("XDG_PICTURES_DIR");
    ::setenv("HOME", "/home/player", 1);
    ::unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(gallery_.PicturesFolder(), std::filesystem::path("/home/player/Pictures"));
    ::setenv("XDG_PICTURES_DIR", "/data/pictures", 1);
    // The same gallery object gives a new answer after setenv, so the variable is read at the time
    // of the call.
    EXPECT_EQ(gallery_.PicturesFolder(), std::filesystem::path("/data/pictures"));
    gallery_.SetPicturesFolder(temp_ / "gallery");
    EXPECT_EQ(gallery_.PicturesFolder(), temp_ / "gallery");
}

TEST_F(SimulatedGallerySaverTest, CopiesIntoTheAlbumFolderAndAnswersOnALaterFrame) {
    gallery_.SetPicturesFolder(temp_ / "gallery");
    bool answered = false;
    bool savedAnswer = false;
    gallery_.SaveImageToGallery(source_, "Vestique", "a.png", [&](bool saved, const std::string&) {
        answered = true;
        savedAnswer = saved;
    });
    EXPECT_EQ(Read(temp_ / "gallery" / "Vestique" / "a.png"), "picture");
    EXPECT_FALSE(answered);
    engine_.Step();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(savedAnswer);

    // A name already taken keeps its picture; the new one takes the next name.
    std::ofstream(source_, std::ios::binary) << "newer";
    gallery_.SaveImageToGallery(source_, "Vestique", "a.png");
    EXPECT_EQ(Read(temp_ / "gallery" / "Vestique" / "a.png"), "picture");
    EXPECT_EQ(Read(temp_ / "gallery" / "Vestique" / "a-1.png"), "newer");
}

// A link planted at the picture's name in the album (or at the hidden name the copy is written
// under) is left as it is, and so is the file it points at.
TEST_F(SimulatedGallerySaverTest, APlantedLinkIsNeverWrittenThrough) {
    namespace fs = std::filesystem;
    gallery_.SetPicturesFolder(temp_ / "gallery");
    const fs::path album = temp_ / "gallery" / "Vestique";
    fs::create_directories(album);
    const fs::path elsewhere = temp_ / "elsewhere.txt";
    std::ofstream(elsewhere) << "keep";
    fs::create_symlink(elsewhere, album / "b.png");
    fs::create_symlink(elsewhere, album / ".b.png.partial");
    std::string savedAs;
    gallery_.SaveImageToGallery(source_, "Vestique", "b.png", [&](bool saved, const std::string& detail) {
        // If no answer came, this check would not run, but savedAs would stay empty and fail the
        // comparison below.
        EXPECT_TRUE(saved) << detail;
        savedAs = detail;
    });
    engine_.Step();
    EXPECT_EQ(savedAs, (album / "b-1.png").string());
    EXPECT_EQ(Read(album / "b-1.png"), "picture");
    EXPECT_EQ(Read(elsewhere), "keep");
    EXPECT_TRUE(fs::is_symlink(album / "b.png"));
    EXPECT_TRUE(fs::is_symlink(album / ".b.png.partial"));
}

// Run out of space mid-copy (a file size limit stands in for a full disk): no cut picture is left.
TEST_F(SimulatedGallerySaverTest, ACopyCutShortLeavesNothingInTheAlbum) {
    const std::filesystem::path album = temp_ / "gallery" / "Vestique";
    std::filesystem::create_directories(album);
    const int code = vestique_test::RunInChildProcess([&] {
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with the
        // signal ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Three bytes is less than the seven of "picture", so the copy must fail partway. The
        // limit is set in the child and does not touch the test process.
        const rlimit limit{3, 3};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        SimulatedGallerySaver gallery;
        gallery.SetPicturesFolder(temp_ / "gallery");
        gallery.SaveImageToGallery(source_, "Vestique", "c.png");
        // The message is in the child's memory, so it has to be looked up here and handed to the
        // parent as an exit code: 3 means it was not logged.
        return engine::Log::Contains("Cannot copy") ? 0 : 3;
    });
    EXPECT_EQ(code, 0);
    // is_empty counts hidden files too, so a leftover partial copy would fail this.
    EXPECT_TRUE(std::filesystem::is_empty(album));
}

TEST_F(SimulatedGallerySaverTest, RefusesNamesThatLeaveTheAlbumAndMissingFiles) {
    // With the extra inner level, an album named ".." would put escape.png in gallery, still
    // inside the temp folder, where the test can look for it.
    gallery_.SetPicturesFolder(temp_ / "gallery" / "inner");
    struct Case {
        std::filesystem::path source;
        std::string album;
        std::string fileName;
    };
    for (const Case& c : {Case{source_, "..", "escape.png"}, Case{source_, "Vestique", "../escape.png"},
                          Case{source_, "a/b", "x.png"}, Case{source_, "Vestique", ""},
                          Case{temp_ / "missing.png", "Vestique", "x.png"}}) {
        // Starts as true so that a missing answer fails the check just as a wrong one does.
        bool saved = true;
        gallery_.SaveImageToGallery(c.source, c.album, c.fileName, [&saved](bool ok, const std::string&) { saved = ok; });
        engine_.Step();
        EXPECT_FALSE(saved) << c.album << " / " << c.fileName;
    }
    EXPECT_FALSE(std::filesystem::exists(temp_ / "gallery" / "escape.png"));
    EXPECT_FALSE(std::filesystem::exists(temp_ / "gallery" / "inner" / "Vestique" / "x.png"));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "[Gallery]"), 5);
}

}  // namespace
}  // namespace platform
