/*
 * Turns drawing calls into blended runs of pixels written straight into the target's memory. Float
 * areas become pixel boxes or rows of spans, are cut by the top of the clip stack and then mixed
 * in by PixelBlend. DrawPicture tries the picture's own look first and otherwise falls back to a
 * placeholder for its kind, built mostly from DrawShape and DrawName. Text is rendered opaque into
 * surfaces kept by the font cache, and its alpha is applied when Stamp copies it. Each PushClip
 * needs a matching PopClip, since later drawing obeys whatever is on top.
 */
#include "engine/render/SdlRenderContext.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/GlyphShapes.h"
#include "engine/render/Paint.h"
#include "engine/render/PatternPainter.h"
#include "engine/render/PictureColor.h"
#include "engine/render/PictureLooks.h"
#include "engine/render/PictureWords.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/RichText.h"
#include "engine/render/Shape.h"

namespace engine {

namespace {

constexpr int kSmallestText = 7;
constexpr Color kLookTile{0.86f, 0.85f, 0.9f, 1.0f};
constexpr float kLookShare = 0.8f;
constexpr float kEdgeMinimum = 8.0f;

// Rounds to the nearest step after clamping: 0.5 gives 127.5, which becomes 128.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

std::uint32_t ToArgb(const Color& c) { return PatternPainter::ToArgb(c); }

Color Darker(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Moves each channel the given share of the way to white: 0.5 with share 0.4 becomes 0.7. Alpha
// stays.
Color Lighter(const Color& c, float share) {
    return {c.r + (1.0f - c.r) * share, c.g + (1.0f - c.g) * share, c.b + (1.0f - c.b) * share, c.a};
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Dark names on light colours, light names on dark ones.
Color NameInk(const Color& fill) {
    // The weights add up to 1: pure green gives 0.587 and gets dark ink, pure red 0.299 and gets
    // light ink. The ink takes the fill's alpha, so a faded picture fades its name too.
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 0.55f ? Color{0.12f, 0.12f, 0.14f, fill.a} : Color{0.97f, 0.97f, 0.97f, fill.a};
}

int WrapAlign(TextAlign align) {
    return align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
           : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                       : TTF_WRAPPED_ALIGN_CENTER;
}

// Takes over the surface: the caller must use the result and forget the argument, which is freed
// when a conversion is made. Stamp reads glyphs as 32-bit ARGB words, so other formats must not
// get through. Null passes through, and a failed conversion also gives null.
SDL_Surface* AsArgb(SDL_Surface* rendered) {
    if (rendered && rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        return converted;
    }
    return rendered;
}

int TextWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

int LongestWord(TTF_Font* font, const std::string& text) {
    int longest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // With no further separator, find_first_of gives npos and min turns it into the text's
        // end, so the last word is measured and the loop stops. Separators in a row give empty
        // words, which are skipped.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) longest = std::max(longest, TextWidth(font, text.substr(start, end - start)));
        start = end + 1;
    }
    return longest;
}

// The words in lines of at most width pixels, or nothing when a word alone is wider or the lines are
// higher than height.
// The font's own wrapping adds a blank line after a line break when a wrap width is given, so text whose
// lines all fit already is rendered on its line breaks alone.
SDL_Surface* RenderWrapped(TTF_Font* font, const std::string& text, const SDL_Color& ink, int wrap) {
    bool fits = true;
    // The <= lets an empty text or a final break count as an empty line; the step past the end
    // then stops the loop.
    for (std::size_t start = 0; fits && start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        fits = TextWidth(font, text.substr(start, end - start)) <= wrap;
        start = end + 1;
    }
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, fits ? 0 : wrap);
}

// Fills lines greedily: if "Big Red" fits the width but "Big Red Button" does not, the result is
// "Big Red" and "Button" on two lines. An empty result tells DrawName to try a smaller size.
std::string Lines(TTF_Font* font, const std::vector<std::string>& words, int width, int height) {
    std::string text, line;
    int count = 0;
    for (const auto& word : words) {
        if (TextWidth(font, word) > width) return {};
        const std::string longer = line.empty() ? word : line + " " + word;
        // A line's first word is taken without measuring again, since the check above has already
        // shown that it fits alone.
        if (line.empty() || TextWidth(font, longer) <= width) {
            line = longer;
            continue;
        }
        // The break goes before each line except the first, and the same expression counts the
        // lines for the height check.
        text += (count++ ? "\n" : "") + line;
        line = word;
    }
    text += (count++ ? "\n" : "") + line;
    return count * TTF_FontLineSkip(font) <= height ? text : std::string();
}

// The box is given in shares of the drawn area, from 0 to 1, because DrawShape scales it.
ShapePart RoundPart(const Rect& box, float roundness, ShapePart::Ink ink = ShapePart::Ink::Base) {
    ShapePart part;
    part.form = ShapePart::Form::RoundBox;
    part.box = box;
    part.roundness = roundness;
    part.ink = ink;
    return part;
}

// Caps the rounding in pixels as well as by share. With share 0.3 and most 18, a 200 by 100 area
// gets 0.18, or 18 pixels of its shorter side, while a 40 by 40 area keeps 0.3, or 12 pixels. The
// minimum of 1 avoids dividing by zero.
float PanelRoundness(const Rect& area, float share, float most) {
    const float shorter = std::max(1.0f, std::min(area.width, area.height));
    return std::min(share, most / shorter);
}

}  // namespace

// The target is held by reference and must outlive this object. Without a font cache it makes its
// own; without looks, pictures are drawn as placeholders.
SdlRenderContext::SdlRenderContext(SDL_Surface& target, std::shared_ptr<FontCache> fonts,
                                   std::shared_ptr<const PictureLooks> looks)
    : target_(target), fonts_(fonts ? std::move(fonts) : std::make_shared<FontCache>()), looks_(std::move(looks)) {}

int SdlRenderContext::Width() const { return target_.w; }
int SdlRenderContext::Height() const { return target_.h; }

SdlRenderContext::PixelBox SdlRenderContext::ToPixels(const Rect& area) const {
    auto edge = [](float v) { return static_cast<int>(std::clamp(std::lround(v), -1000000L, 1000000L)); };
    return {edge(area.x), edge(area.y), edge(area.x + std::max(0.0f, area.width)),
            edge(area.y + std::max(0.0f, area.height))};
}

// Looking at the top clip is enough, because PushClip has already cut it by the ones below. Boxes
// that don't meet come out with their edges crossed, so callers test Empty or loop from low to
// high.
SdlRenderContext::PixelBox SdlRenderContext::Clipped(PixelBox box) const {
    const PixelBox bounds = clips_.empty() ? PixelBox{0, 0, target_.w, target_.h} : clips_.back();
    box.x0 = std::max(box.x0, bounds.x0);
    box.y0 = std::max(box.y0, bounds.y0);
    box.x1 = std::min(box.x1, bounds.x1);
    box.y1 = std::min(box.y1, bounds.y1);
    return box;
}

// The pitch is in bytes, so the offset is added before the cast. The row is not checked; callers
// clip y first.
std::uint32_t* SdlRenderContext::PixelRow(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_.pixels) + y * target_.pitch);
}

