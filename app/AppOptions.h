#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The game's command line: GNU-style long options (`--opt value` or `--opt=value`; `--` ends them).
struct AppOptions {
    bool headless = false;
    bool help = false;
    bool quiet = false;
    bool version = false;
    bool adSample = false;
    bool online = false;
    std::optional<long> frames;
    std::optional<float> seconds;
    std::string dataDir;
    std::string saveDir;
    std::optional<std::uint64_t> seed;
    struct Screenshot {
        float atSeconds;
        std::string file;
    };
    std::vector<Screenshot> screenshots;

    // Parses the arguments; returns the first problem, if any. `--help` anywhere wins over problems.
    static std::optional<std::string> Parse(int argc, char** argv, AppOptions& out);
    static const char* Usage();
    static const char* Version();
};
