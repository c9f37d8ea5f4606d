#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

namespace SelfCare {

// What the scene wires into the makeover doll's framing.
struct DollZoomersFields {
    engine::WeakRef<engine::Transform> target;
    engine::WeakRef<engine::Transform> topPoint, bottomPoint, parent;
};

// Frames the makeover doll: the whole body at its default place, or a head close-up under the top
// anchor, each reached by a short linear move and scale.
class DollZoomers : public engine::Component, public DollZoomersFields {
public:
    static constexpr float TabletShrink = 0.7f;
    static constexpr float ZoomFactor = 1.8f;
    static constexpr float DefaultY = -520.0f;
    static constexpr float TopY = -720.0f;
    static constexpr float SetDefaultDelay = 0.5f;
    static constexpr float SetDefaultMove = 0.05f;

    void Wire(const DollZoomersFields& fields) { static_cast<DollZoomersFields&>(*this) = fields; }

    // Records the default framing from the scale adjuster's factor, so the adjuster starts first.
    void Start() override;

    void MoveToTop();
    void MoveToDefault();
    void SetDefault();
    void ScaleTo(const engine::Vector3& scale);
    void MoveToBottom();

    const engine::Vector3& OriginalPosition() const { return _originalPosition; }
    const engine::Vector3& OriginalScale() const { return _originalScale; }

private:
    void MoveUnder(engine::Transform& anchor, const engine::Vector3& local, const engine::Vector3& scale,
                   float moveSeconds, float scaleSeconds);
    static float Offset();

    engine::Vector3 _originalScale;
    engine::Vector3 _zoomScale;
    engine::Vector3 _originalPosition;
    float _moveDuration = 0.3f;
};

}  // namespace SelfCare