void SdlRenderContext::Blend(const PixelBox& area, const Color& color) {
    const PixelBox box = Clipped(area);
    if (box.Empty() || color.a <= 0.0f) return;
    const PixelBlend blend(ToArgb(color));
    for (int y = box.y0; y < box.y1; ++y) {
        auto* row = PixelRow(y);
        blend.Row(row + box.x0, box.x1 - box.x0);
    }
}

// Clips each run itself, so FillPart's painter and EdgePart can pass runs that reach outside the
// clip.
void SdlRenderContext::BlendRun(int y, int x0, int x1, std::uint32_t argb) {
    const PixelBox box = Clipped({x0, y, x1, y + 1});
    if (box.Empty()) return;
    auto* row = PixelRow(y);
    PixelBlend(argb).Row(row + box.x0, box.x1 - box.x0);
}

void SdlRenderContext::Outline(const PixelBox& box, const Color& color) {
    if (box.x1 - box.x0 < 3 || box.y1 - box.y0 < 3) return;
    Blend({box.x0, box.y0, box.x1, box.y0 + 1}, color);
    Blend({box.x0, box.y1 - 1, box.x1, box.y1}, color);
    // The side strips leave out the corner rows, so a translucent outline doesn't blend its
    // corners twice.
    Blend({box.x0, box.y0 + 1, box.x0 + 1, box.y1 - 1}, color);
    Blend({box.x1 - 1, box.y0 + 1, box.x1, box.y1 - 1}, color);
}

