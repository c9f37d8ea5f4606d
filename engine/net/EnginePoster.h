#pragma once

#include "engine/net/MainThreadPoster.h"

namespace engine {

class Engine;

// A poster onto the given engine's posted callbacks (run at the start of its next frame). The engine
// must outlive everything that holds the poster.
MainThreadPoster PostTo(Engine& engine);
// The same for the engine current now; none current is a logic error.
MainThreadPoster PostToCurrentEngine();

}  // namespace engine
