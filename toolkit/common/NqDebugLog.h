#pragma once

#include <string_view>

namespace NqToolKit {

// The toolkit's debug lines. Every form writes one info line and has no switch of its own: callers
// test their own switch first.
class NqDebugLog {
public:
    static void LogDebug(std::string_view msg);
    // A start-up step.
    static void LogDebugGameProces(std::string_view logname, std::string_view msg);
    static void LogDebug(std::string_view logname, std::string_view msg);
    static void LogDebug(std::string_view logname, std::string_view msg, std::string_view desc);
};

}  // namespace NqToolKit
