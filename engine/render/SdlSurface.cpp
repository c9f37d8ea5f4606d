/*
 * Owns a 32-bit ARGB surface in memory and gives access to its pixels by row. If creation fails
 * the object stays empty: its sizes are 0, Row gives null and writes do nothing.
 */
#include "engine/render/SdlSurface.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void SdlSurface::Free::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SdlSurface::SdlSurface(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Could not create a drawing surface: ") + SDL_GetError());
        return;
    }
    // With blending off, a blit from this surface copies pixels, alpha included, instead of mixing
    // them.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    surface_.reset(surface);
}

int SdlSurface::Width() const { return surface_ ? surface_->w : 0; }
int SdlSurface::Height() const { return surface_ ? surface_->h : 0; }

std::uint32_t SdlSurface::PixelAt(int x, int y) const {
    const std::uint32_t* row = Row(y);
    // Row has checked y and the surface, so the width is read only when there is one. Outside
    // points give 0, just like a fully transparent black pixel.
    return row && x >= 0 && x < surface_->w ? row[x] : 0;
}

const std::uint32_t* SdlSurface::Row(int y) const {
    if (!surface_ || y < 0 || y >= surface_->h) return nullptr;
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row);
}

void SdlSurface::Fill(std::uint32_t argb) {
    if (surface_) SDL_FillRect(surface_.get(), nullptr, argb);
}

void SdlSurface::CopyFrom(const SdlSurface& other) {
    // Sizes must match exactly; otherwise nothing is copied.
    if (!surface_ || !other || other.Width() != Width() || other.Height() != Height()) return;
    // Both hold the same 32-bit pixels. A plain copy leaves them in the cache for the drawing that
    // follows; the library's blit streams past the cache.
    const auto bytes = static_cast<std::size_t>(Width()) * sizeof(std::uint32_t);
    // Goes row by row, because each surface has its own pitch and rows may end in padding.
    for (int y = 0; y < Height(); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch, other.Row(y), bytes);
    }
}

}  // namespace engine
