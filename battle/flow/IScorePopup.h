#pragma once

// The popup that shows one side's three judge marks.
class IScorePopup {
public:
    virtual ~IScorePopup() = default;
    virtual void ShowScore(int score1, int score2, int score3) = 0;
    virtual void Hide() = 0;
};
