/*
 * Checks which addresses the engine agrees to open and how an accepted one is handed to the
 * desktop. One test sends web and other addresses through Application::OpenURL, then compares the
 * record kept by UrlOpener and the warnings in the log. The other turns headless mode off and lets
 * UrlOpener start a fake xdg-open found through PATH, whose output file shows what arrived.
 */
#include "engine/device/UrlOpener.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
};

TEST_F(UrlOpenerTest, OnlyWebAddressesAreOpenedAndRecorded) {
    const std::vector<std::string> accepted = {
        "https://vestique.test/policy",
        "http://vestique.test/terms?lang=en#top",
        "HTTPS://VESTIQUE.TEST/",
    };
    const std::vector<std::string> refused = {
        "file:///etc/passwd", "javascript:alert(1)", "mailto:someone@vestique.test", "ftp://vestique.test/",
        "intent://scan/#Intent;scheme=zxing;end", "market://details?id=com.vestique.game", "", "vestique.test/policy",
        "https://", "https://vestique.test/a b", "https://vestique.test/\nrm -rf ~", "-https://vestique.test/",
    };
    for (const auto& url : accepted) EXPECT_TRUE(Application::OpenURL(url)) << url;
    for (const auto& url : refused) EXPECT_FALSE(Application::OpenURL(url)) << url;
    // The record keeps the order of the calls and the spelling given, so the upper-case address
    // must come back in upper case.
    EXPECT_EQ(UrlOpener::Opened(), accepted);
    // One warning is expected for each refusal, the empty string included: 12 addresses, 12
    // warnings.
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Refused to open"), static_cast<int>(refused.size()));
}

// A stand-in xdg-open on PATH writes down the arguments it got.
TEST_F(UrlOpenerTest, ALaunchPassesTheAddressAsOneArgumentWithoutAShell) {
    vestique_test::TempFolder folder;
    const auto script = folder / "xdg-open";
    const auto record = folder / "args.txt";
    // The script writes to a second file and then renames it, so args.txt appears only once it is
    // complete. The wait loop below relies on that.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << (folder / "partial").string()
                          << "\"\nmv \"" << (folder / "partial").string() << "\" \"" << record.string() << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder goes in front of the old PATH so that the fake is found before an installed
    // xdg-open. The old value is put back before the assertion, which could otherwise leave the
    // test early with PATH changed.
    setenv("PATH", (folder.Path().string() + ":" + oldPath).c_str(), 1);

    // A shell would split this at the semicolon and expand the rest, so an unchanged first
    // argument and a count of 1 show that none read it.
    const std::string url = "https://vestique.test/?a=1;touch${IFS}pwned&b=$(id)`id`";
    UrlOpener::SetHeadless(false);
    const bool opened = UrlOpener::Open(url);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

}  // namespace
}  // namespace engine
