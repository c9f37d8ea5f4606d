#include "engine/net/EnginePoster.h"

#include "engine/core/Engine.h"

namespace engine {

MainThreadPoster PostTo(Engine& engine) {
    return [&engine](std::function<void()> action) { engine.Post(std::move(action)); };
}

MainThreadPoster PostToCurrentEngine() { return PostTo(Engine::Current()); }

}  // namespace engine
