#pragma once

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

// Sets the engine up from the options, registers the scenes and runs the frame loop.
class GameRunner {
public:
    explicit GameRunner(AppOptions options) : options_(std::move(options)) {}
    int Run();

private:
    void Configure();
    int RunHeadless(engine::Engine& engine);
    bool Bounded(const engine::Engine& engine) const;
    AppOptions options_;
};
