#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpanRaster.h"

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class PatternPainter;
class PictureLooks;

// Draws into an SDL surface (32-bit ARGB) that it does not own: blended rectangles and runs, shapes of
// simple forms, pictures as placeholders of their kind, labels with the system font (drawn texts are
// kept in the font cache), and a clip stack.
class SdlRenderContext : public RenderContext {
public:
    explicit SdlRenderContext(SDL_Surface& target, std::shared_ptr<FontCache> fonts = nullptr,
                              std::shared_ptr<const PictureLooks> looks = nullptr);

    int Width() const override;
    int Height() const override;
    void FillRect(const Rect& area, const Color& color) override;
    void DrawPicture(const std::string& pictureName, const Rect& area, const Color& tint, float fill = 1.0f,
                     PictureKind kind = PictureKind::Plain) override;
    void DrawShape(const std::string& name, const Shape& shape, const Rect& area, const Paint& paint,
                   const Color& tint) override;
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
    void BlendRun(int y, int x0, int x1, std::uint32_t argb);
    void Outline(const PixelBox& box, const Color& color);
    void FillPart(const SpanRaster::Coverage& coverage, const PatternPainter* pattern, std::uint32_t solid);
    void EdgePart(const SpanRaster::Coverage& coverage, std::uint32_t argb);
    // The name in whole words, as large as fits up to maxSize; nothing when no size fits.
    void DrawName(const std::string& pictureName, const Rect& area, const Color& ink, int maxSize);
    void DrawPlain(const std::string& pictureName, const Rect& area, const Rect& shown, const Color& shade);
    // A flat panel or a button's raised face, with or without the name on it.
    void DrawPanel(const std::string& pictureName, const Rect& area, const Color& shade, bool flat, bool named = true);
    void DrawIcon(const std::string& pictureName, const Rect& area, const Color& shade);
    void DrawBackdrop(const Rect& area, const Color& shade);
    // A picture with a drawing of its own: the drawing on a light tile of the picture's kind.
    bool DrawLook(const std::string& pictureName, const Rect& area, const Rect& shown, const Color& tint,
                  PictureKind kind);
    std::uint32_t* PixelRow(int y) const;
    // Blends rendered glyphs (32-bit ARGB) at this place.
    void Stamp(SDL_Surface& glyphs, int left, int top, std::uint32_t alpha);
    SDL_Surface* RenderedText(const std::string& plain, int fontSize, const Color& color, int wrap, TextAlign align);

    SDL_Surface& target_;
    std::shared_ptr<FontCache> fonts_;
    std::shared_ptr<const PictureLooks> looks_;
    std::vector<PixelBox> clips_;
};

}  // namespace engine
