/*
 * Checks which folders AppFolders gives for different environments: the XDG variables first, then
 * the folders under HOME, with explicitly set paths above both. Each test points the variables
 * into its own temporary root through ScopedEnv, whose destructor puts the earlier values back.
 */
#include "engine/device/AppFolders.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Sets or clears an environment variable for the length of a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before the change, because setenv and unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // No old value means the variable was unset, which differs from being set to empty, so it
        // is unset again.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the scope; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class AppFoldersTest : public ::testing::Test {
protected:
    vestique_test::TempFolder root;
};

TEST_F(AppFoldersTest, XdgFoldersWhenSetAndAbsolute) {
    ScopedEnv cache("XDG_CACHE_HOME", (root / "cache").string());
    ScopedEnv data("XDG_DATA_HOME", (root / "data").string());
    EXPECT_EQ(AppFolders::TemporaryCachePath(), root / "cache" / "vestique");
    EXPECT_EQ(AppFolders::PersistentDataPath(), root / "data" / "vestique");
    EXPECT_TRUE(std::filesystem::is_directory(root / "cache" / "vestique"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "data" / "vestique"));
}

TEST_F(AppFoldersTest, HomeFoldersWhenXdgIsUnsetEmptyOrRelative) {
    ScopedEnv home("HOME", root.Path().string());
    // Unset, empty and relative values must all lead to the same folders under HOME.
    for (const std::optional<std::string>& xdg : {std::optional<std::string>(), std::optional<std::string>(""),
                                                  std::optional<std::string>("relative/cache")}) {
        ScopedEnv cache("XDG_CACHE_HOME", xdg);
        ScopedEnv data("XDG_DATA_HOME", xdg);
        EXPECT_EQ(AppFolders::TemporaryCachePath(), root / ".cache" / "vestique");
        EXPECT_EQ(AppFolders::PersistentDataPath(), root / ".local" / "share" / "vestique");
    }
}

TEST_F(AppFoldersTest, ChosenFoldersWinUntilReset) {
    ScopedEnv home("HOME", root.Path().string());
    ScopedEnv cache("XDG_CACHE_HOME", std::nullopt);
    ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    AppFolders::SetPersistentDataPath(root / "save");
    AppFolders::SetTemporaryCachePath(root / "save" / "cache");
    EXPECT_EQ(AppFolders::PersistentDataPath(), root / "save");
    EXPECT_EQ(AppFolders::TemporaryCachePath(), root / "save" / "cache");
    EXPECT_TRUE(std::filesystem::is_directory(root / "save" / "cache"));
    // The chosen paths outlast a single call, so Reset must drop them; the next lookup then
    // follows HOME, which is still redirected here.
    AppFolders::Reset();
    EXPECT_EQ(AppFolders::PersistentDataPath(), root / ".local" / "share" / "vestique");
}

}  // namespace
}  // namespace engine
