/*
 * Works out where the application keeps its cache and its data, and creates the folder on each
 * request. Both getters go through Resolve, which prefers a path set by the program, then the XDG
 * variable, then a folder under the home directory. Nothing is remembered but the set paths, so a
 * change to the environment shows at the next call.
 */
#include "engine/device/AppFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/service/PersistentState.h"

namespace engine {

namespace {

std::filesystem::path Home() {
    // An empty HOME counts as unset; the user database comes next and the working directory last.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

void Ensure(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A failure is only logged: the caller still gets the path and may find no folder there.
    if (ec) Log::Error("[Application] Could not create the folder " + folder.string() + ": " + ec.message());
}

}  // namespace

AppFolders::State& AppFolders::Self() {
    static State state;
    return state;
}

// An XDG variable counts only when it holds an absolute path, as the base-directory rules say.
std::filesystem::path AppFolders::Resolve(const std::optional<std::filesystem::path>& chosen,
                                          const char* xdgVariable, const std::filesystem::path& homeFallback) {
    std::filesystem::path folder;
    if (chosen) {
        // A chosen path is used as it stands, without kAppFolder added.
        folder = *chosen;
    } else if (const char* xdg = std::getenv(xdgVariable); xdg && std::filesystem::path(xdg).is_absolute()) {
        // With XDG_CACHE_HOME set to /tmp/c the cache is /tmp/c/vestique.
        folder = std::filesystem::path(xdg) / kAppFolder;
    } else {
        folder = Home() / homeFallback / kAppFolder;
    }
    Ensure(folder);
    return folder;
}

std::filesystem::path AppFolders::TemporaryCachePath() {
    return Resolve(Self().cache, "XDG_CACHE_HOME", ".cache");
}

std::filesystem::path AppFolders::PersistentDataPath() {
    return Resolve(Self().data, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

void AppFolders::SetTemporaryCachePath(std::filesystem::path path) { Self().cache = std::move(path); }

void AppFolders::SetPersistentDataPath(std::filesystem::path path) { Self().data = std::move(path); }

void AppFolders::Reset() { Self() = State{}; }

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("AppFolders", [] { engine::AppFolders::Reset(); });
}  // namespace
