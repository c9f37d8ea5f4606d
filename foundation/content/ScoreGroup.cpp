/*
 * Sums, raises and compares three judges' scores.
 */
#include "foundation/content/ScoreGroup.h"

#include <algorithm>

ScoreGroup::ScoreGroup(int firstScore, int secondScore, int thirdScore)
    : firstScore(firstScore), secondScore(secondScore), thirdScore(thirdScore) {}

int ScoreGroup::Value() const {
    return firstScore + secondScore + thirdScore;
}

void ScoreGroup::UsingPose() {
    // Each score is capped on its own: 10, 9, 4 becomes 10, 10, 5, so the total rises by 2, not 3.
    firstScore = std::min(firstScore + 1, 10);
    secondScore = std::min(secondScore + 1, 10);
    thirdScore = std::min(thirdScore + 1, 10);
}

bool ScoreGroup::Compare(const ScoreGroup& other) const {
    return Value() >= other.Value();
}
