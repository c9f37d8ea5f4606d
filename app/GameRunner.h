#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Engine;
class Input;
class Renderer;
class ScreenshotSchedule;
}  // namespace engine

// Sets the engine up from the options, registers the scenes and runs the frame loop: headless on
// a fixed 1/60 s step, or in a window on the real clock at the target frame rate (60 by default).
class GameRunner {
public:
    // Registers the build's scenes and the frame's extra render passes, before the first scene loads.
    using Setup = std::function<void(engine::Engine&, engine::Renderer&)>;

    explicit GameRunner(AppOptions options, Setup setup = {}) : options_(std::move(options)), setup_(std::move(setup)) {}
    int Run();

private:
    struct Loop {
        engine::Engine& engine;
        engine::Renderer& renderer;
        engine::Input& input;
        engine::ScreenshotSchedule& screenshots;
    };
    // Why this run cannot start (its save folder cannot be used), or none.
    std::optional<std::string> Configure();
    int RunHeadless(Loop& loop);
    int RunWindowed(Loop& loop);
    // A due screenshot needs its frame drawn.
    static void BeforeFrame(Loop& loop);
    void AfterFrame(Loop& loop);
    bool Bounded(const engine::Engine& engine) const;
    AppOptions options_;
    Setup setup_;
};
