/*
 * Answers the live-stream panel's questions from the current battle. Nothing is cached here, so
 * each call reflects the battle running at that moment, and callers must handle null both without
 * a battle and with an unset reference.
 */
#include "battle/popups/GamePlayStage.h"

#include "battle/flow/GamePlayManager.h"

engine::Transform* GamePlayStage::PlayerDoll() const {
    GamePlayManager* battle = GamePlayManager::Instance();
    return battle ? battle->dollPlayer.Get() : nullptr;
}

engine::Transform* GamePlayStage::PlayerTargetPoint() const {
    GamePlayManager* battle = GamePlayManager::Instance();
    return battle ? battle->playerTargetPoint.Get() : nullptr;
}

engine::GameObject* GamePlayStage::LikeEmoji() const {
    GamePlayManager* battle = GamePlayManager::Instance();
    return battle ? battle->likeEmoji.Get() : nullptr;
}

GamePlayStage& GamePlayStage::Shared() {
    static GamePlayStage stage;
    return stage;
}
