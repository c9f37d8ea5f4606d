#pragma once

#include "battle/popups/ILiveStreamStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

// The battle as the live-stream panel sees it, with objects the test places.
struct FakeStreamStage : ILiveStreamStage {
    engine::WeakRef<engine::Transform> doll;
    engine::WeakRef<engine::Transform> target;
    engine::WeakRef<engine::GameObject> emoji;
    engine::Transform* PlayerDoll() const override { return doll.Get(); }
    engine::Transform* PlayerTargetPoint() const override { return target.Get(); }
    engine::GameObject* LikeEmoji() const override { return emoji.Get(); }
};
