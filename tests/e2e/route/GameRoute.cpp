#include "tests/e2e/route/GameRoute.h"

#include "tests/e2e/route/RoutePlayer.h"

namespace route {

namespace {

// Start-up waits on the remote fetch and the app-open ad's turn; generous bounds.
constexpr float kBootSeconds = 5.0f;
constexpr float kLoadingSeconds = 20.0f;
// The home lifts its loading overlay 1.2 s after it starts.
constexpr float kHomeSettleSeconds = 1.5f;

RouteStep Reach(const std::string& scene, float seconds) {
    return {"reach " + scene, [scene, seconds](RoutePlayer& player) { return player.ReachScene(scene, seconds); }};
}

RouteStep Tap(const std::string& what) {
    return {"tap " + what, [what](RoutePlayer& player) { return player.Tap(what); }};
}

}  // namespace

void GameRoute::Append(Route& route, Route more) {
    for (RouteStep& step : more) route.push_back(std::move(step));
}

RouteStep GameRoute::Picture(const Options& options, const std::string& name) {
    const std::filesystem::path file = options.pictures / (name + ".png");
    const bool wanted = !options.pictures.empty();
    return {"picture " + name, [file, wanted](RoutePlayer& player) { return !wanted || player.Shoot(file); }};
}

Route GameRoute::ToHome(const Options& options) {
    return {
        Reach("Boot", kBootSeconds),
        Reach("Loading", kBootSeconds),
        Reach("Main", kLoadingSeconds),
        {"let the home settle", [](RoutePlayer& player) {
             player.Wait(kHomeSettleSeconds);
             return true;
         }},
        Picture(options, "home"),
    };
}

Route GameRoute::Whole(const Options& options) {
    Route route = ToHome(options);
    Append(route, {
        Tap("PLAY"),
        Reach("Gameplay", kLoadingSeconds),
    });
    return route;
}

}  // namespace route
