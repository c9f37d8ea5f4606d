/*
 * Compares the doll's z with its own each frame and opens the topic on a match; the shared
 * ConfigGame::topicType keeps the same topic from reopening on the next frame.
 */
#include "battle/flow/TopicBase.h"

#include "engine/core/Transform.h"
#include "foundation/content/ConfigGame.h"

void TopicBase::Bind(ICatwalkHost* gamePlayManager) {
    host_ = gamePlayManager;
}

void TopicBase::Update() {
    if (ConditionCheck()) Action();
    // Stored after the check, so that InZWindow still sees the previous frame's z.
    previousZ_ = host_ ? host_->DollPlayerZ() : std::nullopt;
}

bool TopicBase::InZWindow() const {
    if (!host_) return false;
    const auto dollZ = host_->DollPlayerZ();
    if (!dollZ) return false;
    const float z = GetTransform().Position().z;
    const float low = z - ZWindow;
    const float high = z + ZWindow;
    if (*dollZ >= low && *dollZ <= high) return true;
    // With the trigger at z 10 the window is 9.5 to 10.5, and a step from 9.4 to 10.6 counts as a
    // crossing.
    return previousZ_ && ((*previousZ_ > high && *dollZ < low) || (*previousZ_ < low && *dollZ > high));
}

bool TopicBase::ConditionCheck() {
    return InZWindow() && topicType != ConfigGame::topicType;
}

void TopicBase::Action() {
    ConfigGame::topicType = topicType;
    if (host_) host_->ShowPopupPicker(topicType);
}
