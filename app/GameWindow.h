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

// The desktop window: shows the renderer's frame scaled to the window, turns mouse clicks into taps
// in frame pixels, closing into a quit, and focus and minimising into the application's focus and pause.
class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False (logged) when no window can be opened.
    bool Open(const std::string& title, int width, int height);
    void PollEvents(engine::Engine& engine, engine::Input& input);
    void Present(const engine::SdlSurface& frame);

private:
    void Close();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool videoStarted_ = false;
};
