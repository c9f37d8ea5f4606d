#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

// The pieces the game's screens are laid out from. Each piece sits at a position from its
// parent's centre; each screen's look table gives the positions, sizes and colours.
class Widgets {
public:
    struct Box {
        engine::Vector2 position;
        engine::Vector2 size;
    };

    // A row of setting switches: each shows its on or off picture, with its name written under it.
    struct SwitchRow {
        engine::Vector2 size;
        float y = 0;
        float step = 0;
        float nameY = 0;
        engine::Vector2 nameSize;
        int nameFont = 36;
        engine::Color color;
        engine::Color ink;
    };

    static engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, const Box& box);
    // A screen-sized page (inactive pages and popups are switched by their owners).
    static engine::RectTransform& Page(const std::string& name, engine::Transform& parent);
    // A flat picture named after the piece, tinted.
    static engine::Image& Picture(const std::string& name, engine::Transform& parent, const Box& box,
                                  const engine::Color& color);
    static engine::Label& Text(const std::string& name, engine::Transform& parent, const Box& box,
                               const std::string& text, int fontSize, const engine::Color& color);
    // A picture that acts on taps, with its caption as a child "Label" (none when the caption is empty).
    static engine::Button& Button(const std::string& name, engine::Transform& parent, const Box& box,
                                  const engine::Color& color, const std::string& caption = "", int fontSize = 36);
    // The switch in that column of the row (0 the middle one, -1 left of it, 1 right of it).
    static engine::Button& Switch(const std::string& name, const std::string& caption, engine::Transform& parent,
                                  const SwitchRow& row, int column);
    // A ribbon reading "Selected", hidden until its owner shows it.
    static engine::GameObject& SelectedMark(engine::Transform& parent, const Box& box, const engine::Color& color);
    // The caption of a button made above; none when it has none.
    static engine::Label* Caption(const engine::Button& button);
};
