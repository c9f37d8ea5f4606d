/*
 * Checks the registry that puts process-wide settings back between tests. Settings are changed
 * through their own classes, ResetAll runs the registered callbacks, and the settings are read
 * again. The registry outlives a single test, so whatever a test registers stays there for the
 * ones that follow.
 */
#include "engine/service/PersistentState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// What a test leaves behind, and whether it is back as a fresh process has it.
struct Leftover {
    // Shown by SCOPED_TRACE, so a failure says which setting was not restored.
    std::string name;
    std::function<void()> change;
    std::function<bool()> fresh;
};

TEST(PersistentStateTest, EveryEngineWideSettingALeftTestChangedComesBack) {
    const std::vector<Leftover> rows{
        {"Screen", [] { Screen::SetSize(100, 200); },
         [] { return Screen::Width() == Screen::kDefaultWidth && Screen::Height() == Screen::kDefaultHeight; }},
        {"Application", [] { Application::SetVersion("9.9"); },
         [] { return Application::Version() == Application::kDefaultVersion; }},
        {"Device", [] { Device::SetInternetReachability(NetworkReachability::NotReachable); },
         [] { return Device::InternetReachability() == NetworkReachability::ViaLocalArea; }},
        {"PlayerPrefs", [] { PlayerPrefs::SetInt("left", 1); }, [] { return !PlayerPrefs::HasKey("left"); }},
        {"Resources", [] { Resources::SetDataRoot("/elsewhere"); },
         [] { return Resources::DataRoot() == std::filesystem::path("data"); }},
    };
    // Everything is changed before the single reset, so one ResetAll call has to restore all five
    // settings together.
    for (const Leftover& row : rows) row.change();
    PersistentState::ResetAll();
    for (const Leftover& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.fresh());
    }
}

TEST(PersistentStateTest, AResetThatThrowsIsLoggedAndTheOthersStillRun) {
    Log::SetEchoToStderr(false);
    Log::ClearCaptured();
    int ran = 0;
    // The exception must not escape ResetAll or keep the counting callback from running; its text
    // is looked for in the log.
    PersistentState::Register("test: throws", [] { throw std::runtime_error("stuck"); });
    PersistentState::Register("test: counts", [&ran] { ++ran; });
    PersistentState::ResetAll();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Log::Contains("stuck"));
    // Registering again under a name replaces the entry.
    PersistentState::Register("test: throws", [] {});
    // The first callback refers to the local variable ran, which is gone once this test returns.
    // Replacing it keeps a later ResetAll from writing through a dead reference.
    PersistentState::Register("test: counts", [] {});
    const std::vector<std::string> names = PersistentState::Names();
    // A count of one shows that the second registration took the place of the first instead of
    // being added beside it.
    EXPECT_EQ(std::count(names.begin(), names.end(), "test: counts"), 1);
}

}  // namespace
}  // namespace engine
