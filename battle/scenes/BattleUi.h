#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

// The interface pieces the battle's screens are laid out with, on the 1080x1920 canvas (y up).
class BattleUi {
public:
    static engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                       engine::Vector2 position = {});
    // A screen over the whole parent with its view; built hidden by the caller.
    static engine::GameObject& Screen(const std::string& name, engine::Transform& parent);
    // A popup's screen, named after its type, with the popup on it.
    template <typename Popup>
    static Popup& PopupScreen(engine::Transform& parent) {
        return Screen(engine::TypeNameOf<Popup>(), parent).template AddComponent<Popup>();
    }
    // A flat rectangle, or a picture when one is named.
    static engine::Image& Panel(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                engine::Vector2 position, const engine::Color& color, const std::string& picture = {});
    // A panel that lets touches through to what lies under it.
    static engine::Image& Decor(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                engine::Vector2 position, const engine::Color& color, const std::string& picture = {});
    // A bar filled from the left.
    static engine::Image& Fill(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                               engine::Vector2 position, const engine::Color& color);
    static engine::Label& Text(const std::string& name, engine::Transform& parent, const std::string& text,
                               engine::Vector2 position, int fontSize, const engine::Color& color);
    // A button with its caption fitted inside it.
    static engine::Button& Button(const std::string& name, engine::Transform& parent, const std::string& text,
                                  engine::Vector2 size, engine::Vector2 position, const engine::Color& color);
    // A button that plays a rewarded video: the video mark at its left, the caption beside it.
    static engine::Button& VideoButton(const std::string& name, engine::Transform& parent, const std::string& text,
                                       engine::Vector2 size, engine::Vector2 position, const engine::Color& color);
};
