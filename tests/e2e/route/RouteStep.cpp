/*
 * Runs the steps in order on one player and stops at the first that fails; counting from 1 keeps a
 * failed step apart from the 0 of a complete or empty route.
 */
#include "tests/e2e/route/RouteStep.h"

#include "tests/e2e/route/RoutePlayer.h"

namespace route {

int PlayRoute(RoutePlayer& player, const Route& route) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (!route[i].take(player)) {
            player.Print("route stopped at step " + std::to_string(number) + " (" + route[i].name + "): " + player.Problem());
            return number;
        }
    }
    player.Print("route complete: " + std::to_string(route.size()) + " steps");
    return 0;
}

}  // namespace route
