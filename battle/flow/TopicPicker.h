#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/GameLevelManager.h"
#include "battle/flow/GamePlayScoring.h"
#include "battle/flow/IOpponentDoll.h"
#include "battle/flow/IPopupPicker.h"
#include "battle/flow/PickerInfo.h"
#include "foundation/content/TopicType.h"

// Opens a catwalk topic's outfit picker and lets the computer opponent choose and dress; the
// battle's screen hub is built on it.
class TopicPicker {
public:
    // Seconds before the picker's end at which the opponent acts by itself.
    static constexpr float OpponentLeadSeconds = 1.1f;
    static constexpr float OpponentDressSeconds = 1.0f;

    TopicPicker() = default;
    virtual ~TopicPicker() = default;
    TopicPicker(const TopicPicker&) = delete;
    TopicPicker& operator=(const TopicPicker&) = delete;

    void BindPicker(const GameLevelManager* levelManager, IPopupPicker* popupPicker, GamePlayScoring* gamePlayManager,
                    IOpponentDoll* pkOpponent);

    void ShowPopupPicker(TopicType topicType);
    std::vector<PickerInfo> LoadTopicItemsInfo(TopicType topicType) const;
    // The opponent records and puts on its pick 1 s later, once per topic.
    void AIEquip();

    const std::optional<PickerInfo>& PickerInfoOfOpponent() const { return _pickerInfo; }
    bool IsEquiped() const { return _equiped; }

private:
    void RecordAndDress();
    void Later(float seconds, void (TopicPicker::*action)());

    std::optional<PickerInfo> _pickerInfo;
    bool _equiped = false;
    const GameLevelManager* levelManager_ = nullptr;
    IPopupPicker* popupPicker_ = nullptr;
    GamePlayScoring* gamePlayManager_ = nullptr;
    IOpponentDoll* pkOpponent_ = nullptr;
    // Delayed actions that fire after the battle scene has gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
