/*
 * Picks the data folder and says in one line why it cannot be used, if so. File system errors are
 * taken as error codes and end in such a message or a fallback.
 */
#include "app/DataFolder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Searches subfolders too and stops at the first match; a read error ends the search as if nothing
// was found.
bool HoldsAnAsset(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (it->path().extension() == ".json" && it->is_regular_file(statusError)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> DataFolder::ProblemWith(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return "the data folder " + folder.string() + " does not exist";
    if (!HoldsAnAsset(folder)) return "the data folder " + folder.string() + " holds no data assets (*.json)";
    return std::nullopt;
}

DataFolder::Found DataFolder::Locate(const std::string& requested, const fs::path& programFolder) {
    // A requested folder is final: if it is unusable, the default places are not tried.
    if (!requested.empty()) return {requested, ProblemWith(requested)};
    const fs::path candidates[] = {programFolder / "data", programFolder.parent_path() / "share" / "vestique" / "data"};
    for (const auto& candidate : candidates) {
        std::error_code error;
        // The first folder that exists wins, even without assets. For a program in /opt/v/bin
        // these are /opt/v/bin/data, then /opt/v/share/vestique/data.
        if (fs::is_directory(candidate, error)) return {candidate, ProblemWith(candidate)};
    }
    return {candidates[0], "no data folder next to the program (looked for " + candidates[0].string() + " and " +
                               candidates[1].lexically_normal().string() + "); name one with --data DIR"};
}

fs::path DataFolder::ProgramFolder() {
    std::error_code error;
    // On Linux this link names the running executable; if it cannot be read, the current directory
    // is used.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : program.parent_path();
}
