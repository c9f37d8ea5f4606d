#pragma once

#include <functional>
#include <memory>

#include "battle/flow/IScorePopup.h"
#include "foundation/content/ScoreGroup.h"

// Shows one side's marks in the score popup for a while; the battle's screen hub is built on it.
class ScoreDisplay {
public:
    static constexpr float ShowSeconds = 2.0f;

    ScoreDisplay() = default;
    virtual ~ScoreDisplay() = default;
    ScoreDisplay(const ScoreDisplay&) = delete;
    ScoreDisplay& operator=(const ScoreDisplay&) = delete;

    void BindScorePopup(IScorePopup* scorePopup);
    // The marks in ascending order, said to be the player's or the opponent's; after 2 s of game time
    // the popup hides and the callback runs.
    void ShowScore(const ScoreGroup& scoreGroup, bool isPlayer, std::function<void()> callback);

private:
    IScorePopup* scorePopup_ = nullptr;
    // A delayed hide that fires after the battle scene has gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
