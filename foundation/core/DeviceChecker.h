#pragma once

// Screen shapes: wider than 9:16 counts as a tablet.
class DeviceChecker {
public:
    static constexpr float PhoneRatio = 0.5625f;
    // The engine's screen.
    static bool IsTablet();
    static bool IsPhone();
    static bool IsTablet(float width, float height);
    static bool IsPhone(float width, float height);
};
