#include "foundation/core/DeviceChecker.h"

bool DeviceChecker::IsTablet(float width, float height) {
    return width / height > PhoneRatio;
}

bool DeviceChecker::IsPhone(float width, float height) {
    return !IsTablet(width, height);
}
