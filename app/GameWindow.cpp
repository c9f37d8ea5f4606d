/*
 * Shows the game's frame in an SDL window and turns SDL's events into engine input. Open makes the
 * window, the renderer and one streaming texture of the frame's size, and takes everything down
 * again if a step fails. PollEvents drains the event queue and Present uploads and shows the
 * frame. The two meet in stale_ and changed_: a window event or a device reset in PollEvents makes
 * the next Present redraw even without a new frame. Mouse positions pass through a Letterbox, so
 * the engine gets them in frame pixels whatever the window's size.
 */
#include "app/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/device/Letterbox.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/SdlSurface.h"
#include "engine/ui/EventSystem.h"

namespace {

// Drivers that open no window anyone can see.
bool IsOffScreen(const char* driver) {
    // SDL names no driver when video is not running; null is tested first because strcmp cannot
    // take it.
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// An OpenGL renderer drawn by the processor (a virtual display's, or a machine without a graphics
// driver) costs more than SDL's own software renderer.
bool DrawnByTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Six characters are compared, so "opengl", "opengles" and "opengles2" all go on to the
    // question below, while any other back end answers false here.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // glGetString answers only with a current context, which a newly created SDL OpenGL renderer
    // has; without one the name can be null, and the answer is false.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    // The reported name carries extra detail, so it is searched rather than compared: "llvmpipe
    // (256 bits)" matches on "llvmpipe".
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(software) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

GameWindow::~GameWindow() { Close(); }

bool GameWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("Could not open the window: ") + SDL_GetError() +
                           ". Without a display, run with --headless.");
        return false;
    }
    // Set only after the init succeeded. SDL counts these calls, so Close must give back exactly
    // one.
    videoStarted_ = true;
    // A successful init does not prove that there is a display: SDL can also run on a driver that
    // shows nothing.
    if (const char* driver = SDL_GetCurrentVideoDriver(); IsOffScreen(driver)) {
        engine::Log::Error(std::string("Could not open the window: no display (only the '") + (driver ? driver : "none") +
                           "' video driver). Without a display, run with --headless.");
        Close();
        return false;
    }
    // The frame's size, not the window's. It stays the same when the window is resized, and
    // FitToDisplay needs it set before it runs.
    width_ = width;
    height_ = height;
    // Created hidden, so that the resizing and centring below are done before the window appears.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window_) {
        FitToDisplay();
        SDL_ShowWindow(window_);
        OpenRenderer();
    }
    if (SDL_RendererInfo info; renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        engine::Log::Info(std::string("The window presents through the '") + info.name + "' renderer");
        // A software renderer draws into the window's own surface, which still holds the last
        // picture after a present. Present relies on this to copy only the changed rows.
        keepsPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (renderer_) {
        // The frame is opaque ARGB, laid out as XRGB: it is copied as it is, neither converted nor blended
        // pixel by pixel on its way to the window.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    // One test covers every failure: without a window there is no renderer, and without a renderer
    // no texture. SDL_GetError is read before Close, whose own SDL calls could replace the
    // message.
    if (!texture_) {
        engine::Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        Close();
        return false;
    }
    ReadDisplayRate();
    return true;
}

// Leaves renderer_ null when neither kind can be made; Open then fails for want of a texture.
void GameWindow::OpenRenderer() {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ && DrawnByTheProcessor(renderer_)) {
        // SDL allows one renderer per window, so the rejected one must go before the software one
        // is created.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (renderer_) return;
    // The window's own pixels go straight to the display, not through another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

// On a small screen the frame's own size would put the title bar or the bottom off the screen.
void GameWindow::FitToDisplay() {
    // A negative index means SDL could not tell the display; the first one is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    // Where the borders cannot be read they count as 0, and the picture is fitted to the whole
    // usable area.
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    const engine::Vector2 size = engine::Letterbox::FitSize(static_cast<float>(usable.w - left - right),
                                                            static_cast<float>(usable.h - top - bottom),
                                                            static_cast<float>(width_), static_cast<float>(height_));
    // The cast drops fractions and could give 0 in a very small area, but SDL wants a size of at
    // least 1.
    const int w = std::max(1, static_cast<int>(size.x));
    const int h = std::max(1, static_cast<int>(size.y));
    SDL_SetWindowSize(window_, w, h);
    // SDL places the inside of the window, so the left and top borders are added. With 1920 usable
    // pixels from x 0, borders of 10 and w 900, x is 0 + 10 + (1920 - 20 - 900) / 2 = 510, which
    // leaves 500 free on both sides of the bordered window.
    SDL_SetWindowPosition(window_, usable.x + left + (usable.w - left - right - w) / 2,
                          usable.y + top + (usable.h - top - bottom - h) / 2);
}

// Destroys in the reverse order of creation, since a renderer takes its textures with it. The
// pointers and the flag are reset, so the destructor can call this again after a failed Open.
void GameWindow::Close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

int GameWindow::DisplayRate() const { return displayRate_; }

// Asked once: each question is a round trip to the display server.
void GameWindow::ReadDisplayRate() {
    SDL_DisplayMode mode;
    displayRate_ = window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

// Measured in window coordinates, the same as the mouse events, and anew on each call, so a resize
// needs no bookkeeping here.
engine::Letterbox GameWindow::Box() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h), static_cast<float>(width_), static_cast<float>(height_)};
}

