/*
 * Builds the scenes' interface pieces from small factories stacked on each other. Rect places an
 * object, Panel puts an image on it, and Picture, Decor, Fill and the buttons start from Panel;
 * Text makes the labels, also for Line and the captions. The functions keep no state and hand back
 * what they made for the caller to adjust. The layout sums take a box's position as the offset of
 * its centre from the parent's centre.
 */
#include "foundation/app/scenes/Widgets.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/view/UiView.h"

namespace {
constexpr engine::Vector2 kReference{1080, 1920};
}  // namespace

engine::GameObject& Widgets::Canvas(engine::Engine& engine, const std::string& name, int sortingOrder) {
    engine::GameObject& object = engine.CreateObject<engine::RectTransform>(name);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    // Sizes and positions in the scenes are given in units of this reference resolution.
    scaler.referenceResolution = kReference;
    scaler.matchWidthOrHeight = 0.5f;
    return object;
}

engine::GameObject& Widgets::EventSystem(engine::Engine& engine) {
    engine::GameObject& object = engine.CreateObject("EventSystem");
    object.AddComponent<engine::EventSystem>();
    return object;
}

// The boot splash and the loading scene both use this card, so the same background and title carry
// over from one to the other.
engine::GameObject& Widgets::TitleCard(engine::Engine& engine, const std::string& canvasName) {
    engine::GameObject& canvas = Canvas(engine, canvasName);
    Backdrop("Background", canvas.GetTransform(), TitleBackground);
    Line("Title", canvas.GetTransform(), "Vestique", {0, 200}, 96, TitleInk, WideLine);
    return canvas;
}

engine::RectTransform& Widgets::Rect(const std::string& name, engine::Transform& parent, const Box& box) {
    return engine::RectTransform::Create(name, parent, box.size, box.position);
}

engine::RectTransform& Widgets::Page(const std::string& name, engine::Transform& parent) {
    // The empty box is a placeholder; StretchToParent then sets the real extent.
    engine::RectTransform& rect = Rect(name, parent, {});
    rect.StretchToParent();
    return rect;
}

engine::GameObject& Widgets::Screen(const std::string& name, engine::Transform& parent) {
    engine::GameObject& screen = Page(name, parent).GetGameObject();
    screen.AddComponent<engine::UiView>();
    return screen;
}

