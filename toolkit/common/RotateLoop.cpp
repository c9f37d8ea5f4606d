#include "toolkit/common/RotateLoop.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace NqToolKit {

void RotateLoop::Update() {
    engine::Transform& rect = GetTransform();
    engine::Vector3 euler = rect.LocalEulerAngles();
    euler.z += rotateSpeed * engine::Time::DeltaTime();
    rect.SetLocalEulerAngles(euler);
}

}  // namespace NqToolKit
