#pragma once

#include <string>
#include <vector>

#include "battle/doll/SkeletonIdleTicker.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

// Eyes that blink now and then on the eyes' track; only the first blink animation is ever played.
template <typename Renderer>
class BlinkingEyes : public SkeletonIdleTicker {
public:
    static constexpr int EyesTrack = 2;

    BlinkingEyes() : SkeletonIdleTicker(2.0f, 5.0f) {}

    engine::WeakRef<Renderer> skeleton;
    std::vector<std::string> blinkAnimations;

protected:
    void OnDue() override {
        Renderer* renderer = skeleton.Get();
        engine::AnimationState* state = renderer ? renderer->GetAnimationState() : nullptr;
        if (!state || blinkAnimations.empty()) {
            engine::Log::Error("[" + TypeName() + "] No skeleton or blink to play on " + GetGameObject().Name());
            return;
        }
        state->SetAnimation(EyesTrack, blinkAnimations.front(), false);
    }
};

// The twin on an interface skeleton.
namespace Graphic {
using BlinkingEyes = ::BlinkingEyes<engine::SkeletonGraphic>;
}

// The twin on a scene skeleton.
namespace Animation {
using BlinkingEyes = ::BlinkingEyes<engine::SkeletonAnimation>;
}
