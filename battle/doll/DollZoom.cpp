/*
 * Shrinks the object once at creation, on tablets only: a scale of 1.0 becomes 0.7.
 */
#include "battle/doll/DollZoom.h"

#include "engine/core/Transform.h"
#include "foundation/core/DeviceChecker.h"

void DollZoom::OnCreate() {
    if (DeviceChecker::IsTablet()) GetTransform().SetLocalScale(GetTransform().LocalScale() * TabletScale);
}
