/*
 * Collects both sides' topic choices, weighs them into raw scores, scales each to a total of at
 * most 30 and splits that into three marks. AddPlayerScore and AddOpponentScore fill the lists
 * first, Jugdes then turns them into marks and a verdict, and UsingPose may change the player's
 * marks afterwards. The special flags are read during judging, so they must be set before it. The
 * split is random, so equal totals can give different marks.
 */
#include "battle/flow/GamePlayScoring.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "battle/flow/GameConfig.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DebugExtensions.h"

namespace {
// The battle's controller writes these lines.
constexpr const char* kClass = "GamePlayManager";
// Far beyond any total, well inside an int: a float cast beyond an int's range is undefined.
constexpr float kTotalLimit = 1.0e9f;
}  // namespace

GamePlayScoring::GamePlayScoring() = default;

// Both pointers are borrowed and may be null: a choice still counts without a view, it just shows
// nothing.
void GamePlayScoring::BindScoreViews(IPlayerDoll* playerDoll, ILiveStreamPanel* liveStream) {
    playerDoll_ = playerDoll;
    liveStream_ = liveStream;
}

bool GamePlayScoring::Holds(const std::vector<ScoreTopic>& list, TopicType topicType) {
    return std::ranges::find(list, topicType, &ScoreTopic::topicType) != list.end();
}

// The first choice for a topic stands. A repeat returns before the effect, the list and the likes,
// so one topic can't pay twice.
void GamePlayScoring::AddPlayerScore(TopicType topicType, Appropriateness appropriateness) {
    if (Holds(_playerScoreTopic, topicType)) return;
    if (playerDoll_) playerDoll_->PlayEffectText(appropriateness);
    _playerScoreTopic.emplace_back(topicType, appropriateness);
    if (liveStream_) liveStream_->IncreaseLikes(GetTymAmount(appropriateness));
}

void GamePlayScoring::AddOpponentScore(TopicType topicType, Appropriateness appropriateness) {
    if (!Holds(_opponentScoreTopic, topicType)) _opponentScoreTopic.emplace_back(topicType, appropriateness);
}

int GamePlayScoring::GetTymAmount(Appropriateness choice) {
    switch (choice) {
        case Appropriateness::Formal: return 20;
        case Appropriateness::Casual: return 10;
        case Appropriateness::Inappropriate: return 5;
    }
    DebugExtensions::LogError(kClass, "Invalid choice");
    return 0;
}

int GamePlayScoring::GetScoreByAppropriateness(Appropriateness appropriateness) const {
    const GameConfig& config = GameConfig::Instance();
    switch (appropriateness) {
        case Appropriateness::Formal: return config.formalAppropriateness;
        case Appropriateness::Casual: return config.casualAppropriateness;
        case Appropriateness::Inappropriate: return config.InappropriateAppropriateness;
    }
    DebugExtensions::LogError(kClass, "Invalid appropriateness " + std::to_string(static_cast<int>(appropriateness)));
    return 0;
}

int GamePlayScoring::GetCoefficient(TopicType topicType) const {
    const GameConfig& config = GameConfig::Instance();
    switch (topicType) {
        case TopicType::Top: return config.topCoefficient;
        case TopicType::Bottom: return config.botCoefficient;
        case TopicType::Hair: return config.hairCoefficient;
        case TopicType::Shoe: return config.shoesCoefficient;
        default: return 2;
    }
}

// With four coefficients of 2 the maximum is 8 * 5 = 40, and a special score of 10 makes it 50.
// Both sides are divided by this same maximum.
int GamePlayScoring::GetMaxScore() const {
    const GameConfig& config = GameConfig::Instance();
    const int weights = config.topCoefficient + config.botCoefficient + config.hairCoefficient + config.shoesCoefficient;
    return weights * 5 + (isSpecialMode ? config.specialScore : 0);
}

// Each topic without a choice costs 10: three choices give 10, an empty list 40. The size is cast
// first to keep the subtraction signed.
int GamePlayScoring::GetMissingPlayerScore() const {
    return (Milestone - static_cast<int>(_playerScoreTopic.size())) * ScorePerMilestone;
}

int GamePlayScoring::GetMissingOpponentScore() const {
    return (Milestone - static_cast<int>(_opponentScoreTopic.size())) * ScorePerMilestone;
}

int GamePlayScoring::RawScore(const std::vector<ScoreTopic>& list) const {
    int score = 0;
    for (const ScoreTopic& topic : list) score += GetScoreByAppropriateness(topic.appropriateness) * GetCoefficient(topic.topicType);
    return score;
}

