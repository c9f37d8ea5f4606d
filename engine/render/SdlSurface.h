#pragma once

#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace engine {

// An owned 32-bit ARGB SDL surface: the pixels a frame or a render texture is drawn into.
class SdlSurface {
public:
    SdlSurface() = default;
    SdlSurface(int width, int height);

    explicit operator bool() const { return surface_ != nullptr; }
    SDL_Surface* Get() const { return surface_.get(); }
    int Width() const;
    int Height() const;
    // 0xAARRGGBB; 0 outside the surface.
    std::uint32_t PixelAt(int x, int y) const;
    // The Width() pixels of row y, 0xAARRGGBB; none outside the surface.
    const std::uint32_t* Row(int y) const;
    void Fill(std::uint32_t argb);
    // Takes the other's pixels; both must be of one size.
    void CopyFrom(const SdlSurface& other);

private:
    struct Free {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace engine
