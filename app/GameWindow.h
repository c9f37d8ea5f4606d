#pragma once

#include <string>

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
// into a quit, and focus and minimising into the application's focus and pause. It presents through
// SDL's accelerated renderer where there is one, else the software one, and only when a new frame
// was drawn or the window itself needs it.
class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False (logged) when no window can be opened, or when only an off-screen video driver is there.
    bool Open(const std::string& title, int width, int height);
    void PollEvents(engine::Engine& engine, engine::Input& input);
    // drawn: the frame is new since the last call.
    void Present(const engine::SdlSurface& frame, bool drawn);
    // The display's refresh rate, 0 when unknown.
    int DisplayRate() const;

private:
    void Close();
    void FitToDisplay();
    void OpenRenderer();
    void ReadDisplayRate();
    void Tap(engine::Input& input, int x, int y) const;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int displayRate_ = 0;
    bool videoStarted_ = false;
    bool stale_ = true;  // the window must be drawn again whatever the frame
};
