#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: vestique [options]\n"
           "  --headless                 run without a window\n"
           "  --frames N                 stop after N frames (headless)\n"
           "  --seconds S                stop after S seconds of frames (headless)\n"
           "  --data DIR                 read the data assets from DIR (default: ./data)\n"
           "  --save DIR                 keep saves and the event log in DIR\n"
           "  --seed N                   fix the random engine\n"
           "  --screenshot-at S FILE     write a PNG of the frame at S seconds\n"
           "  --quiet                    show only warnings and errors\n"
           "  --help                     show this text\n";
}

std::optional<std::string> AppOptions::Parse(int argc, char** argv, AppOptions& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto next = [&](std::string_view& value) {
            if (i + 1 >= argc) return false;
            value = argv[++i];
            return true;
        };
        std::string_view value;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--quiet") {
            out.quiet = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--frames") {
            long n = 0;
            if (!next(value) || !ParseNumber(value, n) || n < 0) return "--frames takes a whole number";
            out.frames = n;
        } else if (arg == "--seconds") {
            float s = 0;
            if (!next(value) || !ParseNumber(value, s) || s < 0) return "--seconds takes a number of seconds";
            out.seconds = s;
        } else if (arg == "--data") {
            if (!next(value)) return "--data takes a folder";
            out.dataDir = value;
        } else if (arg == "--save") {
            if (!next(value)) return "--save takes a folder";
            out.saveDir = value;
        } else if (arg == "--seed") {
            std::uint64_t n = 0;
            if (!next(value) || !ParseNumber(value, n)) return "--seed takes a whole number";
            out.seed = n;
        } else if (arg == "--screenshot-at") {
            float s = 0;
            std::string_view file;
            if (!next(value) || !ParseNumber(value, s) || !next(file)) return "--screenshot-at takes SECONDS FILE";
            out.screenshots.push_back({s, std::string(file)});
        } else {
            return "unknown option: " + std::string(arg);
        }
    }
    return std::nullopt;
}
