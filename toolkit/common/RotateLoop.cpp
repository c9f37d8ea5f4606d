/*
 * Turns the component's own rectangle a step each frame, scaled by the frame time so that the
 * speed does not follow the frame rate.
 */
#include "toolkit/common/RotateLoop.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

void RotateLoop::OnCreate() { rectComponent = dynamic_cast<engine::RectTransform*>(&GetTransform()); }

void RotateLoop::Update() {
    if (rectComponent == nullptr) return;
    engine::Vector3 euler = rectComponent->LocalEulerAngles();
    // At -200 degrees per second, a 0.02 s frame adds -4 degrees.
    euler.z += rotateSpeed * engine::Time::DeltaTime();
    rectComponent->SetLocalEulerAngles(euler);
}

}  // namespace NqToolKit
