/*
 * Tells tablets from phones by width over height: 1080 x 1920 gives exactly 0.5625 and is still a
 * phone, 1536 x 2048 gives 0.75, a tablet.
 */
#include "foundation/core/DeviceChecker.h"

#include "engine/device/Screen.h"

bool DeviceChecker::IsTablet() {
    return IsTablet(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
}

bool DeviceChecker::IsPhone() {
    return !IsTablet();
}

bool DeviceChecker::IsTablet(float width, float height) {
    return width / height > PhoneRatio;
}

bool DeviceChecker::IsPhone(float width, float height) {
    return !IsTablet(width, height);
}
