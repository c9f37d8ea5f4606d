#pragma once

#include <string_view>

#include "engine/core/Component.h"

// Game log lines tagged with the writing class: "[" + class name + "] " + message.
class DebugExtensions {
public:
    static void Log(std::string_view className, std::string_view message);
    static void LogWarning(std::string_view className, std::string_view message);
    static void LogError(std::string_view className, std::string_view message);

    // The same, named after the component's own class.
    static void Log(const engine::Component& component, std::string_view message) {
        Log(component.TypeName(), message);
    }
    static void LogWarning(const engine::Component& component, std::string_view message) {
        LogWarning(component.TypeName(), message);
    }
    static void LogError(const engine::Component& component, std::string_view message) {
        LogError(component.TypeName(), message);
    }
};
