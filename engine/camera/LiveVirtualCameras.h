#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/WeakRef.h"

namespace engine {

class VirtualCamera;

// The engine's virtual cameras that are live (active and enabled), in the order they went live.
// Each joins on its enable and leaves on its disable (which its deactivation and destruction run),
// so the brain never searches the scene for them.
class LiveVirtualCameras {
public:
    static constexpr FramePhase kPhase = FramePhase::EndOfFrame;

    explicit LiveVirtualCameras(Engine& /*engine*/) {}
    static LiveVirtualCameras& For(Engine& engine);

    void Join(VirtualCamera& camera);
    void Leave(const VirtualCamera& camera);
    const std::vector<WeakRef<VirtualCamera>>& Cameras() const { return cameras_; }

    void OnFrame() {}

private:
    std::vector<WeakRef<VirtualCamera>> cameras_;
};

}  // namespace engine
