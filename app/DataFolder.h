#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the data assets are read from: the folder given on the command line, or else the one next to
// the program (`<bin>/data` in the build tree, `<bin>/../share/vestique/data` when installed).
class DataFolder {
public:
    struct Found {
        std::filesystem::path folder;
        std::optional<std::string> problem;  // one line naming the folder when it cannot be used
    };
    static Found Locate(const std::string& requested, const std::filesystem::path& programFolder);
    // The folder that holds the running program.
    static std::filesystem::path ProgramFolder();

private:
    static std::optional<std::string> ProblemWith(const std::filesystem::path& folder);
};
