#pragma once

#include <filesystem>

#include "tests/e2e/route/RouteStep.h"

namespace route {

// The route a new player takes through the game, as steps of taps on what the screens show.
class GameRoute {
public:
    struct Options {
        // Where the pictures of the route go; none taken when empty.
        std::filesystem::path pictures;
    };

    // Start-up to the home, then every leg of the game.
    static Route Whole(const Options& options);
    // Boot, loading and the home scene, ready for taps.
    static Route ToHome(const Options& options);

private:
    static void Append(Route& route, Route more);
    static RouteStep Picture(const Options& options, const std::string& name);
};

}  // namespace route