void GamePlayScoring::Jugdes() {
    // The special-item offer can close twice; the scores add up only once.
    if (_judged) {
        DebugExtensions::LogWarning(kClass, "The battle is judged already");
        return;
    }
    _judged = true;
    _playerScore += RawScore(_playerScoreTopic);
    _opponentScore += RawScore(_opponentScoreTopic);
    // Added before scaling, so its worth depends on the maximum: out of 100, these 10 raw points
    // become 3 of the 30.
    if (applySpecial) _playerScore += SpecialItemBonus;
    playerScoreGroup = GetScoreGroup(_playerScore, true);
    opponentScoreGroup = GetScoreGroup(_opponentScore, false);
    _isWin = playerScoreGroup.Compare(opponentScoreGroup);
    DebugExtensions::Log(kClass, "Score: " + std::to_string(_playerScore) + " - " + std::to_string(_opponentScore) +
                                     " : " + (_isWin ? "Player Win" : "Opponent Win"));
}

// Needs the marks from Jugdes, which would overwrite a bonus given earlier. A second true is
// ignored while the flag is set; false clears the flag but leaves the marks and the verdict as
// they are.
void GamePlayScoring::UsingPose(bool value) {
    if (!value) {
        _usingPose = false;
        return;
    }
    if (_usingPose) return;
    _usingPose = true;
    playerScoreGroup.UsingPose();
    _isWin = playerScoreGroup.Compare(opponentScoreGroup);
    DebugExtensions::Log(kClass, _isWin ? "Player Win" : "Player Lose");
}

// 50 raw points out of 100 scale to 15, and one missing topic leaves 5. The result can be
// negative; GenerateRandomNumbers lifts it to 3.
int GamePlayScoring::GetScaledTotal(int currentScore, bool isPlayer) const {
    const int missing = isPlayer ? GetMissingPlayerScore() : GetMissingOpponentScore();
    // Single precision, in this order, as the marks have always been computed.
    const float quotient = static_cast<float>(currentScore) / static_cast<float>(GetMaxScore());
    // Dividing by a maximum of 0 gives infinity or NaN, and neither can be cast to an int.
    if (!std::isfinite(quotient)) return 0;
    const float scaled = quotient * static_cast<float>(MaximumScore);
    const float total = scaled - static_cast<float>(missing);
    return static_cast<int>(std::clamp(total, -kTotalLimit, kTotalLimit));
}

ScoreGroup GamePlayScoring::GetScoreGroup(int currentScore, bool isPlayer) const {
    DebugExtensions::Log(kClass, "Max score: " + std::to_string(GetMaxScore()));
    const auto marks = GenerateRandomNumbers(GetScaledTotal(currentScore, isPlayer));
    return ScoreGroup(marks[0], marks[1], marks[2]);
}

// Brings the total into 3 to 30, the sums that three marks of 1 to 10 can reach, then draws until
// a split passes both checks. For 30 that is just 10, 10, 10.
std::array<int, 3> GamePlayScoring::GenerateRandomNumbers(int inputNumber) {
    int total = std::min(inputNumber, MaximumScore);
    if (total <= 3) total = 3;
    std::array<int, 3> numbers{};
    // Every total from 3 to 30 has an accepted split, so the attempts end.
    for (;;) {
        int rest = total;
        // The upper bound is excluded and holds marks back for the other two: from 12 the first
        // draw is 1 to 9, which leaves at least 3.
        numbers[0] = engine::Random::Range(1, rest - 2);
        rest -= numbers[0];
        numbers[1] = engine::Random::Range(1, rest - 1);
        rest -= numbers[1];
        numbers[2] = rest;
        // DifferencesWithinRange also sorts, so the accepted marks come back in ascending order,
        // however they were drawn.
        if (AllLessThanTen(numbers[0], numbers[1], numbers[2]) && DifferencesWithinRange(numbers)) return numbers;
    }
}

bool GamePlayScoring::DifferencesWithinRange(std::array<int, 3>& numbers) {
    std::ranges::sort(numbers);
    // Neighbours are compared, not the ends: 6, 8, 10 passes although its ends are 4 apart, while
    // 5, 8, 10 fails.
    return numbers[1] - numbers[0] < 3 && numbers[2] - numbers[1] < 3;
}

bool GamePlayScoring::AllLessThanTen(int a, int b, int c) {
    return a <= 10 && b <= 10 && c <= 10;
}

int GamePlayScoring::GetScore(int currentScore) {
    // Where ranges overlap the earlier entry decides, so the order of the table matters.
    for (const auto& entry : AssetsManager::Instance().coefficientScoreData.coefficientScores) {
        if (entry.checkRange.ValueInRange(static_cast<float>(currentScore))) return entry.randomRange.RandomValue();
    }
    return engine::Random::Range(0, 11);
}

// Leaves the opponent's list, the raw scores and the judged flag alone, so it doesn't ready a
// judged battle for a second Jugdes.
void GamePlayScoring::ResetPlayerChoices() {
    _playerScoreTopic.clear();
    _usingPose = false;
    applySpecial = false;
}
