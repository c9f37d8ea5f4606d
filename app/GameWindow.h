#pragma once

#include <string>

#include "engine/device/Letterbox.h"
#include "engine/render/ChangedRows.h"

struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_MouseMotionEvent;
struct SDL_MouseWheelEvent;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {
class Engine;
class Input;
class SdlSurface;
}  // namespace engine

// The desktop window: shows the renderer's frame letterboxed in the window, sized to fit the
// display's usable area. It turns the mouse into pointer events in frame pixels (a press on the bars
// is none; a drag that leaves the frame follows along its edge), the wheel into wheel turns, and the
// keyboard's text and editing keys (Backspace, Return, Escape, Ctrl+V pasting) into typed text, taken
// only while a text field is being edited; closing into a quit, and focus and minimising into the
// application's focus and pause. It presents through SDL's accelerated renderer where there is one,
// else the software one, and only when a new frame was drawn or the window itself needs it.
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
    engine::Letterbox Box() const;
    void MouseButton(engine::Input& input, const SDL_MouseButtonEvent& button);
    void MouseMotion(engine::Input& input, const SDL_MouseMotionEvent& motion) const;
    void MouseWheel(engine::Input& input, const SDL_MouseWheelEvent& wheel) const;
    static void Key(engine::Input& input, const SDL_KeyboardEvent& key);
    static void FollowTextFocus(const engine::Engine& engine);
    void OpenRenderer();
    void ReadDisplayRate();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int displayRate_ = 0;
    bool videoStarted_ = false;
    bool pointerDown_ = false;
    bool stale_ = true;  // the window must be drawn again whatever the frame
    bool keepsPixels_ = false;  // the renderer leaves the window's pixels as they are between presents
    engine::ChangedRows changed_;
};
