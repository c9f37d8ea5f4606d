#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace SelfCare {

class DollEffectUI;
class DollScaleAdjuster;
class DollZoomers;
class MixAndMatchDollSelfCare;
class SelfCareDollController;

// An interface doll of the makeover on the shipped doll skeleton, idling.
class MakeoverDoll {
public:
    static constexpr const char* SkeletonPath = "Skeleton/DollSkeleton";
    static constexpr const char* IdleAnimation = "Gameplay/Idle";

    static MixAndMatchDollSelfCare& Make(const std::string& name, engine::Transform& parent);

    // The makeover's doll with its anchors, the scale adjuster (made before the zoomer, which reads
    // its factor when it starts), the zoomer, the effects and the controller.
    struct Parts {
        SelfCareDollController* controller = nullptr;
        MixAndMatchDollSelfCare* doll = nullptr;
        DollScaleAdjuster* adjuster = nullptr;
        DollZoomers* zoomers = nullptr;
        DollEffectUI* effects = nullptr;
    };
    static Parts Build(engine::Transform& canvas);
};

}  // namespace SelfCare
