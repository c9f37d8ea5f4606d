/*
 * Wraps each message in rich-text colour tags and hands it to the engine log at info level. The
 * bracketed name's colour tells the forms apart: green for a start-up step, yellow for a name with
 * a message, orange when a description follows after a colon.
 */
#include "toolkit/common/NqDebugLog.h"

#include <string>

#include "engine/log/Log.h"

namespace NqToolKit {

void NqDebugLog::LogDebug(std::string_view msg) {
    engine::Log::Info("<color=white>" + std::string(msg) + "</color>");
}

void NqDebugLog::LogDebugGameProces(std::string_view logname, std::string_view msg) {
    engine::Log::Info("[<color=green>" + std::string(logname) + "</color>] <color=white>" + std::string(msg) +
                      "</color>");
}

void NqDebugLog::LogDebug(std::string_view logname, std::string_view msg) {
    engine::Log::Info("[<color=yellow>" + std::string(logname) + "</color>] <color=white>" + std::string(msg) +
                      "</color>");
}

void NqDebugLog::LogDebug(std::string_view logname, std::string_view msg, std::string_view desc) {
    engine::Log::Info("[<color=orange>" + std::string(logname) + "</color>] <color=yellow>" + std::string(msg) +
                      " : " + std::string(desc) + "</color>");
}

}  // namespace NqToolKit
