#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace engine {
class Transform;
}
namespace SelfCare {
class SelfCareEffectDoll;
}

// The upgrade panel's pieces under the home's doll: per track its title, level, percent, the coin and
// video buttons over the track's area, the bubble anchors and where the floating texts rise.
struct UpgradePanelLayout {
    struct Track {
        engine::Label* price = nullptr;
        engine::Label* percent = nullptr;
        engine::Label* level = nullptr;
        engine::Button* coinButton = nullptr;
        engine::Button* videoButton = nullptr;
        engine::Button* group = nullptr;
        engine::Transform* chat = nullptr;
        engine::Transform* textOrigin = nullptr;
    };
    Track body;
    Track face;
    engine::Button* infoButton = nullptr;
    SelfCare::SelfCareEffectDoll* effects = nullptr;

    static UpgradePanelLayout Build(engine::Transform& screen, engine::Transform& doll);
};
