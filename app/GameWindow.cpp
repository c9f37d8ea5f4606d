#include "app/GameWindow.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/SdlSurface.h"

GameWindow::~GameWindow() { Close(); }

bool GameWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    width_ = width;
    height_ = height;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) {
        // Clicks come back in frame pixels whatever the window's size.
        SDL_RenderSetLogicalSize(renderer_, width, height);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!texture_) {
        engine::Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        Close();
        return false;
    }
    return true;
}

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

void GameWindow::PollEvents(engine::Engine& engine, engine::Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) input.Tap(event.button.x, event.button.y);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SendApplicationFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SendApplicationFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SendApplicationPause(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.SendApplicationPause(false);
                break;
            default:
                break;
        }
    }
}

void GameWindow::Present(const engine::SdlSurface& frame) {
    if (!texture_ || !frame || frame.Width() != width_ || frame.Height() != height_) return;
    const SDL_Surface* pixels = frame.Get();
    SDL_UpdateTexture(texture_, nullptr, pixels->pixels, pixels->pitch);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}
