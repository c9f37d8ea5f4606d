/*
 * Drives the camera on its own object from the live virtual cameras. Each LateUpdate refreshes
 * them, chooses one, starts a blend if the choice changed, and writes the result to the camera.
 * The state last written is kept in applied_, so a switch in the middle of a blend continues from
 * what was showing and does not jump.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/LiveVirtualCameras.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Turns the short way round: from 350 to 10 the difference of -340 becomes 20, so halfway is 360.
// The result is not wrapped back into 0..360.
float LerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * t;
}

VirtualCamera::State Lerp(const VirtualCamera::State& a, const VirtualCamera::State& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t),
            {LerpAngle(a.eulerAngles.x, b.eulerAngles.x, t), LerpAngle(a.eulerAngles.y, b.eulerAngles.y, t),
             LerpAngle(a.eulerAngles.z, b.eulerAngles.z, t)},
            LensSettings::Lerp(a.lens, b.lens, t)};
}

bool IsLive(const VirtualCamera& camera) { return camera.IsActiveAndEnabled(); }

}  // namespace

VirtualCamera* CameraBrain::Choose(const std::vector<WeakRef<VirtualCamera>>& live) const {
    VirtualCamera* best = nullptr;
    for (const auto& ref : live) {
        VirtualCamera* camera = ref.Get();
        // The list is in the order cameras went live, so >= lets the later one win a tie; > would
        // favour the earliest.
        if (camera && IsLive(*camera) && (!best || camera->Priority() >= best->Priority())) best = camera;
    }
    return best;
}

VirtualCamera::State CameraBrain::Blended(const VirtualCamera::State& target) {
    if (!blending_) return target;
    const auto& clock = GetEngine().GetClock();
    blendElapsed_ += ignoreTimeScale_ ? clock.unscaledDeltaTime : clock.deltaTime;
    // Setting the blend time to 0 during a blend finishes it here. With a time of 2 and 0.5
    // elapsed, linear is 0.25, which the easing below turns into about 0.16.
    const float linear = defaultBlend_ > 0.0f ? std::clamp(blendElapsed_ / defaultBlend_, 0.0f, 1.0f) : 1.0f;
    if (linear >= 1.0f) {
        blending_ = false;
        return target;
    }
    // Eased in and out, as a camera move reads best.
    return Lerp(blendFrom_, target, linear * linear * (3.0f - 2.0f * linear));
}

void CameraBrain::Apply(Camera& camera, const VirtualCamera::State& state) {
    Transform& transform = camera.GetTransform();
    transform.SetPosition(state.position);
    transform.SetEulerAngles(state.eulerAngles);
    camera.SetFieldOfView(state.lens.fieldOfView);
    camera.SetOrthographicSize(state.lens.orthographicSize);
    camera.SetNearClipPlane(state.lens.nearClipPlane);
    applied_ = state;
    hasApplied_ = true;
}

void CameraBrain::LateUpdate() {
    // Looked up on first need and held weakly, so a camera that is gone is searched for again.
    if (!camera_) camera_ = GetComponent<Camera>();
    Camera* camera = camera_.Get();
    if (!camera) return;
    // Moving cameras runs no hooks, so the list stays as it is while this reads it.
    const std::vector<WeakRef<VirtualCamera>>& live = LiveVirtualCameras::For(GetEngine()).Cameras();
    // Every live one follows its targets, so a later switch starts from where it stands.
    for (const auto& ref : live) {
        if (VirtualCamera* each = ref.Get(); each && IsLive(*each)) each->UpdateState();
    }
    VirtualCamera* chosen = Choose(live);
    // With nothing live, the camera stays where it was last put.
    if (!chosen) return;
    if (chosen != active_.Get()) {
        // The first choice cuts, as there is no applied state to blend from yet.
        blending_ = hasApplied_ && defaultBlend_ > 0.0f;
        blendFrom_ = applied_;
        blendElapsed_ = 0.0f;
        active_ = chosen;
    }
    // The chosen camera is updated a second time, which picks up a target that another virtual
    // camera moved later in the loop above.
    Apply(*camera, Blended(chosen->UpdateState()));
}

}  // namespace engine
