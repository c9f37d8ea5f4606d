#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace SelfCare {

// Sizes the doll for the screen's shape and publishes the framing factor to the doll controller.
// It must start before the doll's zoomer, which records its default framing from that factor: the
// scene creates it first, and starts run in creation order.
class DollScaleAdjuster : public engine::Component {
public:
    static constexpr float InitialSize = 0.55f;
    static constexpr float TabletFactor = 1.5f;
    static constexpr float NarrowBoost = 1.05f;

    engine::WeakRef<engine::Camera> main;

    void Start() override;

    // The framing factor for a screen of this aspect (width / height) on a phone.
    static float PhoneFactor(float aspect);
};

}  // namespace SelfCare
