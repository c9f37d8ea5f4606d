#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

// The pieces the game's screens are laid out from, on the game's 1080x1920 canvas (y up). Each piece
// sits at a position from its parent's centre; each screen's look table gives the positions, sizes
// and colours.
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

    // The start-up and settings screens' look.
    static constexpr engine::Color TitleBackground{0.96f, 0.78f, 0.86f};
    static constexpr engine::Color TitleInk{0.45f, 0.1f, 0.35f};
    static constexpr engine::Color HintInk{0.3f, 0.1f, 0.25f};
    static constexpr engine::Color OverlayDim{0.1f, 0.05f, 0.12f, 0.6f};
    // The loading overlay hides the scene below it whole, so its texts never lie across the scene's.
    static constexpr engine::Color LoadingBackdrop{0.1f, 0.05f, 0.12f, 1.0f};
    static constexpr engine::Color PanelColor{1.0f, 0.95f, 0.97f};
    static constexpr engine::Color ButtonColor{0.85f, 0.35f, 0.6f};

    // A line of text is as wide as this unless told otherwise; the start-up and settings screens' are wider.
    static constexpr float LineWidth = 900;
    static constexpr float WideLine = 1000;
    // A padded button's caption; the room kept inside it around the caption; the video mark's side.
    static constexpr int ButtonFont = 44;
    static constexpr engine::Color ButtonText{1.0f, 1.0f, 1.0f};
    static constexpr float CaptionPad = 12;
    static constexpr float VideoMarkSide = 60;
    // Behind a bar's fill.
    static constexpr engine::Color BarBack{0.35f, 0.3f, 0.4f, 0.8f};

    // A root overlay canvas scaled from the reference resolution.
    static engine::GameObject& Canvas(engine::Engine& engine, const std::string& name, int sortingOrder = 0);
    static engine::GameObject& EventSystem(engine::Engine& engine);
    // The start-up scenes' card: the game's name on its background.
    static engine::GameObject& TitleCard(engine::Engine& engine, const std::string& canvasName);

    static engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, const Box& box);
    // A screen-sized page (inactive pages and popups are switched by their owners).
    static engine::RectTransform& Page(const std::string& name, engine::Transform& parent);
    // A page with its view; built hidden by the caller.
    static engine::GameObject& Screen(const std::string& name, engine::Transform& parent);
    // A popup's screen, named after its type, with the popup on it.
    template <typename Popup>
    static Popup& PopupScreen(engine::Transform& parent) {
        return Screen(engine::TypeNameOf<Popup>(), parent).template AddComponent<Popup>();
    }
    // A rectangle over the whole parent in a flat colour.
    static engine::Image& Backdrop(const std::string& name, engine::Transform& parent, const engine::Color& color);
    // A flat picture named after the piece, tinted.
    static engine::Image& Picture(const std::string& name, engine::Transform& parent, const Box& box,
                                  const engine::Color& color);
    // A flat rectangle, or a picture when one is named.
    static engine::Image& Panel(const std::string& name, engine::Transform& parent, const Box& box,
                                const engine::Color& color, const std::string& picture = {});
    // A panel that lets touches through to what lies under it.
    static engine::Image& Decor(const std::string& name, engine::Transform& parent, const Box& box,
                                const engine::Color& color, const std::string& picture = {});
    // A bar filled from the left.
    static engine::Image& Fill(const std::string& name, engine::Transform& parent, const Box& box,
                               const engine::Color& color);
    static engine::Label& Text(const std::string& name, engine::Transform& parent, const Box& box,
                               const std::string& text, int fontSize, const engine::Color& color);
    // One line of text at a position, as tall as two lines of its font.
    static engine::Label& Line(const std::string& name, engine::Transform& parent, const std::string& text,
                               engine::Vector2 position, int fontSize, const engine::Color& color,
                               float width = LineWidth);
    // A picture that acts on taps, with its caption as a child "Label" (none when the caption is empty).
    static engine::Button& Button(const std::string& name, engine::Transform& parent, const Box& box,
                                  const engine::Color& color, const std::string& caption = "", int fontSize = 36);
    // A button with its caption fitted inside its padding, wrapped there when too long for one line.
    static engine::Button& PaddedButton(const std::string& name, engine::Transform& parent, const Box& box,
                                        const engine::Color& color, const std::string& caption);
    // A button that plays a rewarded video: the video mark at its left, the caption beside it.
    static engine::Button& VideoButton(const std::string& name, engine::Transform& parent, const Box& box,
                                       const engine::Color& color, const std::string& caption);
    // The switch in that column of the row (0 the middle one, -1 left of it, 1 right of it).
    static engine::Button& Switch(const std::string& name, const std::string& caption, engine::Transform& parent,
                                  const SwitchRow& row, int column);
    // A ribbon reading "Selected", hidden until its owner shows it.
    static engine::GameObject& SelectedMark(engine::Transform& parent, const Box& box, const engine::Color& color);
    // The caption of a button made by Button; none when it has none.
    static engine::Label* Caption(const engine::Button& button);
};
