/*
 * Fills the bound popup and schedules its hiding; without a popup the callback still runs after
 * the same delay, so the caller's sequence goes on.
 */
#include "battle/flow/ScoreDisplay.h"

#include <utility>

#include "foundation/core/DelayCall.h"

void ScoreDisplay::BindScorePopup(IScorePopup* scorePopup) {
    scorePopup_ = scorePopup;
}

void ScoreDisplay::ShowScore(const ScoreGroup& scoreGroup, bool isPlayer, std::function<void()> callback) {
    if (scorePopup_) {
        scorePopup_->ShowWhose(isPlayer);
        scorePopup_->ShowScore(scoreGroup.firstScore, scoreGroup.secondScore, scoreGroup.thirdScore);
    }
    std::weak_ptr<bool> alive = alive_;
    DelayCall::Call(ShowSeconds, [this, alive, callback = std::move(callback)] {
        // Tested before any member is touched, since this dangles once the object is destroyed.
        if (alive.expired()) return;
        if (scorePopup_) scorePopup_->Hide();
        if (callback) callback();
    });
}
