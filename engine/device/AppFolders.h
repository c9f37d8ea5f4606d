#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The application's folders: a temporary cache ($XDG_CACHE_HOME/vestique, by default
// ~/.cache/vestique) and persistent data ($XDG_DATA_HOME/vestique, by default ~/.local/share/vestique).
// Either can be set (the game's --save folder). Asking for a folder creates it when missing.
class AppFolders {
public:
    static constexpr const char* kAppFolder = "vestique";

    static std::filesystem::path TemporaryCachePath();
    static std::filesystem::path PersistentDataPath();
    static void SetTemporaryCachePath(std::filesystem::path path);
    static void SetPersistentDataPath(std::filesystem::path path);
    static void Reset();

private:
    struct State {
        std::optional<std::filesystem::path> cache;
        std::optional<std::filesystem::path> data;
    };
    static State& Self();
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& chosen, const char* xdgVariable,
                                         const std::filesystem::path& homeFallback);
};

}  // namespace engine
