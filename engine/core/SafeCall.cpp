/*
 * Keeps a callback's exceptions inside the call: SafeCall catches whatever is thrown, hands it on
 * to be logged and turns it into a false result.
 */
#include "engine/core/SafeCall.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

void LogBoundaryException(std::string_view where, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        // Rethrowing is the way to look inside an exception_ptr; it must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Exception in " + std::string(where) + ": " + what);
}

bool SafeCall(std::string_view where, const std::function<void()>& callback) {
    if (!callback) return true;
    try {
        callback();
        return true;
    } catch (...) {
        LogBoundaryException(where, std::current_exception());
        return false;
    }
}

}  // namespace engine
