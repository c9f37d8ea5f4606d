#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace route {

// The game as the program starts it headless on a save folder: the player's state in the folder's
// SQLite store, the event log file beside it, the simulated remote configuration and ad networks,
// and the build's scenes. The screenshot cache and the gallery's pictures go inside the save folder
// too ("cache", "Pictures/<album>"), unless the desktop's picture folder is asked for. The web is the
// simulated network, so nothing goes out: online, the internet probe is answered on game time;
// offline it fails as it does without a network (the ad networks then hold their reloads after the
// videos they hold). Frames are drawn only when asked for.
class HeadlessGame {
public:
    struct Options {
        std::filesystem::path data;
        std::filesystem::path save;
        std::uint64_t seed = 7;
        // The simulated networks' screens as the window has them: ads wait to be closed, the
        // consent form for an answer.
        bool adsOnScreen = false;
        bool offline = false;
        // The gallery in $XDG_PICTURES_DIR (else ~/Pictures), as the game has it.
        bool desktopPictures = false;
    };

    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Loads the first scene of the build.
    void Start();
    engine::Engine& Engine() { return *engine_; }
    engine::Renderer& Renderer() { return *renderer_; }

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace route
