/*
 * Turns the command line into an AppOptions through a table with one row per option. Parse splits
 * each argument into name and values, finds the row and calls its apply function, which checks the
 * values and writes the result. A check answers with a message or with nothing when all is well,
 * and Parse returns the first message. Parsing goes on after a problem, so the output may be
 * partly filled when one is returned.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <string_view>

namespace {

using Problem = std::optional<std::string>;
using Values = std::vector<std::string_view>;

// Parse calls apply with exactly valueCount values, so the functions may index them without
// checking.
struct OptionSpec {
    std::string_view name;
    const char* values;  // what the values are called in messages; "" for a flag
    std::size_t valueCount;
    Problem (*apply)(const Values& values, AppOptions& out);
};

// A separate argument is a value unless it reads as an option; "-5" is a (negative) value.
bool IsOptionLike(std::string_view arg) {
    // A lone "-" is too short to be an option, and "-.5" counts as a number, while "--" does read
    // as an option.
    return arg.size() >= 2 && arg[0] == '-' && !(std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.');
}

// The whole text is one number, read the same under any locale (from_chars ignores it).
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const auto* end = text.data() + text.size();
    // Leading spaces and a plus sign are refused, a number too large for T sets ec, and for "5x"
    // the end pointer stops at the x, so none of them passes.
    const auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

// Sets the output only on success, so a bad value leaves the option as it was. With a signed T,
// "-5" parses and fails the range check; with an unsigned T it already fails to parse.
template <typename T>
Problem WholeNumber(std::string_view option, std::string_view text, std::optional<T>& out) {
    T value{};
    if (!ParseNumber(text, value) || value < 0) {
        return std::string(option) + " takes a whole number, 0 or more (got \"" + std::string(text) + "\")";
    }
    out = value;
    return std::nullopt;
}

// Seconds must be finite and not negative.
Problem Seconds(std::string_view option, std::string_view text, float& out) {
    double value = 0;
    // The check is made on the float that will be stored: 1e39 fits a double but not a float. It
    // also stops "nan" and "inf", which from_chars accepts; a comparison with 0 alone would let
    // both through.
    if (!ParseNumber(text, value) || !std::isfinite(static_cast<float>(value)) || value < 0) {
        return std::string(option) + " takes a finite number of seconds, 0 or more (got \"" + std::string(text) + "\")";
    }
    out = static_cast<float>(value);
    return std::nullopt;
}

// Checks only that a name was given; whether the folder exists is not looked at here.
Problem Folder(std::string_view option, std::string_view text, std::string& out) {
    if (text.empty()) return std::string(option) + " takes a folder (got an empty name)";
    out = text;
    return std::nullopt;
}

// A new option needs a row here and a line in Usage, which is written by hand. When an option with
// a single setting is repeated, the last valid value wins.
const OptionSpec kOptions[] = {
    {"--headless", "", 0, [](const Values&, AppOptions& out) -> Problem { out.headless = true; return {}; }},
    {"--help", "", 0, [](const Values&, AppOptions& out) -> Problem { out.help = true; return {}; }},
    {"-h", "", 0, [](const Values&, AppOptions& out) -> Problem { out.help = true; return {}; }},
    {"--version", "", 0, [](const Values&, AppOptions& out) -> Problem { out.version = true; return {}; }},
    {"--quiet", "", 0, [](const Values&, AppOptions& out) -> Problem { out.quiet = true; return {}; }},
    {"--online", "", 0, [](const Values&, AppOptions& out) -> Problem { out.online = true; return {}; }},
    {"--ad-sample", "", 0, [](const Values&, AppOptions& out) -> Problem { out.adSample = true; return {}; }},
    {"--frames", "N", 1, [](const Values& v, AppOptions& out) { return WholeNumber("--frames", v[0], out.frames); }},
    {"--seconds", "S", 1,
     [](const Values& v, AppOptions& out) {
         // Parsed into a local first, so that options.seconds stays unset when the value is bad.
         float seconds = 0;
         Problem problem = Seconds("--seconds", v[0], seconds);
         if (!problem) out.seconds = seconds;
         return problem;
     }},
    {"--data", "DIR", 1, [](const Values& v, AppOptions& out) { return Folder("--data", v[0], out.dataDir); }},
    {"--save", "DIR", 1, [](const Values& v, AppOptions& out) { return Folder("--save", v[0], out.saveDir); }},
    {"--seed", "N", 1, [](const Values& v, AppOptions& out) { return WholeNumber("--seed", v[0], out.seed); }},
    {"--screenshot-at", "SECONDS FILE", 2,
     [](const Values& v, AppOptions& out) -> Problem {
         float at = 0;
         if (Problem problem = Seconds("--screenshot-at", v[0], at)) return problem;
         if (v[1].empty()) return "--screenshot-at takes SECONDS FILE (got an empty file name)";
         // Each use adds one more shot, in command-line order.
         out.screenshots.push_back({at, std::string(v[1])});
         return std::nullopt;
     }},
};

// Names must match in full; shortened forms are not found.
const OptionSpec* Find(std::string_view name) {
    for (const auto& spec : kOptions) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: vestique [options]\n"
           "  --headless                 run without a window, offline: a simulated network answers\n"
           "                             web requests on game time, the same run on any machine\n"
           "  --online                   headless, send web requests to the real network (each\n"
           "                             frame waits for the answers in flight)\n"
           "  --frames N                 stop after N frames\n"
           "  --seconds S                stop after S seconds of frames\n"
           "  --data DIR                 read the data assets from DIR (default: the data folder\n"
           "                             next to the program)\n"
           "  --save DIR                 keep saves and the event log in DIR\n"
           "  --seed N                   fix the random engine\n"
           "  --screenshot-at S FILE     write a PNG of the frame at S seconds\n"
           "  --ad-sample                open the ad sample scene (headless: it plays its own buttons)\n"
           "  --quiet                    show only warnings and errors\n"
           "  --version                  show the version\n"
           "  --help                     show this text\n"
           "Values follow their option (--frames 5) or an equals sign (--frames=5); -- ends the options.\n";
}

// VESTIQUE_VERSION has to be a string literal, since it is joined with its neighbours at compile
// time.
const char* AppOptions::Version() { return "vestique " VESTIQUE_VERSION "\n"; }

std::optional<std::string> AppOptions::Parse(int argc, char** argv, AppOptions& out) {
    Problem first;
    const auto note = [&first](Problem problem) {
        // Later problems are dropped, and an empty result from apply changes nothing.
        if (!first) first = std::move(problem);
    };
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The program takes no plain arguments, so whatever follows "--" or is not an option is a
        // problem. Values never get here, because their option has already consumed them.
        if (optionsEnded || !IsOptionLike(arg)) {
            note("unexpected argument: " + std::string(arg));
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Only long options are split at the equals sign; "-h=1" is looked up whole and is
        // unknown. Without a sign, npos makes substr return the whole argument.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* spec = Find(name);
        if (!spec) {
            note("unknown option: " + std::string(name));
            continue;
        }
        // The value after the equals sign comes first and following arguments supply the rest, so
        // "--screenshot-at=2 a.png" gives "2" and "a.png". In "--frames --quiet" the second word
        // reads as an option: --frames reports its missing value and --quiet still takes effect.
        // "--frames -5" does take the -5, and WholeNumber then refuses it.
        Values values;
        if (equals != std::string_view::npos) {
            if (spec->valueCount == 0) {
                note(std::string(name) + " takes no value");
                continue;
            }
            // "--frames=" yields an empty value, which counts as given and is refused by the
            // option's own check.
            values.push_back(arg.substr(equals + 1));
        }
        while (values.size() < spec->valueCount && i + 1 < argc && !IsOptionLike(argv[i + 1])) values.push_back(argv[++i]);
        if (values.size() < spec->valueCount) {
            note(std::string(name) + " takes " + spec->values);
            continue;
        }
        note(spec->apply(values, out));
    }
    // Tested only after the loop, so that a --help behind a faulty argument still counts.
    if (out.help) return std::nullopt;
    return first;
}
