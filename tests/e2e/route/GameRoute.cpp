#include "tests/e2e/route/GameRoute.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "tests/e2e/route/BattleLeg.h"
#include "tests/e2e/route/RoutePlayer.h"

namespace route {

namespace {

// Start-up waits on the remote fetch and the app-open ad's turn; generous bounds.
constexpr float kBootSeconds = 5.0f;
constexpr float kLoadingSeconds = 20.0f;
// The home lifts its loading overlay 1.2 s after it starts, the makeover after 1 s.
constexpr float kSettleSeconds = 1.5f;
// The photo's flash fades in 1 s before the picture is captured.
constexpr float kFlashSeconds = 1.5f;
constexpr const char* kMakeoverEntry = "Makeover";
// Two wins start the makeover's first-run tutorial on the home: its spotlights go to the body
// upgrade, then the face upgrade, then the makeover entry.
constexpr int kMostSpotlights = 4;
constexpr int kCoinPackVideos = 3;

RouteStep Reach(const std::string& scene, float seconds) {
    return {"reach " + scene, [scene, seconds](RoutePlayer& player) { return player.ReachScene(scene, seconds); }};
}

RouteStep Tap(const std::string& what) {
    return {"tap " + what, [what](RoutePlayer& player) { return player.Tap(what); }};
}

RouteStep Settle(float seconds) {
    return {"look", [seconds](RoutePlayer& player) {
                player.Wait(seconds);
                return true;
            }};
}

// A spotlight of the makeover tutorial leaves only its target to tap on the home.
bool InMakeoverTutorial(const RoutePlayer& player) {
    return player.ActiveScene() == "Main" && player.Finder().Tappable().size() == 1 && !player.Tappable("PLAY") &&
           !player.Tappable(kMakeoverEntry);
}

// A buy button shows the item's price (the coin sign is a picture).
bool ShowsPrice(const TapTarget& target) {
    const std::string& caption = target.caption;
    const auto digits = std::find_if_not(caption.begin(), caption.end(), [](unsigned char c) { return std::isdigit(c); });
    return digits != caption.begin() &&
           std::all_of(digits, caption.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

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
        Settle(kSettleSeconds),
        Picture(options, "home"),
    };
}

Route GameRoute::Battles(const Options& options) {
    auto leg = std::make_shared<BattleLeg>(options.pictures.empty() ? "" : options.pictures / "battle_picker.png");
    return {
        {"the makeover is closed to a new player",
         [](RoutePlayer& player) {
             if (!player.Tappable(kMakeoverEntry)) return true;
             player.SetProblem("the home offers the makeover before any battle");
             return false;
         }},
        // The first-run spotlight points at the play button: the first battle is the tutorial's.
        {"the first-run battle", [leg](RoutePlayer& player) { return leg->Play(player); }},
        {"battles until the makeover opens",
         [leg](RoutePlayer& player) {
             const auto open = [&] { return player.Tappable(kMakeoverEntry) || InMakeoverTutorial(player); };
             while (!player.StepUntil(open, kSettleSeconds)) {
                 if (leg->Played() >= kMostBattles) {
                     player.SetProblem("the makeover is still closed after " + std::to_string(leg->Played()) +
                                       " battles (" + std::to_string(leg->Won()) + " won)");
                     return false;
                 }
                 if (!leg->Play(player)) return false;
             }
             player.Print("makeover open after " + std::to_string(leg->Played()) + " battles, " +
                          std::to_string(leg->Won()) + " won");
             return true;
         }},
    };
}

Route GameRoute::Makeover(const Options& options) {
    auto priced = std::make_shared<TapTarget>();
    return {
        // The makeover's first-run spotlights, when they are due: tap what each one leaves to tap.
        {"the makeover tutorial",
         [](RoutePlayer& player) {
             for (int spotlight = 0; spotlight < kMostSpotlights && InMakeoverTutorial(player); ++spotlight) {
                 if (!player.Tap(player.Finder().Tappable().front().Shown())) return false;
                 player.Wait(kSettleSeconds);
             }
             return true;
         }},
        Tap(kMakeoverEntry),
        Reach("SelfCare", kLoadingSeconds),
        Settle(kSettleSeconds),
        {"try on an item that has a price",
         [priced](RoutePlayer& player) {
             const auto price = player.Finder().FindIf(ShowsPrice);
             if (!price) {
                 player.SetProblem("no item with a price in the wardrobe; tappable: " + player.Finder().Describe());
                 return false;
             }
             *priced = *price;
             // The try button of the same card, left of its price.
             return player.TapIf("its try button", [&](const TapTarget& t) {
                 return t.caption == "Try" && std::abs(t.at.y - price->at.y) < 1 && t.at.x < price->at.x;
             });
         }},
        Picture(options, "makeover_try"),
        // Two battles do not pay for a dress: the coin pack pays for every third video watched.
        Tap("Coins"),
        {"watch the coin pack's videos",
         [](RoutePlayer& player) {
             for (int video = 0; video < kCoinPackVideos; ++video) {
                 if (!player.Tap("Watch video")) return false;
                 player.Wait(kSettleSeconds);
             }
             return true;
         }},
        Tap("X"),
        {"buy it",
         [priced](RoutePlayer& player) {
             return player.TapIf("its price", [&](const TapTarget& t) { return t.selectable == priced->selectable; });
         }},
        Tap("Poses"),
        Tap("Try"),
        Tap("Photo"),
        Settle(kFlashSeconds),
        Tap("Save"),
        Settle(kSettleSeconds),
        Tap("X"),
        Tap("Home"),
        Reach("Main", kLoadingSeconds),
        Settle(kSettleSeconds),
    };
}

Route GameRoute::Whole(const Options& options) {
    Route route = ToHome(options);
    for (Route leg : {Battles(options), Makeover(options)}) {
        for (RouteStep& step : leg) route.push_back(std::move(step));
    }
    return route;
}

}  // namespace route
