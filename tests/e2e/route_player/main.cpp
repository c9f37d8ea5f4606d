// Plays the game's route headless through its buttons, on a save folder, and exits 0 when the route
// is complete, or with the number of the step it could not take.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "tests/e2e/route/GameRoute.h"
#include "tests/e2e/route/HeadlessGame.h"
#include "tests/e2e/route/RoutePlayer.h"

namespace {

constexpr int kUsageError = 2;

const char* kUsage =
    "usage: route_player --save DIR [--data DIR] [--seed N] [--pictures DIR]\n"
    "  --save DIR      the save folder (fresh for a first run)\n"
    "  --data DIR      the data assets (default: the source tree's data)\n"
    "  --seed N        the random seed (default 7)\n"
    "  --pictures DIR  writes pictures of the route there\n";

struct Arguments {
    route::HeadlessGame::Options game{VESTIQUE_SOURCE_DIR "/data", {}, 7};
    route::GameRoute::Options route;
};

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (option == "--save") {
            parsed.game.save = value;
        } else if (option == "--data") {
            parsed.game.data = value;
        } else if (option == "--pictures") {
            parsed.route.pictures = value;
        } else if (option == "--seed") {
            char* end = nullptr;
            parsed.game.seed = std::strtoull(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || value[0] == '-') return std::nullopt;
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
    route::HeadlessGame game(arguments->game);
    route::RoutePlayer player(game.Engine(), std::cout, &game.Renderer());
    game.Start();
    const int stopped = route::PlayRoute(player, route::GameRoute::Whole(arguments->route));
    // A failed step's number can be any size; the exit status says only that it failed.
    return stopped == 0 ? 0 : 1;
}