// A press on the bars is no press; once pressed, the pointer follows to the picture's edge.
void GameWindow::MouseButton(engine::Input& input, const SDL_MouseButtonEvent& button) {
    // Other buttons are dropped before pointerDown_ is touched, so releasing the right one cannot
    // end a left drag.
    if (button.button != SDL_BUTTON_LEFT) return;
    const engine::Letterbox box = Box();
    const auto x = static_cast<float>(button.x);
    const auto y = static_cast<float>(button.y);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        const auto at = box.ToPicture(x, y);
        // A press on the bars leaves this false, and the motion and release that follow it are
        // then ignored too.
        pointerDown_ = at.has_value();
        if (at) input.PointerDown(at->x, at->y);
    } else if (pointerDown_) {
        // A release is passed on only for a press that was, and from the bars it lands on the
        // picture's edge, so a drag that ends outside still ends.
        pointerDown_ = false;
        const engine::Vector2 at = box.ToPictureEdge(x, y);
        input.PointerUp(at.x, at.y);
    }
}

void GameWindow::MouseMotion(engine::Input& input, const SDL_MouseMotionEvent& motion) const {
    // Movement without a press is not reported, so the engine sees drags but no hovering.
    if (!pointerDown_) return;
    const engine::Vector2 at = Box().ToPictureEdge(static_cast<float>(motion.x), static_cast<float>(motion.y));
    input.PointerMove(at.x, at.y);
}

void GameWindow::MouseWheel(engine::Input& input, const SDL_MouseWheelEvent& wheel) const {
    int x = 0, y = 0;
    // The wheel's place is asked of SDL's mouse state; over the bars the turn is dropped.
    SDL_GetMouseState(&x, &y);
    const auto at = Box().ToPicture(static_cast<float>(x), static_cast<float>(y));
    if (!at) return;
    // SDL marks a reversed scroll direction instead of undoing it: a flipped preciseY of 1.5
    // becomes -1.5. The precise values keep a touchpad's fractions.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    input.Wheel(at->x, at->y, engine::Vector2{wheel.preciseX, wheel.preciseY} * flip);
}

// Handles the keys that bring no SDL_TEXTINPUT event. Repeats are not filtered out, so a held
// Backspace keeps pressing.
void GameWindow::Key(engine::Input& input, const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: input.PressKey(engine::KeyCode::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.PressKey(engine::KeyCode::Return); break;
        case SDLK_ESCAPE: input.PressKey(engine::KeyCode::Escape); break;
        case SDLK_v:
            if ((key.keysym.mod & KMOD_CTRL) != 0 && SDL_HasClipboardText()) {
                // The caller owns SDL's copy of the clipboard and must release it with SDL_free,
                // which accepts null.
                char* pasted = SDL_GetClipboardText();
                if (pasted) input.TypeText(pasted);
                SDL_free(pasted);
            }
            break;
        default: break;
    }
}

