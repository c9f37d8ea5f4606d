#pragma once

#include <cstdint>

namespace engine {

// Source-over blending of one colour into 32-bit ARGB pixels, rounded as (src * a + dst * (255 - a) + 127) / 255
// per channel. Two channels share one multiply: each 16-bit lane holds at most 255 * 255 + 127.
class PixelBlend {
public:
    // argb is the colour with its own alpha in the top byte.
    explicit PixelBlend(std::uint32_t argb) : alpha_(argb >> 24), keep_(255 - alpha_) {
        const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        sourceRb_ = ((r * alpha_ + 127) << 16) | (b * alpha_ + 127);
        sourceAg_ = ((255 * alpha_ + 127) << 16) | (g * alpha_ + 127);
        opaque_ = argb | 0xFF000000u;
    }

    std::uint32_t Alpha() const { return alpha_; }

    std::uint32_t Over(std::uint32_t dst) const {
        const std::uint32_t rb = (dst & 0x00FF00FFu) * keep_ + sourceRb_;
        const std::uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * keep_ + sourceAg_;
        return (Divide255(ag) << 8) | Divide255(rb);
    }

    // Blends a run of pixels at once.
    void Row(std::uint32_t* pixels, int count) const {
        if (alpha_ == 0) return;
        if (alpha_ == 255) {
            for (int i = 0; i < count; ++i) pixels[i] = opaque_;
            return;
        }
        for (int i = 0; i < count; ++i) pixels[i] = Over(pixels[i]);
    }

private:
    // Exact x / 255 in each lane for x up to 65534.
    static std::uint32_t Divide255(std::uint32_t lanes) {
        return ((lanes + 0x00010001u + ((lanes >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    }

    std::uint32_t alpha_;
    std::uint32_t keep_;
    std::uint32_t sourceRb_ = 0;
    std::uint32_t sourceAg_ = 0;
    std::uint32_t opaque_ = 0;
};

}  // namespace engine
