#pragma once

#include <array>
#include <vector>

#include "battle/flow/ILiveStreamPanel.h"
#include "battle/flow/IPlayerDoll.h"
#include "battle/flow/ScoreTopic.h"
#include "foundation/content/Appropriateness.h"
#include "foundation/content/ScoreGroup.h"
#include "foundation/content/TopicType.h"

// The scoring of one PK battle: both sides' choices, the judges' marks and the verdict. The
// battle's controller is built on it; one per battle scene, fresh for every battle.
class GamePlayScoring {
public:
    static constexpr int MaximumScore = 30;
    static constexpr int Milestone = 4;
    static constexpr int ScorePerMilestone = 10;
    // Added to the player's raw score when the special item was applied.
    static constexpr int SpecialItemBonus = 10;

    GamePlayScoring();
    virtual ~GamePlayScoring() = default;
    GamePlayScoring(const GamePlayScoring&) = delete;
    GamePlayScoring& operator=(const GamePlayScoring&) = delete;

    ScoreGroup playerScoreGroup{};
    ScoreGroup opponentScoreGroup{};
    bool isSpecialMode = false;
    bool applySpecial = false;

    // Where a player's choice shows: the verdict sprite on the doll and the likes on the panel.
    void BindScoreViews(IPlayerDoll* playerDoll, ILiveStreamPanel* liveStream);

    void AddPlayerScore(TopicType topicType, Appropriateness appropriateness);
    void AddOpponentScore(TopicType topicType, Appropriateness appropriateness);
    // Both raw scores, both mark groups and the verdict; once per battle.
    void Jugdes();
    // The pose bonus, taken once, after the judging.
    void UsingPose(bool value);

    // The likes a choice brings; 0 with the error "Invalid choice" for any other value.
    static int GetTymAmount(Appropriateness choice);
    int GetScoreByAppropriateness(Appropriateness appropriateness) const;
    int GetCoefficient(TopicType topicType) const;
    int GetMaxScore() const;
    int GetMissingPlayerScore() const;
    int GetMissingOpponentScore() const;
    ScoreGroup GetScoreGroup(int currentScore, bool isPlayer) const;
    // The scaled total before the split; a maximum of 0 gives 0.
    int GetScaledTotal(int currentScore, bool isPlayer) const;
    static std::array<int, 3> GenerateRandomNumbers(int inputNumber);
    // Sorts the numbers ascending in place; true when neighbours differ by less than 3.
    static bool DifferencesWithinRange(std::array<int, 3>& numbers);
    static bool AllLessThanTen(int a, int b, int c);
    // A draw from the judge score table's first matching entry, else 0 to 10.
    static int GetScore(int currentScore);

    const std::vector<ScoreTopic>& PlayerScoreTopic() const { return _playerScoreTopic; }
    const std::vector<ScoreTopic>& OpponentScoreTopic() const { return _opponentScoreTopic; }
    int PlayerScore() const { return _playerScore; }
    int OpponentScore() const { return _opponentScore; }
    bool IsWin() const { return _isWin; }
    bool IsUsingPose() const { return _usingPose; }
    bool IsJudged() const { return _judged; }
    // A battle's start: the player's list and the pose and special flags are cleared.
    void ResetPlayerChoices();

protected:
    std::vector<ScoreTopic> _playerScoreTopic;
    std::vector<ScoreTopic> _opponentScoreTopic;
    int _playerScore = 0;
    int _opponentScore = 0;
    bool _isWin = false;
    bool _usingPose = false;

private:
    static bool Holds(const std::vector<ScoreTopic>& list, TopicType topicType);
    int RawScore(const std::vector<ScoreTopic>& list) const;

    bool _judged = false;
    IPlayerDoll* playerDoll_ = nullptr;
    ILiveStreamPanel* liveStream_ = nullptr;
};
