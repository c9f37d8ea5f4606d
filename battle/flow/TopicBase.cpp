#include "battle/flow/TopicBase.h"

#include "engine/core/Transform.h"
#include "foundation/content/ConfigGame.h"

void TopicBase::Bind(ICatwalkHost* gamePlayManager) {
    host_ = gamePlayManager;
}

void TopicBase::Update() {
    if (ConditionCheck()) Action();
}

bool TopicBase::InZWindow() const {
    if (!host_) return false;
    const auto dollZ = host_->DollPlayerZ();
    if (!dollZ) return false;
    const float z = GetTransform().Position().z;
    return *dollZ >= z - ZWindow && *dollZ <= z + ZWindow;
}

bool TopicBase::ConditionCheck() {
    return InZWindow() && topicType != ConfigGame::topicType;
}

void TopicBase::Action() {
    ConfigGame::topicType = topicType;
    if (host_) host_->ShowPopupPicker(topicType);
}
