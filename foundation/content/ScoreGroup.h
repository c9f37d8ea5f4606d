#pragma once

#include <nlohmann/json.hpp>

// The three judges' scores of one side, 0 to 10 each.
struct ScoreGroup {
    int firstScore = 0;
    int secondScore = 0;
    int thirdScore = 0;

    ScoreGroup() = default;
    ScoreGroup(int firstScore, int secondScore, int thirdScore);

    int Value() const;
    // A pose adds one to each score, up to 10.
    void UsingPose();
    // A tie goes to the group asked.
    bool Compare(const ScoreGroup& other) const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScoreGroup, firstScore, secondScore, thirdScore)
