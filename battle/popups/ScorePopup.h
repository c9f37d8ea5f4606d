/*
 * Presents one side's marks through labels it references weakly: Build sets the references, and
 * ShowWhose and ShowScore write through them.
 */
#pragma once

#include <array>

#include "battle/flow/IScorePopup.h"
#include "battle/popups/BattlePopup.h"
#include "engine/ui/Label.h"

// One side's three judge marks.
class ScorePopup : public BattlePopup<IScorePopup> {
public:
    static constexpr const char* PlayerMarks = "Your marks";
    static constexpr const char* OpponentMarks = "Opponent's marks";

    // In judge order: slot 0 takes score1, slot 2 takes score3.
    std::array<engine::WeakRef<engine::Label>, 3> scores;
    engine::WeakRef<engine::Label> whose;

    void ShowScore(int score1, int score2, int score3) override;
    void ShowWhose(bool isPlayer) override;
    // For the view's animation.
    void PlaySound();

    static ScorePopup& Build(engine::Transform& parent);
};