engine::Image& Widgets::Backdrop(const std::string& name, engine::Transform& parent, const engine::Color& color) {
    auto& image = Page(name, parent).GetGameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& Widgets::Picture(const std::string& name, engine::Transform& parent, const Box& box,
                                const engine::Color& color) {
    engine::Image& image = Panel(name, parent, box, color);
    // The object's name is also its picture's name, so renaming the object changes what it shows.
    image.SetPicture(name, box.size);
    return image;
}

engine::Image& Widgets::Panel(const std::string& name, engine::Transform& parent, const Box& box,
                              const engine::Color& color, const std::string& picture) {
    auto& image = Rect(name, parent, box).GetGameObject().AddComponent<engine::Image>();
    image.color = color;
    // Without a picture name the image keeps just its colour.
    if (!picture.empty()) image.SetPicture(picture, box.size);
    return image;
}

engine::Image& Widgets::Decor(const std::string& name, engine::Transform& parent, const Box& box,
                              const engine::Color& color, const std::string& picture) {
    engine::Image& image = Panel(name, parent, box, color, picture);
    // Keeps a decoration from taking presses meant for what lies beneath it.
    image.raycastTarget = false;
    return image;
}

engine::Image& Widgets::Fill(const std::string& name, engine::Transform& parent, const Box& box,
                             const engine::Color& color) {
    engine::Image& back = Decor(name + "Back", parent, box, BarBack);
    // The fill is a child of the back, at its centre and of the same size. The caller gets the
    // fill, to set how much of it shows; moving or hiding the whole bar takes its parent.
    engine::Image& fill = Panel(name, back.GetTransform(), {{0, 0}, box.size}, color);
    fill.type = engine::Image::Type::Filled;
    fill.raycastTarget = false;
    return fill;
}

engine::Label& Widgets::Text(const std::string& name, engine::Transform& parent, const Box& box,
                             const std::string& text, int fontSize, const engine::Color& color) {
    engine::RectTransform& rect = Rect(name, parent, box);
    auto& label = rect.GetGameObject().AddComponent<engine::Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    // Lets a press on a caption reach the button under it.
    label.raycastTarget = false;
    return label;
}

engine::Label& Widgets::Line(const std::string& name, engine::Transform& parent, const std::string& text,
                             engine::Vector2 position, int fontSize, const engine::Color& color, float width) {
    // The box is twice as high as the font size: size 96 gives a height of 192.
    return Text(name, parent, {position, {width, static_cast<float>(fontSize) * 2}}, text, fontSize, color);
}

engine::Button& Widgets::Button(const std::string& name, engine::Transform& parent, const Box& box,
                                const engine::Color& color, const std::string& caption, int fontSize) {
    engine::Image& image = Panel(name, parent, box, color);
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // Caption finds this label by the name "Label", so the two must change together. An empty
    // caption creates no label.
    if (!caption.empty()) Text("Label", image.GetTransform(), {{0, 0}, box.size}, caption, fontSize, {1, 1, 1});
    return button;
}

namespace {

// The caption in the part of a padded button it may use.
void PaddedCaption(const std::string& name, engine::Button& button, const std::string& text,
                   const Widgets::Box& box) {
    if (text.empty()) return;
    // Named after the button and not "Label", so Caption answers null for padded and video
    // buttons.
    Widgets::Text(name + "Text", button.GetTransform(), box, text, Widgets::ButtonFont, Widgets::ButtonText);
}

}  // namespace

engine::Button& Widgets::PaddedButton(const std::string& name, engine::Transform& parent, const Box& box,
                                      const engine::Color& color, const std::string& caption) {
    // No caption is passed on, or Button would add a second label over the full width.
    engine::Button& button = Button(name, parent, box, color);
    PaddedCaption(name, button, caption, {{0, 0}, {box.size.x - 2 * CaptionPad, box.size.y}});
    return button;
}

engine::Button& Widgets::VideoButton(const std::string& name, engine::Transform& parent, const Box& box,
                                     const engine::Color& color, const std::string& caption) {
    engine::Button& button = Button(name, parent, box, color);
    const engine::Vector2 size = box.size;
    // The mark is a square that shrinks on low buttons to keep the pad above and below it. With a
    // button of 400 by 100, a pad of 20 and a mark side of 80, mark is 60 and left is -180, so the
    // mark's centre is at -150.
    const float mark = std::min(VideoMarkSide, size.y - 2 * CaptionPad);
    const float left = -size.x / 2 + CaptionPad;
    Decor("VideoMark", button.GetTransform(), {{left + mark / 2, 0}, {mark, mark}}, ButtonText, "Video");
    // The caption gets what is left between the mark and the right pad. With the same numbers it
    // runs from -110 to 180, so its box is 290 wide and centred at 35.
    const float textLeft = left + mark + CaptionPad / 2, textRight = size.x / 2 - CaptionPad;
    PaddedCaption(name, button, caption, {{(textLeft + textRight) / 2, 0}, {textRight - textLeft, size.y}});
    return button;
}

engine::Button& Widgets::Switch(const std::string& name, const std::string& caption, engine::Transform& parent,
                                const SwitchRow& row, int column) {
    // Column 0 stands at x 0 and later ones a step further each, with the name and the switch
    // sharing one x. The name is a child of parent and not of the switch, so hiding the returned
    // button leaves it showing.
    const float x = row.step * static_cast<float>(column);
    Text(name + "Name", parent, {{x, row.nameY}, row.nameSize}, caption, row.nameFont, row.ink);
    // No caption on the switch itself, so its picture's name, on or off, is what it shows.
    return Button(name, parent, {{x, row.y}, row.size}, row.color);
}

engine::GameObject& Widgets::SelectedMark(engine::Transform& parent, const Box& box, const engine::Color& color) {
    engine::Image& ribbon = Picture("SelectedMark", parent, box, color);
    // Replaces the picture that Picture took from the object's name.
    ribbon.SetPicture("");
    ribbon.raycastTarget = false;
    Text("Label", ribbon.GetTransform(), {{0, 0}, box.size}, "Selected", static_cast<int>(box.size.y * 0.6f), {1, 1, 1});
    // Starts hidden; the caller activates the returned object to show the mark.
    ribbon.GetGameObject().SetActive(false);
    return ribbon.GetGameObject();
}

engine::Label* Widgets::Caption(const engine::Button& button) {
    // A button made without a caption has no such child, so callers must check for null.
    engine::Transform* label = button.GetTransform().Find("Label");
    return label ? label->GetGameObject().GetComponent<engine::Label>() : nullptr;
}
