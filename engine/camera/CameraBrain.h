#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {

// Sits on the rendering camera and, each late step, applies the live virtual camera of highest
// priority (on a tie, the one that went live last): place, angles and lens. A change of virtual
// camera blends over the default blend time on the engine clock (0 cuts).
class CameraBrain : public Component {
public:
    float DefaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(float seconds) { defaultBlend_ = seconds; }
    // Blends on unscaled time, so they go on while the game is paused.
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }

    void LateUpdate() override;

private:
    VirtualCamera* Choose(const std::vector<WeakRef<VirtualCamera>>& live) const;
    VirtualCamera::State Blended(const VirtualCamera::State& target);
    void Apply(Camera& camera, const VirtualCamera::State& state);

    WeakRef<Camera> camera_;
    WeakRef<VirtualCamera> active_;
    VirtualCamera::State applied_;
    VirtualCamera::State blendFrom_;
    float blendElapsed_ = 0.0f;
    float defaultBlend_ = 0.0f;
    bool hasApplied_ = false;
    bool blending_ = false;
    bool ignoreTimeScale_ = false;
};

}  // namespace engine
