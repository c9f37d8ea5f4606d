#pragma once

#include <string_view>

// Game log lines tagged with the writing class: "[" + class name + "] " + message.
class DebugExtensions {
public:
    static void Log(std::string_view className, std::string_view message);
    static void LogWarning(std::string_view className, std::string_view message);
    static void LogError(std::string_view className, std::string_view message);
};
