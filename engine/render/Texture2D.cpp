/*
 * Stores pixels as four bytes each and converts between those bytes, packed 32-bit values and
 * float colours. Single-pixel access checks its bounds on each call, while CopyFrom clips the
 * whole rectangle first and then copies without checks. ReadPixels is CopyFrom with the active
 * render texture as its source.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlSurface.h"

namespace engine {

// Negative sizes become 0. The buffer is sized from the clamped members, which works because they
// are declared before it.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Color Texture2D::GetPixel(int x, int y) const {
    const std::uint32_t p = GetPixel32(x, y);
    return {((p >> 24) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f};
}

std::uint32_t Texture2D::GetPixel32(int x, int y) const {
    if (!Inside(x, y)) return 0;
    const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (!Inside(x, y)) return;
    std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float channels[] = {color.r, color.g, color.b, color.a};
    // Clamping first keeps the byte from wrapping; 0.5 becomes 127.5 and rounds to 128.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255));
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* active = RenderTexture::Active();
    if (!active || !active->IsCreated()) return false;
    CopyFrom(active->Surface(), source, destX, destY);
    return true;
}

void Texture2D::CopyFrom(const SdlSurface& surface, const Rect& source, int destX, int destY) {
    const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // The part of the source that lies on both the surface and this texture, clipped once.
    const int x0 = std::max({0, -sx, -destX}), x1 = std::min({w, surface.Width() - sx, width_ - destX});
    // Here y counts from the source's top edge. With source.y -3, height 10 and destY 0, y0 is 3,
    // so surface row 0 lands on texture row 3. Without an overlap y0 is not below y1 and nothing
    // is copied.
    const int y0 = std::max({0, -sy, -destY}), y1 = std::min({h, surface.Height() - sy, height_ - destY});
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* from = surface.Row(sy + y) + sx;
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(destY + y) * width_ + destX + x0) * 4];
        for (int x = x0; x < x1; ++x, p += 4) {
            const std::uint32_t argb = from[x];
            p[0] = (argb >> 16) & 0xFF;
            p[1] = (argb >> 8) & 0xFF;
            p[2] = argb & 0xFF;
            p[3] = argb >> 24;
        }
    }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return PngFile::Encode(*this); }

}  // namespace engine
