#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

struct Paint;
struct Shape;

enum class TextAlign { Left, Center, Right };

// What a picture without art stands for, which decides its placeholder: a plain named shape, a rounded
// panel with its name, a button's rounded face (its label draws on it), an icon's tile with a glyph,
// a backdrop's gradient, or a frame (a panel holding other elements, so without its name).
enum class PictureKind { Plain, Panel, Button, Icon, Backdrop, Frame };

// Drawing primitives in pixels of the target (origin top left, y down). Visual components draw
// through it, headless or in a window alike.
class RenderContext {
public:
    virtual ~RenderContext() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void FillRect(const Rect& area, const Color& color) = 0;
    // A picture without art, in a colour derived from its name (the tint alone for an empty name), drawn
    // as a placeholder of its kind.
    // fill (0..1) keeps that share of the width, as a filled image does.
    virtual void DrawPicture(const std::string& pictureName, const Rect& area, const Color& tint,
                             float fill = 1.0f, PictureKind kind = PictureKind::Plain) = 0;
    // A drawing of simple forms laid out in the area, coloured by the paint times the tint. name says
    // what it shows.
    virtual void DrawShape(const std::string& name, const Shape& shape, const Rect& area, const Paint& paint,
                           const Color& tint) = 0;
    // Rich-text tags are stripped before drawing.
    virtual void DrawText(const std::string& text, const Rect& area, const Color& color, int fontSize,
                          TextAlign align = TextAlign::Center) = 0;
    // Drawing outside the clip is dropped; clips nest.
    virtual void PushClip(const Rect& area) = 0;
    virtual void PopClip() = 0;
};

}  // namespace engine
