/*
 * Resets the photo doll's skin whenever Start runs, including GamePlayUI's direct call for each
 * photo.
 */
#include "home/makeover/DollScreenshot.h"

namespace SelfCare {

void DollScreenshot::Start() {
    if (MixAndMatchDollSelfCare* doll = mixAndMatchDoll.Get()) doll->ResetCurrentSkin();
}

}  // namespace SelfCare
