#pragma once

#include "engine/camera/LensSettings.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// A camera placement that the brain on the rendering camera applies while this is the live one
// with the highest priority: it sits at its follow target plus an offset (or where its object is),
// turns toward its look-at target (or keeps its object's angles), and carries a lens.
class VirtualCamera : public Component {
public:
    struct State {
        Vector3 position;
        Vector3 eulerAngles;
        LensSettings lens;
    };

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }
    const Vector3& FollowOffset() const { return followOffset_; }
    void SetFollowOffset(const Vector3& offset) { followOffset_ = offset; }

    const LensSettings& Lens() const { return lens_; }
    void SetLens(const LensSettings& lens) { lens_ = lens; }
    void SetFieldOfView(float degrees) { lens_.fieldOfView = degrees; }

    // Moves and turns its own object after its targets, and returns the result.
    State UpdateState();

    void OnEnable() override;
    void OnDisable() override;

private:
    WeakRef<Transform> follow_;
    WeakRef<Transform> lookAt_;
    Vector3 followOffset_{0.0f, 0.0f, -10.0f};
    LensSettings lens_;
    int priority_ = 10;
};

}  // namespace engine
