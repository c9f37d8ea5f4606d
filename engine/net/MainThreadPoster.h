#pragma once

#include <functional>

namespace engine {

// Hands an action to the main thread, to run at the start of a later frame. Callable from any thread.
using MainThreadPoster = std::function<void(std::function<void()>)>;

}  // namespace engine
