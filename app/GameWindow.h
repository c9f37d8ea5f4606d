#pragma once

#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {
class Engine;
class Input;
class SdlSurface;
}  // namespace engine

// The desktop window: shows the renderer's frame letterboxed in the window, sized to fit the
// display's usable area; turns mouse clicks into taps in frame pixels (none on the bars), closing
// into a quit, and focus and minimising into the application's focus and pause. A frame the same as
// the one shown is not presented again unless the window needs it.
class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False (logged) when no window can be opened, or when only an off-screen video driver is there.
    bool Open(const std::string& title, int width, int height);
    void PollEvents(engine::Engine& engine, engine::Input& input);
    void Present(const engine::SdlSurface& frame);
    // The display's refresh rate, 0 when unknown.
    int DisplayRate() const;

private:
    void Close();
    void FitToDisplay();
    void Tap(engine::Input& input, int x, int y) const;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool videoStarted_ = false;
    bool stale_ = true;  // the window must be drawn again whatever the frame
    std::vector<unsigned char> shown_;
};
