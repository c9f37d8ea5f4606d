#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

// Runs a callback at an engine boundary: an exception is logged as an error naming the place,
// and the frame goes on. Returns false when the callback threw.
bool SafeCall(std::string_view where, const std::function<void()>& callback);

// Logs an exception caught at an engine boundary.
void LogBoundaryException(std::string_view where, std::exception_ptr error);

}  // namespace engine
