#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        int i = 0;
        if (alpha_ == 255) {
#if defined(__SSE2__)
            // The compiler leaves this plain loop a pixel at a time.
            const __m128i four = _mm_set1_epi32(static_cast<int>(opaque_));
            for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), four);
#endif
            for (; i < count; ++i) pixels[i] = opaque_;
            return;
        }
#if defined(__SSE2__)
        if (count >= 4) i = RowFours(pixels, count);
#endif
        for (; i < count; ++i) pixels[i] = Over(pixels[i]);
    }

private:
#if defined(__SSE2__)
    // Four pixels at a time, one channel per 16-bit lane, with the same rounding as Over; returns
    // how many pixels it did.
    int RowFours(std::uint32_t* pixels, int count) const {
        const auto lane = [](std::uint32_t v) { return static_cast<short>(static_cast<std::uint16_t>(v)); };
        const short b = lane(sourceRb_), g = lane(sourceAg_), r = lane(sourceRb_ >> 16), a = lane(sourceAg_ >> 16);
        const __m128i source = _mm_set_epi16(a, r, g, b, a, r, g, b);
        const __m128i keep = _mm_set1_epi16(lane(keep_));
        const __m128i zero = _mm_setzero_si128();
        const __m128i one = _mm_set1_epi16(1);
        const auto mix = [&](__m128i channels) {
            const __m128i x = _mm_add_epi16(_mm_mullo_epi16(channels, keep), source);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        };
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            auto* at = reinterpret_cast<__m128i*>(pixels + i);
            const __m128i four = _mm_loadu_si128(at);
            _mm_storeu_si128(at, _mm_packus_epi16(mix(_mm_unpacklo_epi8(four, zero)), mix(_mm_unpackhi_epi8(four, zero))));
        }
        return i;
    }
#endif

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
