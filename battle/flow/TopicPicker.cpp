/*
 * Runs one topic's choice for the opponent alongside the player's picker. The options are loaded,
 * handed to the popup and then used for the opponent's pick, which is made at once but worn later.
 * Dressing goes through two chained delays, and a direct AIEquip call can get ahead of the first.
 * _equiped lets just one of the two start the dressing, until the next topic clears it.
 */
#include "battle/flow/TopicPicker.h"

#include "battle/flow/OpponentPick.h"
#include "battle/flow/TopicOptions.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/DelayCall.h"
#include "foundation/save/PlayerPrefsData.h"

void TopicPicker::BindPicker(const GameLevelManager* levelManager, IPopupPicker* popupPicker,
                             GamePlayScoring* gamePlayManager, IOpponentDoll* pkOpponent) {
    levelManager_ = levelManager;
    popupPicker_ = popupPicker;
    gamePlayManager_ = gamePlayManager;
    pkOpponent_ = pkOpponent;
}

void TopicPicker::ShowPopupPicker(TopicType topicType) {
    AssetsManager::PlaySound2D("Point_sfx");
    _equiped = false;
    std::vector<PickerInfo> options = LoadTopicItemsInfo(topicType);
    const int pkDay = PlayerPrefsData::PK_DayNo();
    if (popupPicker_) {
        popupPicker_->Setup(options);
        popupPicker_->Show(false);
    }
    // Must follow Setup, which may reorder the list: both the first match and the first-three draw
    // depend on the order.
    _pickerInfo = OpponentPick::Choose(pkDay, options);
    // With a processTime of 10 the opponent acts by itself after 8.9 s and is dressed at 9.9 s,
    // just before the time is up.
    Later(static_cast<float>(ConfigGame::processTime) - OpponentLeadSeconds, &TopicPicker::AIEquip);
}

std::vector<PickerInfo> TopicPicker::LoadTopicItemsInfo(TopicType topicType) const {
    if (!levelManager_) {
        DebugExtensions::LogError("GamePlayUI", "No level manager for the topic options");
        return {};
    }
    return TopicOptions::LoadTopicItemsInfo(*levelManager_, topicType);
}

void TopicPicker::AIEquip() {
    if (_equiped) return;
    _equiped = true;
    Later(OpponentDressSeconds, &TopicPicker::RecordAndDress);
}

void TopicPicker::RecordAndDress() {
    // No pick was made because the topic had no options, so there is nothing to record or wear.
    if (!_pickerInfo) return;
    if (gamePlayManager_) gamePlayManager_->AddOpponentScore(ConfigGame::topicType, _pickerInfo->appropriateness);
    if (pkOpponent_) pkOpponent_->AIEquip(_pickerInfo->suits);
}

void TopicPicker::Later(float seconds, void (TopicPicker::*action)()) {
    std::weak_ptr<bool> alive = alive_;
    DelayCall::Call(seconds, [this, alive, action] {
        if (!alive.expired()) (this->*action)();
    });
}
