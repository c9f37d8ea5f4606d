#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Drawing primitives in pixels of the target (origin top left, y down). Visual components draw
// through it, headless or in a window alike.
class RenderContext {
public:
    virtual ~RenderContext() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void FillRect(const Rect& area, const Color& color) = 0;
    // A picture without art: a flat shape in a colour derived from its name, with the name on it.
    // fill (0..1) keeps that share of the width, as a filled image does.
    virtual void DrawPicture(const std::string& pictureName, const Rect& area, const Color& tint,
                             float fill = 1.0f) = 0;
    // Rich-text tags are stripped before drawing.
    virtual void DrawText(const std::string& text, const Rect& area, const Color& color, int fontSize,
                          TextAlign align = TextAlign::Center) = 0;
    // Drawing outside the clip is dropped; clips nest.
    virtual void PushClip(const Rect& area) = 0;
    virtual void PopClip() = 0;
};

}  // namespace engine