void SdlRenderContext::FillPart(const SpanRaster::Coverage& coverage, const PatternPainter* pattern,
                                std::uint32_t solid) {
    // Cutting the whole target gives the current clip box, which lets hidden rows be skipped
    // before their spans are visited.
    const PixelBox bounds = Clipped({0, 0, target_.w, target_.h});
    for (int i = 0; i < coverage.RowCount(); ++i) {
        const int y = coverage.top + i;
        if (y < bounds.y0 || y >= bounds.y1) continue;
        for (const SpanRaster::Span& span : coverage.RowAt(i)) {
            const int x0 = std::max(span.x0, bounds.x0), x1 = std::min(span.x1, bounds.x1);
            if (x1 <= x0) continue;
            if (pattern) pattern->Row(y, x0, x1, [&](int a, int b, std::uint32_t argb) { BlendRun(y, a, b, argb); });
            else BlendRun(y, x0, x1, solid);
        }
    }
}

void SdlRenderContext::EdgePart(const SpanRaster::Coverage& coverage, std::uint32_t argb) {
    // Stands in for the missing neighbour of the first and last rows.
    const SpanRaster::Coverage::Row none{nullptr, nullptr};
    std::vector<SpanRaster::Span> edges;
    const int rows = coverage.RowCount();
    for (int i = 0; i < rows; ++i) {
        const auto above = i > 0 ? coverage.RowAt(i - 1) : none;
        const auto below = i + 1 < rows ? coverage.RowAt(i + 1) : none;
        edges.clear();
        for (const SpanRaster::Span& span : coverage.RowAt(i)) {
            edges.push_back({span.x0, span.x0 + 1});
            edges.push_back({span.x1 - 1, span.x1});
            SpanRaster::Uncovered(span, above, edges);
            SpanRaster::Uncovered(span, below, edges);
        }
        // The merge below compares a run with the open one alone, so runs must come in order of
        // their start. Runs 2 to 3, 2 to 10 and 9 to 10 then become one run from 2 to 10.
        std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
        // Each edge pixel blends once, even where the runs overlap.
        const int y = coverage.top + i;
        int from = 0, to = 0;
        bool open = false;
        for (const SpanRaster::Span& edge : edges) {
            if (open && edge.x0 <= to) {
                to = std::max(to, edge.x1);
                continue;
            }
            if (open) BlendRun(y, from, to, argb);
            from = edge.x0, to = edge.x1, open = true;
        }
        if (open) BlendRun(y, from, to, argb);
    }
}

void SdlRenderContext::DrawShape(const std::string& /*name*/, const Shape& shape, const Rect& area, const Paint& paint,
                                 const Color& tint) {
    const Paint tinted = paint.Tinted(tint);
    // Skipped only when both colours are invisible, since a part may use either one.
    if (tinted.base.a <= 0.0f && tinted.accent.a <= 0.0f) return;
    // One painter, set up for the whole area, serves the shape's parts, rather than one for each
    // part.
    const PatternPainter pattern(tinted, area);
    for (const ShapePart& part : shape.parts) {
        // Part boxes are shares of the area: x 0.25 in an area at 100 that is 200 wide starts at
        // 150.
        const Rect box{area.x + part.box.x * area.width, area.y + part.box.y * area.height, part.box.width * area.width,
                       part.box.height * area.height};
        const SpanRaster::Coverage coverage = SpanRaster::Cover(part, box);
        const Color main = part.ink == ShapePart::Ink::Accent  ? tinted.accent
                           : part.ink == ShapePart::Ink::Shade ? Darker(tinted.base, 0.6f)
                                                               : tinted.base;
        // Accent and shade parts stay in one flat colour, even when the paint has a pattern.
        const bool patterned = part.ink == ShapePart::Ink::Base && tinted.pattern != Paint::Pattern::Solid;
        FillPart(coverage, patterned ? &pattern : nullptr, ToArgb(main));
        // The edge is blended over the fill, in a darker tone of the part's flat colour, and left
        // out on boxes under 8 pixels in either direction.
        if (box.width >= kEdgeMinimum && box.height >= kEdgeMinimum) EdgePart(coverage, ToArgb(Darker(main, 0.55f)));
    }
}

