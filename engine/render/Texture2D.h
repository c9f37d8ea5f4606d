#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class SdlSurface;

// A picture in memory: rows top to bottom, 8-bit RGBA.
class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
    std::vector<std::uint8_t>& MutableRgba() { return rgba_; }

    // Transparent black outside the picture.
    Color GetPixel(int x, int y) const;
    // 0xRRGGBBAA; 0 outside the picture.
    std::uint32_t GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);

    // Copies the active render texture's pixels of source to (destX, destY); false with none active.
    bool ReadPixels(const Rect& source, int destX, int destY);
    void CopyFrom(const SdlSurface& surface, const Rect& source, int destX, int destY);
    // Uploads the pixels; kept for the callers' order of steps, memory is the only store here.
    void Apply() {}

    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
