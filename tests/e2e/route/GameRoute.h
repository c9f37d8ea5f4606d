#pragma once

#include <filesystem>
#include <string>

#include "tests/e2e/route/RouteStep.h"

namespace route {

// The route a new player takes through the game, as steps of taps on what the screens show:
// start-up to the home, the first-run battle that the home's spotlight points to, battles until
// the makeover opens (two wins), then a makeover visit: try, buy, pose, photo, save, home.
class GameRoute {
public:
    static constexpr int kMostBattles = 8;

    struct Options {
        // Where the pictures of the route go; none taken when empty.
        std::filesystem::path pictures;
    };

    static Route Whole(const Options& options);
    // Boot, loading and the home scene, ready for taps.
    static Route ToHome(const Options& options);
    static Route Battles(const Options& options);
    static Route Makeover(const Options& options);
    // Fails when the game logged an error since the player started (the route's last step).
    static RouteStep NoErrorLogged();

private:
    static RouteStep Picture(const Options& options, const std::string& name);
};

}  // namespace route