void SdlRenderContext::Stamp(SDL_Surface& glyphs, int left, int top, std::uint32_t alpha) {
    // Text may run past its own area; only the clip stack cuts it.
    const PixelBox box = Clipped({left, top, left + glyphs.w, top + glyphs.h});
    // The empty check comes before the lock, so neither early return leaves the surface locked.
    if (box.Empty() || SDL_LockSurface(&glyphs) != 0) return;
    for (int y = box.y0; y < box.y1; ++y) {
        // Counted from the unclipped top, so glyphs cut by the clip keep their place instead of
        // sliding.
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs.pixels) +
                                                                  (y - top) * glyphs.pitch);
        auto* row = PixelRow(y);
        for (int x = box.x0; x < box.x1; ++x) {
            const std::uint32_t src = from[x - left];
            // Scales the glyph's own alpha by the text's, rounded: 200 with alpha 128 gives 25727
            // / 255, or 100. The colour bits are kept.
            const std::uint32_t a = ((src >> 24) * alpha + 127) / 255;
            if (a != 0) row[x] = PixelBlend((src & 0x00FFFFFFu) | (a << 24)).Over(row[x]);
        }
    }
    SDL_UnlockSurface(&glyphs);
}

// Overwrites the whole target, alpha included, and ignores the clip stack.
void SdlRenderContext::Clear(const Color& color) {
    // A plain fill leaves the frame in the cache for the drawing that follows; the library's fill
    // streams past the cache.
    if (target_.format->BytesPerPixel != 4) {
        SDL_FillRect(&target_, nullptr, ToArgb(color));
        return;
    }
    const std::uint32_t argb = ToArgb(color);
    for (int y = 0; y < target_.h; ++y) std::fill_n(PixelRow(y), target_.w, argb);
}

void SdlRenderContext::FillRect(const Rect& area, const Color& color) { Blend(ToPixels(area), color); }

void SdlRenderContext::DrawPicture(const std::string& pictureName, const Rect& area, const Color& tint, float fill,
                                   PictureKind kind) {
    // Without a name only the tint colours it.
    const Color shade = pictureName.empty() ? tint : Times(PictureColor::ForName(pictureName), tint);
    if (shade.a <= 0.0f) return;
    Rect shown = area;
    // A partial fill shows the left part: 0.25 of a 200 pixel area leaves 50. The picture is still
    // laid out for the full area, so it is uncovered rather than squeezed.
    shown.width *= std::clamp(fill, 0.0f, 1.0f);
    // A look receives the plain tint, so the colour derived from the name does not stain it.
    if (DrawLook(pictureName, area, shown, tint, kind)) return;
    // DrawPlain blends and outlines the shown part itself, so it runs before the clip the other
    // kinds need.
    if (kind == PictureKind::Plain) return DrawPlain(pictureName, area, shown, shade);
    PushClip(shown);
    switch (kind) {
        case PictureKind::Panel: DrawPanel(pictureName, area, shade, true); break;
        case PictureKind::Frame: DrawPanel(pictureName, area, shade, true, false); break;
        case PictureKind::Button: DrawPanel(pictureName, area, shade, false, false); break;
        case PictureKind::Icon: DrawIcon(pictureName, area, shade); break;
        default: DrawBackdrop(area, shade); break;
    }
    PopClip();
}

bool SdlRenderContext::DrawLook(const std::string& pictureName, const Rect& area, const Rect& shown, const Color& tint,
                                PictureKind kind) {
    // Backdrops don't use a look, even if one exists under their name.
    const PictureLooks::Look* look = looks_ && kind != PictureKind::Backdrop ? looks_->Find(pictureName) : nullptr;
    if (!look) return false;
    PushClip(shown);
    const Color tile = Times(kLookTile, tint);
    if (kind == PictureKind::Plain) {
        Blend(ToPixels(area), tile);
    } else {
        const Shape panel{{RoundPart({0.0f, 0.0f, 1.0f, 1.0f}, PanelRoundness(area, 0.3f, 18.0f))}};
        // The tile already carries the tint, so white is passed to keep it from being applied
        // twice.
        DrawShape(pictureName, panel, area, {Lighter(tile, 0.4f), tile, Paint::Pattern::Gradient}, Color::White());
    }
    // The drawing keeps its proportions inside the tile.
    const float room = kLookShare * std::min(area.width, area.height * look->aspect);
    // The aspect is width over height. In a 200 by 100 area an aspect of 1 gives 80 by 80, centred
    // with 60 pixels free at each side and 10 above and below.
    const float width = std::min(room, kLookShare * area.width), height = width / look->aspect;
    DrawShape(pictureName, look->shape,
              {area.x + (area.width - width) * 0.5f, area.y + (area.height - height) * 0.5f, width, height},
              look->paint, tint);
    PopClip();
    return true;
}

