/*
 * Places a virtual camera's own object from its follow and look-at targets, and keeps the camera
 * on the engine's live list while it is enabled.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>
#include <numbers>

#include "engine/camera/LiveVirtualCameras.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

// Pitch down is positive, yaw right is positive, as the camera's view reads them.
Vector3 AnglesToward(const Vector3& from, const Vector3& to, const Vector3& fallback) {
    const Vector3 d = to - from;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // A target at the same spot gives no direction, so the present angles stay.
    if (flat < 1e-6f && std::fabs(d.y) < 1e-6f) return fallback;
    // For an offset of (0, -5, 5), flat is 5 and the result is pitch 45, yaw 0; roll is kept.
    return {Degrees(-std::atan2(d.y, flat)), Degrees(std::atan2(d.x, d.z)), fallback.z};
}

}  // namespace

void VirtualCamera::OnEnable() { LiveVirtualCameras::For(GetEngine()).Join(*this); }

void VirtualCamera::OnDisable() { LiveVirtualCameras::For(GetEngine()).Leave(*this); }

VirtualCamera::State VirtualCamera::UpdateState() {
    Transform& self = GetTransform();
    // Position comes first, since the aim below is taken from the new place. The offset is in
    // world axes and does not turn with the target.
    if (const Transform* follow = follow_.Get()) self.SetPosition(follow->Position() + followOffset_);
    if (const Transform* lookAt = lookAt_.Get()) {
        self.SetEulerAngles(AnglesToward(self.Position(), lookAt->Position(), self.EulerAngles()));
    }
    return {self.Position(), self.EulerAngles(), lens_};
}

}  // namespace engine
