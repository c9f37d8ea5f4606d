/*
 * Derives the doll's scale and the shared framing factor from the screen; a tablet gets the fixed
 * scale 0.55 * 1.5 = 0.825 and a factor of 1.
 */
#include "home/makeover/DollScaleAdjuster.h"

#include "engine/core/Transform.h"
#include "foundation/core/DeviceChecker.h"
#include "home/makeover/SelfCareDollController.h"

namespace SelfCare {

float DollScaleAdjuster::PhoneFactor(float aspect) {
    const float k = DeviceChecker::PhoneRatio / aspect;
    // Only screens narrower than PhoneRatio get the boost: at 0.8 of that ratio k is 1.25 and the
    // factor 1.3125, while at twice the ratio it is plainly 0.5.
    return k > 1.0f ? NarrowBoost * k : k;
}

void DollScaleAdjuster::Start() {
    if (!main) main = engine::Camera::Main();
    float factor = 1.0f;
    float scale = InitialSize * TabletFactor;
    if (!DeviceChecker::IsTablet()) {
        const float aspect = main ? main->Aspect() : DeviceChecker::PhoneRatio;
        // An aspect of zero or less would spoil the division, so PhoneRatio stands in and the
        // factor becomes 1.
        factor = PhoneFactor(aspect > 0.0f ? aspect : DeviceChecker::PhoneRatio);
        scale = InitialSize * factor;
    }
    GetTransform().SetLocalScale({scale, scale, scale});
    if (SelfCareDollController* controller = SelfCareDollController::Instance()) controller->offset = factor;
}

}  // namespace SelfCare
