#include "tests/e2e/route/BattleLeg.h"

#include <vector>

#include "tests/e2e/route/RoutePlayer.h"

namespace route {

namespace {

constexpr float kLoadSeconds = 20.0f;
// A battle's walk, topics and judging take about a minute of game time; the reward chain less.
constexpr float kCatwalkSeconds = 180.0f;
constexpr float kRewardChainSeconds = 120.0f;
// By the third topic the two dolls wear what each chose: their outfits differ.
constexpr int kPickerPictured = 3;
// A player looks a moment before tapping again.
constexpr float kGlanceSeconds = 0.25f;

// What the end of a battle shows: a won battle offers its reward, a lost one a replay.
const std::vector<std::string> kWinShows{"No, thanks", "Get reward"};
const std::vector<std::string> kLossShows{"Replay", "New battle"};
// During the walk: the picker's first choice (the special item's offer too) and no idol's help.
const std::vector<std::string> kCatwalkTaps{"Apply", "Decline"};
// Through the reward chain, without videos: the win's coins as they are, the hearts' and the new
// city's, theme's and rank's popups passed on, then home.
const std::vector<std::string> kRewardTaps{"No, thanks", "ContinueBtn", "Get", "OK", "No", "Home"};

bool AnyShows(const RoutePlayer& player, const std::vector<std::string>& captions) {
    for (const std::string& caption : captions) {
        if (player.Tappable(caption)) return true;
    }
    return false;
}

}  // namespace

bool BattleLeg::Fail(RoutePlayer& player, const std::string& problem) {
    player.SetProblem("battle " + std::to_string(played_) + ": " + problem);
    return false;
}

bool BattleLeg::Play(RoutePlayer& player) {
    ++played_;
    outcome_.reset();
    if (!player.Tap("PLAY")) return false;
    if (!player.ReachScene("Gameplay", kLoadSeconds)) return false;
    if (!Catwalk(player) || !RewardChain(player)) return false;
    if (*outcome_ == Outcome::Won) ++won_;
    player.Print("battle " + std::to_string(played_) + (*outcome_ == Outcome::Won ? " won" : " lost"));
    return true;
}

bool BattleLeg::Catwalk(RoutePlayer& player) {
    const bool ended = player.StepUntil(
        [&] {
            if (AnyShows(player, kWinShows)) outcome_ = Outcome::Won;
            if (AnyShows(player, kLossShows)) outcome_ = Outcome::Lost;
            if (outcome_) return true;
            const bool picker = player.Tappable("Apply");
            if (picker && !pickerShowing_) ++pickersSeen_;
            pickerShowing_ = picker;
            if (picker && !pickerPicture_.empty() && pickersSeen_ == kPickerPictured) {
                player.Shoot(pickerPicture_);
                pickerPicture_.clear();
            }
            if (player.TapAnyOf(kCatwalkTaps)) player.Wait(kGlanceSeconds);
            return false;
        },
        kCatwalkSeconds);
    return ended || Fail(player, "the battle did not end; tappable: " + player.Finder().Describe());
}

bool BattleLeg::RewardChain(RoutePlayer& player) {
    const bool home = player.StepUntil(
        [&] {
            if (player.ActiveScene() == "Main") return true;
            if (player.TapAnyOf(kRewardTaps)) player.Wait(kGlanceSeconds);
            return false;
        },
        kRewardChainSeconds);
    return home || Fail(player, "the reward chain did not lead home; on " + player.ActiveScene() +
                                    ", tappable: " + player.Finder().Describe());
}

}  // namespace route
