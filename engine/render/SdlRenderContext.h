#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/render/RenderContext.h"

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

// Draws into an SDL surface (32-bit ARGB) that it does not own: blended rectangles, pictures as
// named flat shapes, labels with the system font, and a clip stack.
class SdlRenderContext : public RenderContext {
public:
    explicit SdlRenderContext(SDL_Surface& target, std::shared_ptr<FontCache> fonts = nullptr);

    int Width() const override;
    int Height() const override;
    void FillRect(const Rect& area, const Color& color) override;
    void DrawPicture(const std::string& pictureName, const Rect& area, const Color& tint, float fill = 1.0f) override;
    void DrawText(const std::string& text, const Rect& area, const Color& color, int fontSize,
                  TextAlign align = TextAlign::Center) override;
    void PushClip(const Rect& area) override;
    void PopClip() override;

    void Clear(const Color& color);

private:
    struct PixelBox {
        int x0, y0, x1, y1;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    PixelBox ToPixels(const Rect& area) const;
    PixelBox Clipped(PixelBox box) const;
    void Blend(const PixelBox& box, const Color& color);
    void Outline(const PixelBox& box, const Color& color);
    // Blends rendered glyphs (32-bit ARGB) at this place.
    void Stamp(SDL_Surface& glyphs, int left, int top, std::uint32_t alpha);

    SDL_Surface& target_;
    std::shared_ptr<FontCache> fonts_;
    std::vector<PixelBox> clips_;
};

}  // namespace engine