void SdlRenderContext::DrawPlain(const std::string& pictureName, const Rect& area, const Rect& shown,
                                 const Color& shade) {
    const PixelBox box = ToPixels(shown);
    Blend(box, shade);
    Outline(box, Darker(shade, 0.6f));
    if (area.height < 6.0f || area.width < 6.0f) return;
    // The name is centred in the full area but cut at the shown part, so it stays put as the fill
    // changes.
    PushClip(shown);
    // 22 percent of the height within 7 to 18: a height of 50 gives 11, and 100 is held at 18.
    DrawName(pictureName, area, NameInk(shade), static_cast<int>(std::clamp(area.height * 0.22f, 7.0f, 18.0f)));
    PopClip();
}

void SdlRenderContext::DrawPanel(const std::string& pictureName, const Rect& area, const Color& shade, bool flat,
                                 bool named) {
    const float roundness = PanelRoundness(area, 0.3f, 18.0f);
    const Paint face{Lighter(shade, 0.25f), shade, Paint::Pattern::Gradient};
    // A button stands on a darker lip, so it reads as something to press.
    if (!flat) {
        // The lip reaches from 6 percent down to the bottom and the face covers the top 94
        // percent, so a button 100 pixels high shows 6 pixels of lip. The lip must be drawn first
        // to lie beneath.
        const Shape lip{{RoundPart({0.0f, 0.06f, 1.0f, 0.94f}, roundness, ShapePart::Ink::Shade)}};
        DrawShape(pictureName, lip, area, face, Color::White());
    }
    const Shape panel{{RoundPart({0.0f, 0.0f, 1.0f, flat ? 1.0f : 0.94f}, roundness)}};
    DrawShape(pictureName, panel, area, face, Color::White());
    if (named && area.height >= 6.0f && area.width >= 6.0f) {
        // An area from 6 to 12 pixels wide leaves no inner width; ToPixels then makes an empty
        // box, in which no word with a width fits.
        const Rect inner{area.x + 6.0f, area.y + 2.0f, area.width - 12.0f, area.height - 4.0f};
        DrawName(pictureName, inner, NameInk(shade), static_cast<int>(std::clamp(area.height * 0.3f, 7.0f, 28.0f)));
    }
}

void SdlRenderContext::DrawIcon(const std::string& pictureName, const Rect& area, const Color& shade) {
    const Shape tile{{RoundPart({0.0f, 0.0f, 1.0f, 1.0f}, PanelRoundness(area, 0.3f, 24.0f))}};
    DrawShape(pictureName, tile, area, {Lighter(shade, 0.2f), shade, Paint::Pattern::Gradient}, Color::White());
    // The glyph's square follows the shorter side: a 200 by 100 area gives 62 pixels.
    const float side = std::min(area.width, area.height) * 0.62f;
    const Rect glyph{area.x + (area.width - side) * 0.5f, area.y + (area.height - side) * 0.5f, side, side};
    DrawShape(pictureName, GlyphShapes::For(pictureName), glyph, {NameInk(shade), shade, Paint::Pattern::Solid},
              Color::White());
}

void SdlRenderContext::DrawBackdrop(const Rect& area, const Color& shade) {
    const PixelBox box = Clipped(ToPixels(area));
    const Color top = Lighter(shade, 0.18f), bottom = Darker(shade, 0.72f);
    for (int y = box.y0; y < box.y1; ++y) {
        // Measured at the row's centre and from the area, not the clipped box, so clipping doesn't
        // shift the gradient. In a 100 pixel area at y 0 the first row gets 0.005 and the last
        // 0.995.
        const float t = area.height > 0.0f ? std::clamp((static_cast<float>(y) + 0.5f - area.y) / area.height, 0.0f, 1.0f) : 0.0f;
        BlendRun(y, box.x0, box.x1, ToArgb(Color::Lerp(top, bottom, t)));
    }
}

