/*
 * Puts the class name in square brackets before a message and passes the joined text to the engine
 * log as info, warning or error, so Log("Shop", "open") writes "[Shop] open".
 */
#include "foundation/core/DebugExtensions.h"

#include <string>

#include "engine/log/Log.h"

namespace {

std::string Tagged(std::string_view className, std::string_view message) {
    std::string text = "[";
    text += className;
    text += "] ";
    text += message;
    return text;
}

}  // namespace

void DebugExtensions::Log(std::string_view className, std::string_view message) {
    engine::Log::Info(Tagged(className, message));
}

void DebugExtensions::LogWarning(std::string_view className, std::string_view message) {
    engine::Log::Warning(Tagged(className, message));
}

void DebugExtensions::LogError(std::string_view className, std::string_view message) {
    engine::Log::Error(Tagged(className, message));
}
