#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// One immediate-mode pass: controls are declared in screen rectangles (pixels, origin top left,
// y down) each frame, and a button answers whether this frame's tap pressed it. The pass keeps what
// it was asked to draw, for the render pass and for anyone who needs a control's place.
class ImmediateGui {
public:
    struct Control {
        enum class Kind { Label, Button };
        Kind kind;
        Rect area;
        std::string text;
        bool pressed = false;
    };

    ImmediateGui() = default;
    // A pass answering a tap at this point; none means no tap this frame.
    explicit ImmediateGui(std::optional<Vector2> tap) : tap_(tap) {}

    void Label(const Rect& area, const std::string& text);
    // True when this frame's tap lies in the area; a tap presses one button at most.
    bool Button(const Rect& area, const std::string& text);

    const std::vector<Control>& Controls() const { return controls_; }
    // The first control with this text in this pass, or none.
    const Control* Find(const std::string& text) const;

private:
    std::optional<Vector2> tap_;
    std::vector<Control> controls_;
};

}  // namespace engine
