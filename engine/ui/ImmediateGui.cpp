/*
 * Records the controls declared in a pass and matches the frame's tap against buttons as they are
 * declared.
 */
#include "engine/ui/ImmediateGui.h"

namespace engine {

void ImmediateGui::Label(const Rect& area, const std::string& text) {
    controls_.push_back({Control::Kind::Label, area, text});
}

bool ImmediateGui::Button(const Rect& area, const std::string& text) {
    const bool pressed = tap_ && area.Contains(*tap_);
    // Uses up the tap, so where buttons overlap the one declared first takes it.
    if (pressed) tap_.reset();
    controls_.push_back({Control::Kind::Button, area, text, pressed});
    return pressed;
}

const ImmediateGui::Control* ImmediateGui::Find(const std::string& text) const {
    for (const Control& control : controls_) {
        // Texts may repeat; the earliest match wins. The pointer is valid only until another
        // control is added.
        if (control.text == text) return &control;
    }
    return nullptr;
}

}  // namespace engine
