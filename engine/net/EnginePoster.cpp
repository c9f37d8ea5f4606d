/*
 * Wraps an engine's own poster, so callers need not include the engine's header.
 */
#include "engine/net/EnginePoster.h"

#include "engine/core/Engine.h"

namespace engine {

MainThreadPoster PostTo(Engine& engine) { return engine.Poster(); }

MainThreadPoster PostToCurrentEngine() { return PostTo(Engine::Current()); }

}  // namespace engine
