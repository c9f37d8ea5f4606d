#pragma once

#include <functional>
#include <string>
#include <vector>

namespace route {

class RoutePlayer;

// One step of a route: what it does, in a player's words, and how; false when it could not be taken
// (the player's problem says why).
struct RouteStep {
    std::string name;
    std::function<bool(RoutePlayer&)> take;
};

using Route = std::vector<RouteStep>;

// Takes the steps in order. Returns 0 when every step was taken, else the number (from 1) of the
// step that could not be, after printing it with the player's problem.
int PlayRoute(RoutePlayer& player, const Route& route);

}  // namespace route
