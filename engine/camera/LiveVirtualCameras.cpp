/*
 * Maintains the per-engine list that virtual cameras enter and leave.
 */
#include "engine/camera/LiveVirtualCameras.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/service/EngineService.h"

namespace engine {

LiveVirtualCameras& LiveVirtualCameras::For(Engine& engine) { return EngineService<LiveVirtualCameras>::For(engine); }

void LiveVirtualCameras::Join(VirtualCamera& camera) {
    // Leaving first prevents duplicates, puts a rejoining camera at the end, and sweeps out
    // references to cameras that are gone.
    Leave(camera);
    cameras_.emplace_back(&camera);
}

void LiveVirtualCameras::Leave(const VirtualCamera& camera) {
    std::erase_if(cameras_, [&camera](const WeakRef<VirtualCamera>& ref) { return !ref || ref.Get() == &camera; });
}

}  // namespace engine