void SdlRenderContext::DrawName(const std::string& pictureName, const Rect& area, const Color& ink, int maxSize) {
    if (pictureName.empty() || ink.a <= 0.0f) return;
    const PixelBox box = ToPixels(area);
    const int width = box.x1 - box.x0, height = box.y1 - box.y0;
    const SDL_Color color{Channel(ink.r), Channel(ink.g), Channel(ink.b), 255};
    // The key leaves out the ink's alpha, so a fading name reuses one rendering. Its last field is
    // at least 1 here and 0 in RenderedText, which keeps names and labels apart.
    TextCache::Key key{pictureName, maxSize, ToArgb(ink.WithAlpha(1.0f)), width, 0, std::max(1, height)};
    SDL_Surface* rendered = nullptr;
    if (!fonts_->Texts().Find(key, rendered)) {
        const auto words = PictureWords::Of(pictureName);
        // The first size that fits is the largest, as sizes go down from maxSize to 7.
        for (int size = maxSize; size >= kSmallestText && !words.empty(); --size) {
            TTF_Font* font = fonts_->Get(size);
            if (!font) break;
            const std::string lines = Lines(font, words, width, height);
            if (lines.empty()) continue;
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
            rendered = AsArgb(RenderWrapped(font, lines, color, std::max(1, width)));
            break;
        }
        // Stored even when null, so the cache can also record that no size fitted. The surface now
        // belongs with the cache and is not freed here.
        fonts_->Texts().Put(std::move(key), rendered);
    }
    if (!rendered) return;
    Stamp(*rendered, box.x0 + (width - rendered->w) / 2, box.y0 + (height - rendered->h) / 2, Channel(ink.a));
}

SDL_Surface* SdlRenderContext::RenderedText(const std::string& plain, int fontSize, const Color& color, int wrap,
                                            TextAlign align) {
    // Holds the requested size, not the one reached by shrinking, so the next call finds the
    // result without searching again.
    TextCache::Key key{plain, fontSize, ToArgb(color.WithAlpha(1.0f)), wrap, static_cast<int>(align), 0};
    SDL_Surface* rendered = nullptr;
    if (fonts_->Texts().Find(key, rendered)) return rendered;
    TTF_Font* font = fonts_->Get(fontSize);
    // Returns before anything is stored, so a later call asks for the font again.
    if (!font) return nullptr;
    const SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    const bool oneLine = TextWidth(font, plain) <= wrap && plain.find('\n') == std::string::npos;
    // A word wider than the label would be broken in two: a smaller size keeps it whole.
    for (int size = fontSize; !oneLine && size > kSmallestText && LongestWord(font, plain) > wrap;) {
        TTF_Font* smaller = fonts_->Get(--size);
        if (!smaller) break;
        font = smaller;
    }
    // The alignment is a setting of the font, which the cache shares between texts, so it is set
    // before each wrapped rendering.
    TTF_SetFontWrappedAlign(font, WrapAlign(align));
    rendered = AsArgb(oneLine ? TTF_RenderUTF8_Blended(font, plain.c_str(), ink)
                              : RenderWrapped(font, plain, ink, wrap));
    fonts_->Texts().Put(std::move(key), rendered);
    return rendered;
}

void SdlRenderContext::DrawText(const std::string& text, const Rect& area, const Color& color, int fontSize,
                                TextAlign align) {
    // Markup is removed first, so measuring, caching and drawing see the same text.
    const std::string plain = RichText::Strip(text);
    if (plain.empty() || color.a <= 0.0f) return;
    SDL_Surface* rendered = RenderedText(plain, fontSize, color, std::max(1, static_cast<int>(area.width)), align);
    if (!rendered) return;
    const PixelBox box = ToPixels(area);
    // Negative when the text is wider than its area: at -10, centred text starts 5 pixels to the
    // left of it.
    const int freeWidth = (box.x1 - box.x0) - rendered->w;
    const int x = align == TextAlign::Left ? box.x0 : align == TextAlign::Right ? box.x0 + freeWidth : box.x0 + freeWidth / 2;
    Stamp(*rendered, x, box.y0 + ((box.y1 - box.y0) - rendered->h) / 2, Channel(color.a));
}

// Stores the overlap with the current clip, so nesting can only narrow it. An empty overlap is
// pushed as well, which keeps pushes and pops paired.
void SdlRenderContext::PushClip(const Rect& area) { clips_.push_back(Clipped(ToPixels(area))); }

void SdlRenderContext::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
