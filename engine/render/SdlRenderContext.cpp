#include "engine/render/SdlRenderContext.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/PictureColor.h"
#include "engine/render/RichText.h"

namespace engine {

namespace {

std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

std::uint32_t ToArgb(const Color& c) {
    return (std::uint32_t{Channel(c.a)} << 24) | (std::uint32_t{Channel(c.r)} << 16) |
           (std::uint32_t{Channel(c.g)} << 8) | std::uint32_t{Channel(c.b)};
}

std::uint32_t Mix(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint32_t keep = 255 - a;
    const std::uint32_t dr = ((dst >> 16) & 0xFF) * keep, dg = ((dst >> 8) & 0xFF) * keep, db = (dst & 0xFF) * keep;
    const std::uint32_t da = (dst >> 24) * keep;
    auto mix = [](std::uint32_t src, std::uint32_t weight, std::uint32_t rest) { return (src * weight + rest + 127) / 255; };
    return (mix(255, a, da) << 24) | (mix(r, a, dr) << 16) | (mix(g, a, dg) << 8) | mix(b, a, db);
}

Color Darker(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Dark names on light colours, light names on dark ones.
Color NameInk(const Color& fill) {
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 0.55f ? Color{0.12f, 0.12f, 0.14f, fill.a} : Color{0.97f, 0.97f, 0.97f, fill.a};
}

}  // namespace

SdlRenderContext::SdlRenderContext(SDL_Surface& target, std::shared_ptr<FontCache> fonts)
    : target_(target), fonts_(fonts ? std::move(fonts) : std::make_shared<FontCache>()) {}

int SdlRenderContext::Width() const { return target_.w; }
int SdlRenderContext::Height() const { return target_.h; }

SdlRenderContext::PixelBox SdlRenderContext::ToPixels(const Rect& area) const {
    auto edge = [](float v) { return static_cast<int>(std::clamp(std::lround(v), -1000000L, 1000000L)); };
    return {edge(area.x), edge(area.y), edge(area.x + std::max(0.0f, area.width)),
            edge(area.y + std::max(0.0f, area.height))};
}

SdlRenderContext::PixelBox SdlRenderContext::Clipped(PixelBox box) const {
    const PixelBox bounds = clips_.empty() ? PixelBox{0, 0, target_.w, target_.h} : clips_.back();
    box.x0 = std::max(box.x0, bounds.x0);
    box.y0 = std::max(box.y0, bounds.y0);
    box.x1 = std::min(box.x1, bounds.x1);
    box.y1 = std::min(box.y1, bounds.y1);
    return box;
}

void SdlRenderContext::Blend(const PixelBox& area, const Color& color) {
    const PixelBox box = Clipped(area);
    if (box.Empty() || color.a <= 0.0f) return;
    const std::uint32_t argb = ToArgb(color);
    const std::uint32_t a = argb >> 24;
    if (a == 255) {
        SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_FillRect(&target_, &rect, argb);
        return;
    }
    const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    for (int y = box.y0; y < box.y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_.pixels) + y * target_.pitch);
        for (int x = box.x0; x < box.x1; ++x) row[x] = Mix(row[x], r, g, b, a);
    }
}

void SdlRenderContext::Outline(const PixelBox& box, const Color& color) {
    if (box.x1 - box.x0 < 3 || box.y1 - box.y0 < 3) return;
    Blend({box.x0, box.y0, box.x1, box.y0 + 1}, color);
    Blend({box.x0, box.y1 - 1, box.x1, box.y1}, color);
    Blend({box.x0, box.y0 + 1, box.x0 + 1, box.y1 - 1}, color);
    Blend({box.x1 - 1, box.y0 + 1, box.x1, box.y1 - 1}, color);
}

void SdlRenderContext::Stamp(SDL_Surface& glyphs, int left, int top, std::uint32_t alpha) {
    // Text may run past its own area; only the clip stack cuts it.
    const PixelBox box = Clipped({left, top, left + glyphs.w, top + glyphs.h});
    if (box.Empty() || SDL_LockSurface(&glyphs) != 0) return;
    for (int y = box.y0; y < box.y1; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs.pixels) +
                                                                  (y - top) * glyphs.pitch);
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_.pixels) + y * target_.pitch);
        for (int x = box.x0; x < box.x1; ++x) {
            const std::uint32_t src = from[x - left];
            const std::uint32_t a = ((src >> 24) * alpha + 127) / 255;
            if (a != 0) row[x] = Mix(row[x], (src >> 16) & 0xFF, (src >> 8) & 0xFF, src & 0xFF, a);
        }
    }
    SDL_UnlockSurface(&glyphs);
}

void SdlRenderContext::Clear(const Color& color) {
    SDL_FillRect(&target_, nullptr, ToArgb(color));
}

void SdlRenderContext::FillRect(const Rect& area, const Color& color) { Blend(ToPixels(area), color); }

void SdlRenderContext::DrawPicture(const std::string& pictureName, const Rect& area, const Color& tint, float fill) {
    const Color base = PictureColor::ForName(pictureName);
    const Color shade{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    Rect shown = area;
    shown.width *= std::clamp(fill, 0.0f, 1.0f);
    const PixelBox box = ToPixels(shown);
    Blend(box, shade);
    Outline(box, Darker(shade, 0.6f));
    if (pictureName.empty() || area.height < 6.0f || area.width < 6.0f) return;
    PushClip(shown);
    const int size = static_cast<int>(std::clamp(area.height * 0.22f, 7.0f, 18.0f));
    DrawText(pictureName, area, NameInk(shade), size, TextAlign::Center);
    PopClip();
}

void SdlRenderContext::DrawText(const std::string& text, const Rect& area, const Color& color, int fontSize,
                                TextAlign align) {
    const std::string plain = RichText::Strip(text);
    if (plain.empty() || color.a <= 0.0f) return;
    TTF_Font* font = fonts_->Get(fontSize);
    if (!font) return;
    const SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    int lineWidth = 0;
    TTF_SizeUTF8(font, plain.c_str(), &lineWidth, nullptr);
    const int wrap = std::max(1, static_cast<int>(area.width));
    const bool oneLine = lineWidth <= wrap && plain.find('\n') == std::string::npos;
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* rendered = oneLine ? TTF_RenderUTF8_Blended(font, plain.c_str(), ink)
                                    : TTF_RenderUTF8_Blended_Wrapped(font, plain.c_str(), ink, wrap);
    if (rendered && rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        rendered = converted;
    }
    if (!rendered) return;
    const PixelBox box = ToPixels(area);
    const int freeWidth = (box.x1 - box.x0) - rendered->w;
    const int x = align == TextAlign::Left ? box.x0 : align == TextAlign::Right ? box.x0 + freeWidth : box.x0 + freeWidth / 2;
    Stamp(*rendered, x, box.y0 + ((box.y1 - box.y0) - rendered->h) / 2, Channel(color.a));
    SDL_FreeSurface(rendered);
}

void SdlRenderContext::PushClip(const Rect& area) { clips_.push_back(Clipped(ToPixels(area))); }

void SdlRenderContext::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
