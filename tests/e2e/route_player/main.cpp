// Plays the game's route headless through its buttons, on a save folder, and exits 0 when the route
// is complete, or 1 when a step could not be taken. With --explore it taps at random instead, for a
// span of game time, and exits 1 at the first check that breaks.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "tests/e2e/route/Explorer.h"
#include "tests/e2e/route/GameRoute.h"
#include "tests/e2e/route/HeadlessGame.h"
#include "tests/e2e/route/RoutePlayer.h"

namespace {

constexpr int kUsageError = 2;

const char* kUsage =
    "usage: route_player --save DIR [--data DIR] [--seed N] [--pictures DIR] [--offline]\n"
    "       route_player --save DIR --explore MINUTES [--seed N] [--offline]\n"
    "  --save DIR         the save folder (fresh for a first run)\n"
    "  --data DIR         the data assets (default: the source tree's data)\n"
    "  --seed N           the random seed, of the game and of the explorer (default 7)\n"
    "  --pictures DIR     writes pictures of the route there\n"
    "  --offline          no internet: the probe fails and the ad networks hold their reloads\n"
    "  --explore MINUTES  taps and drags at random for that many minutes of game time, checking\n"
    "                     the game after every frame; exits 1 naming the first check that broke\n"
    "The saved photo goes to $XDG_PICTURES_DIR/Vestique (else ~/Pictures/Vestique), as the game's.\n";

struct Arguments {
    route::HeadlessGame::Options game{VESTIQUE_SOURCE_DIR "/data", {}, 7};
    route::GameRoute::Options route;
    std::optional<float> exploreMinutes;
};

bool WholeNumber(const std::string& value, std::uint64_t& out) {
    char* end = nullptr;
    if (value.empty() || value[0] == '-') return false;
    out = std::strtoull(value.c_str(), &end, 10);
    return *end == '\0';
}

bool Minutes(const std::string& value, std::optional<float>& out) {
    char* end = nullptr;
    const float minutes = std::strtof(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !(minutes > 0) || minutes > 1e6f) return false;
    out = minutes;
    return true;
}

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--offline") {
            parsed.game.offline = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (option == "--save") {
            parsed.game.save = value;
        } else if (option == "--data") {
            parsed.game.data = value;
        } else if (option == "--pictures") {
            parsed.route.pictures = value;
        } else if (option == "--seed") {
            if (!WholeNumber(value, parsed.game.seed)) return std::nullopt;
        } else if (option == "--explore") {
            if (!Minutes(value, parsed.exploreMinutes)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.game.save.empty()) return std::nullopt;
    return parsed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    route::HeadlessGame::Options options = arguments->game;
    options.desktopPictures = true;
    route::HeadlessGame game(options);
    if (arguments->exploreMinutes) {
        // The explorer's taps are many: only its findings are printed.
        std::ostream quiet(nullptr);
        route::RoutePlayer player(game.Engine(), quiet);
        game.Start();
        return route::Explorer(player, std::cout, {*arguments->exploreMinutes, options.seed}).Run();
    }
    route::RoutePlayer player(game.Engine(), std::cout, &game.Renderer());
    game.Start();
    const int stopped = route::PlayRoute(player, route::GameRoute::Whole(arguments->route));
    // A failed step's number can be any size; the exit status says only that it failed.
    return stopped == 0 ? 0 : 1;
}
