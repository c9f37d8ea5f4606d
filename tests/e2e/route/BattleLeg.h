#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace route {

class RoutePlayer;

// One PK battle as a player plays it, from the home's play button back to the home: the picker's
// first choice at every topic, the idol's call declined, then the reward chain with every video
// passed up, and home from the rank screen (or from the lost battle's popup).
class BattleLeg {
public:
    enum class Outcome { Won, Lost };

    // With a file, the third picker the leg meets is drawn there before its choice is made.
    explicit BattleLeg(std::filesystem::path pickerPicture = {}) : pickerPicture_(std::move(pickerPicture)) {}

    // False when a step could not be taken (the player's problem says which).
    bool Play(RoutePlayer& player);
    std::optional<Outcome> LastOutcome() const { return outcome_; }
    int Played() const { return played_; }
    int Won() const { return won_; }

private:
    bool Catwalk(RoutePlayer& player);
    bool RewardChain(RoutePlayer& player);
    bool Fail(RoutePlayer& player, const std::string& problem);

    std::filesystem::path pickerPicture_;
    int pickersSeen_ = 0;
    bool pickerShowing_ = false;
    std::optional<Outcome> outcome_;
    int played_ = 0;
    int won_ = 0;
};

}  // namespace route