// The keyboard's text comes only while a field is being edited, as a phone's keyboard shows.
void GameWindow::FollowTextFocus(const engine::Engine& engine) {
    const engine::EventSystem* events = engine::EventSystem::Current(engine);
    const bool wanted = events && events->Focused();
    // This runs on every PollEvents, so SDL is called only when the state has to change.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void GameWindow::PollEvents(engine::Engine& engine, engine::Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after this, so events queued behind the quit are still handled.
                engine.Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                MouseButton(input, event.button);
                break;
            case SDL_MOUSEMOTION:
                MouseMotion(input, event.motion);
                break;
            case SDL_MOUSEWHEEL:
                MouseWheel(input, event.wheel);
                break;
            case SDL_TEXTINPUT:
                input.TypeText(event.text.text);
                break;
            case SDL_KEYDOWN:
                Key(input, event.key);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SendApplicationFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    engine.SendApplicationFocus(false);
                    // The button may be released over another window, where no release would reach
                    // this one. The press is cancelled instead, and with pointerDown_ cleared a
                    // late release does nothing.
                    if (pointerDown_) input.PointerCancel();
                    pointerDown_ = false;
                }
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SendApplicationPause(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.SendApplicationPause(false);
                stale_ = true;  // resized, shown or uncovered
                break;
            case SDL_RENDER_DEVICE_RESET:
                changed_.Forget();  // the texture's pixels are gone
                stale_ = true;
                break;
            default:
                break;
        }
    }
    FollowTextFocus(engine);
}

void GameWindow::Present(const engine::SdlSurface& frame, bool drawn) {
    // The texture was made for exactly width_ by height_ pixels, so a frame of another size cannot
    // be copied into it. Returning here leaves stale_ set for a later call.
    if (!texture_ || !frame || frame.Width() != width_ || frame.Height() != height_) return;
    if (!drawn && !stale_) return;
    // Only the rows that differ from the last frame go to the texture, and on to the window.
    const engine::ChangedRows::Band band = drawn ? changed_.Take(frame) : engine::ChangedRows::Band{};
    // A drawn frame equal to the last one ends here. A stale window goes on with an empty band and
    // shows the texture as it stands.
    if (band.Empty() && !stale_) return;
    const SDL_Rect rows{0, band.first, width_, band.Height()};
    // The pointer starts at the band's first row, while the pitch is that of the whole surface: a
    // band from row 100 with height 20 updates rows 100 to 119.
    if (!band.Empty()) SDL_UpdateTexture(texture_, &rows, frame.Row(band.first), frame.Get()->pitch);
    int outW = 0, outH = 0;
    // Drawing is measured in the renderer's output pixels, which can differ from the window
    // coordinates that Box uses.
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const engine::Letterbox box(static_cast<float>(outW), static_cast<float>(outH), static_cast<float>(width_),
                                static_cast<float>(height_));
    const engine::Rect& v = box.Viewport();
    const SDL_Rect target{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.width),
                          static_cast<int>(v.height)};
    const bool fills = target.x == 0 && target.y == 0 && target.w == outW && target.h == outH;
    // Copying just the band needs three things: the old pixels are still there, frame and output
    // match one to one so the same rows serve as source and target, and nothing was uncovered.
    // Otherwise the whole picture is drawn, because an accelerated renderer's buffer is undefined
    // after a present.
    if (keepsPixels_ && fills && target.w == width_ && target.h == height_ && !stale_) {
        SDL_RenderCopy(renderer_, texture_, &rows, &rows);
    } else {
        // Only the letterbox bars need clearing.
        if (!fills) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    }
    stale_ = false;
    SDL_RenderPresent(renderer_);
}
