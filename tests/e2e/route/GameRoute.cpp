#include "tests/e2e/route/GameRoute.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/log/Log.h"
#include "foundation/app/ScreenshotController.h"
#include "foundation/save/PlayerPrefsData.h"
#include "platform/gallery/GallerySaver.h"
#include "tests/e2e/route/BattleLeg.h"
#include "tests/e2e/route/RoutePlayer.h"

namespace route {

namespace {

// Start-up waits on the remote fetch and the app-open ad's turn; generous bounds.
constexpr float kBootSeconds = 5.0f;
constexpr float kLoadingSeconds = 20.0f;
// The home lifts its loading overlay 1.2 s after it starts, the makeover after 1 s.
constexpr float kSettleSeconds = 1.5f;
// A spotlight waits 0.5 s, lets its hand ride 0.2 s and grows in 0.1 s.
constexpr float kSpotlightSeconds = 1.0f;
// A rewarded video plays out before it pays.
constexpr float kVideoSeconds = 60.0f;
// The photo's flash fades in 1 s before the picture is captured.
constexpr float kFlashSeconds = 1.5f;
constexpr const char* kMakeoverEntry = "Makeover";
constexpr int kCoinPackVideos = 3;

RouteStep Reach(const std::string& scene, float seconds) {
    return {"reach " + scene, [scene, seconds](RoutePlayer& player) { return player.ReachScene(scene, seconds); }};
}

RouteStep Tap(const std::string& what) {
    return {"tap " + what, [what](RoutePlayer& player) { return player.Tap(what); }};
}

// A makeover-tutorial step on an upgrade track: once the spotlight has settled on the button the
// track shows (the coin button, or the video button when the coins fall short), that one is tapped
// and the step is stored as done (after the video, for a video).
RouteStep TutorialTrack(const std::string& track, const std::string& prefix, std::function<bool()> done) {
    const std::string coin = prefix + "Button";
    const std::string video = prefix + "AdsButton";
    return {"the makeover tutorial's " + track + " step", [=](RoutePlayer& player) {
                if (done()) return true;
                const auto shown = [&] { return player.Tappable(coin) || player.Tappable(video); };
                if (!player.StepUntil(shown, RoutePlayer::kTapWaitSeconds)) {
                    player.SetProblem("no " + track + " button to tap; tappable: " + player.Finder().Describe());
                    return false;
                }
                player.Wait(kSpotlightSeconds);
                if (!player.Tap(player.Tappable(coin) ? coin : video)) return false;
                if (player.StepUntil(done, kVideoSeconds)) return true;
                player.SetProblem("the " + track + " step was not stored as done; tappable: " + player.Finder().Describe());
                return false;
            }};
}

// Where the game's gallery keeps the makeover's photos.
std::filesystem::path GalleryAlbum() {
    const auto* gallery = dynamic_cast<const platform::SimulatedGallerySaver*>(&platform::GallerySaver::Current());
    return gallery ? gallery->PicturesFolder() / ScreenshotController::Album : std::filesystem::path();
}

long FilesIn(const std::filesystem::path& folder) {
    std::error_code error;
    long count = 0;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++count;
    return count;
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
        // The makeover's first-run spotlights: the body track, the face track, then the makeover entry.
        TutorialTrack("body", "UpgradeBody", [] { return PlayerPrefsData::TutorialBodyFinished(); }),
        TutorialTrack("face", "SkinCare", [] { return PlayerPrefsData::TutorialSkinCareFinished(); }),
        {"the makeover tutorial is done",
         [](RoutePlayer& player) {
             if (PlayerPrefsData::TutorialClickSelfCareFinished() && PlayerPrefsData::TutorialSelfCareFinished()) {
                 return true;
             }
             player.SetProblem("the makeover tutorial's last step is not stored");
             return false;
         }},
        Settle(kSettleSeconds),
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
        {"save the photo to the gallery",
         [](RoutePlayer& player) {
             const std::filesystem::path album = GalleryAlbum();
             const long before = FilesIn(album);
             if (!player.Tap("Save")) return false;
             player.Wait(kSettleSeconds);
             if (FilesIn(album) == before + 1) return true;
             player.SetProblem("no photo was saved in " + album.string());
             return false;
         }},
        Tap("X"),
        Tap("Home"),
        Reach("Main", kLoadingSeconds),
        Settle(kSettleSeconds),
    };
}

RouteStep GameRoute::NoErrorLogged() {
    // A save or a photo that failed says so in the log, whatever the screens showed.
    return {"the game logged no error", [](RoutePlayer& player) {
                if (player.ErrorsLogged() == 0) return true;
                player.SetProblem(std::to_string(player.ErrorsLogged()) + " error(s) logged, the last: " +
                                  engine::Log::LastError());
                return false;
            }};
}

Route GameRoute::Whole(const Options& options) {
    Route route = ToHome(options);
    for (Route leg : {Battles(options), Makeover(options)}) {
        for (RouteStep& step : leg) route.push_back(std::move(step));
    }
    route.push_back(NoErrorLogged());
    return route;
}

}  // namespace route
