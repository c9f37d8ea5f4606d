#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

namespace vestique_test {
namespace {

// Without a display the window cannot open: the program says so at once, points to --headless and
// fails, whether SDL finds no video driver or only an invisible one.
TEST(NoDisplayTest, TheWindowFailsAtOnceSuggestingHeadless) {
    const std::filesystem::path program = VESTIQUE_BINARY_DIR "/app/vestique";
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "the program is not built";
    for (const char* driver : {"", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
        SCOPED_TRACE(driver);
        TempFolder save;
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ") + driver +
                                    " " + program.string() + " --frames 600 --data " VESTIQUE_SOURCE_DIR "/data --save " +
                                    save.Path().string() + " > " + (save / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        std::ifstream out(save / "out.txt");
        const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
        EXPECT_NE(printed.find("Could not open the window"), std::string::npos) << printed;
        EXPECT_NE(printed.find("--headless"), std::string::npos) << printed;
    }
}

}  // namespace
}  // namespace vestique_test
