#pragma once

#include <string>

namespace NqToolKit {

// The analytics module's stored values; each setter writes at once.
class NqFirebaseData {
public:
    // The last day and session sent as user properties; -1 before the first.
    static int propertyDay();
    static void propertyDay(int value);
    static int propertySession();
    static void propertySession(int value);
    static int propertyLevel();
    static void propertyLevel(int value);
    static std::string propertyMode();
    static void propertyMode(const std::string& value);
    // The notification permission was considered once on this install.
    static bool requestPermissionAndroid13();
    static void requestPermissionAndroid13(bool value);
};

}  // namespace NqToolKit
