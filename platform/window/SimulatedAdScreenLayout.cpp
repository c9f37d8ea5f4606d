/*
 * Builds the object tree for the simulated ads and the consent form, and returns pointers to the
 * parts that change later. Small helpers make a rectangle, a panel, a label or a button, and the
 * larger ones combine them into banners, the ad cover and the form. Each of these panels starts
 * inactive, and no listeners are attached here, so the buttons do nothing until the layout's user
 * wires them. The pointers are valid only while the canvas and its children exist.
 */
#include "platform/window/SimulatedAdScreenLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vector2;

// The cover is fully opaque and hides the game, while kDim, at an alpha of 0.6, lets it show
// through behind the consent form.
constexpr Color kCover{0.07f, 0.07f, 0.09f, 1.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kLight{0.96f, 0.95f, 0.97f, 1.0f};
constexpr Color kInk{0.12f, 0.12f, 0.16f, 1.0f};
constexpr Color kBanner{0.98f, 0.92f, 0.55f, 1.0f};

// The anchors are fractions of the parent, and size is added to the span between them. Anchors {0,
// 0} and {1, 1} with no size fill the parent; two equal anchors make size the whole size.
engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, Vector2 min, Vector2 max,
                            Vector2 size = {0.0f, 0.0f}) {
    engine::GameObject& object = parent.GetEngine().CreateObject<engine::RectTransform>(name, &parent);
    // Creating the object with RectTransform as its transform type is what makes this cast hold; a
    // reference cast throws std::bad_cast on any other type.
    auto& rect = dynamic_cast<engine::RectTransform&>(object.GetTransform());
    rect.SetAnchors(min, max);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::Image& Panel(engine::RectTransform& rect, const Color& color, const std::string& picture = {}) {
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.color = color;
    if (!picture.empty()) image.SetPicture(picture);
    return image;
}

// Callers pass the same y in both anchors, so height is the label's full height while the width
// follows the parent. With x from 0.05 to 0.95 the label takes 90% of it.
engine::Label& Text(engine::Transform& parent, const std::string& name, Vector2 min, Vector2 max, float height,
                    int fontSize, const Color& color, const std::string& text = {}) {
    engine::RectTransform& rect = Rect(name, parent, min, max, {0.0f, height});
    auto& label = rect.GetGameObject().AddComponent<engine::Label>();
    label.fontSize = fontSize;
    label.color = color;
    // Labels do not catch taps, so a caption does not block the button it lies on.
    label.raycastTarget = false;
    label.SetText(text);
    return label;
}

// The name serves both as the object's name and as the picture of its panel, so renaming a button
// also changes which picture it asks for. The caption is handed back through label only when the
// caller wants to change it later.
engine::Button& TextButton(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                           const std::string& text, engine::Label** label = nullptr) {
    engine::RectTransform& rect = Rect(name, parent, anchor, anchor, size);
    Panel(rect, Color::White(), name);
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    engine::Label& caption = Text(rect, "Text", {0.0f, 0.5f}, {1.0f, 0.5f}, size.y, 20, kInk, text);
    if (label) *label = &caption;
    return button;
}

// The bottom anchors and zero size are placeholders: the real edge, size and text are set each
// time the banner is shown. It stays inactive until then.
SimulatedAdScreenLayout::Banner MakeBanner(engine::Transform& parent, const std::string& name) {
    SimulatedAdScreenLayout::Banner banner;
    banner.rect = &Rect(name, parent, {0.5f, 0.0f}, {0.5f, 0.0f});
    banner.object = &banner.rect->GetGameObject();
    Panel(*banner.rect, kBanner);
    banner.button = &banner.object->AddComponent<engine::Button>();
    banner.label = &Text(*banner.rect, "Text", {0.0f, 0.5f}, {1.0f, 0.5f}, 40.0f, 16, kInk);
    banner.object->SetActive(false);
    return banner;
}

void BuildFullScreen(SimulatedAdScreenLayout& layout, engine::Transform& canvas) {
    engine::RectTransform& cover = Rect("FullScreenAd", canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
    Panel(cover, kCover);
    layout.fullScreen = &cover.GetGameObject();
    layout.network = &Text(cover, "Network", {0.05f, 0.82f}, {0.95f, 0.82f}, 60.0f, 34, Color::White());
    layout.kind = &Text(cover, "Kind", {0.05f, 0.76f}, {0.95f, 0.76f}, 40.0f, 22, {0.8f, 0.8f, 0.86f, 1.0f});
    // Stands for the ad's own picture, across 80% of the cover's width and 36% of its height.
    Panel(Rect("Creative", cover, {0.1f, 0.34f}, {0.9f, 0.7f}), Color::White(), "Advertisement");
    layout.countdown = &Text(cover, "Countdown", {0.05f, 0.27f}, {0.95f, 0.27f}, 40.0f, 22, Color::White());
    // The close caption is kept because its text changes with the countdown. The button is 140 by
    // 52 units, centred near the top right corner if its pivot is in the middle.
    layout.close = &TextButton(cover, "Close", {0.84f, 0.94f}, {140.0f, 52.0f}, "Close", &layout.closeLabel);
    layout.fullScreen->SetActive(false);
}

// The form is a child of the dimmed background, so switching that one object shows or hides both.
// It takes 86% of the width and 40% of the height.
void BuildConsent(SimulatedAdScreenLayout& layout, engine::Transform& canvas) {
    engine::RectTransform& dim = Rect("ConsentForm", canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
    Panel(dim, kDim);
    layout.consent = &dim.GetGameObject();
    engine::RectTransform& form = Rect("Form", dim, {0.07f, 0.3f}, {0.93f, 0.7f});
    Panel(form, kLight);
    Text(form, "Title", {0.05f, 0.86f}, {0.95f, 0.86f}, 50.0f, 28, kInk, "Your privacy choices");
    Text(form, "Body", {0.06f, 0.58f}, {0.94f, 0.58f}, 150.0f, 18, kInk,
         "This game and its advertising partners would like to use data from this device to show ads that "
         "suit you. You can change your choice later in the game's settings.");
    layout.accept = &TextButton(form, "Consent", {0.5f, 0.3f}, {300.0f, 56.0f}, "Consent");
    layout.deny = &TextButton(form, "DoNotConsent", {0.5f, 0.12f}, {300.0f, 56.0f}, "Do not consent");
    layout.consent->SetActive(false);
}

}  // namespace

SimulatedAdScreenLayout SimulatedAdScreenLayout::Build(engine::Engine& engine) {
    SimulatedAdScreenLayout layout;
    engine::GameObject& canvas = engine.CreateObject<engine::RectTransform>("SimulatedAdScreen");
    auto& drawn = canvas.AddComponent<engine::Canvas>();
    drawn.sortingOrder = kSortingOrder;
    // A phone shows these as views of their own over the game, never in its screen capture.
    drawn.platformOverlay = true;
    // Keeps the canvas through scene loads, so the pointers in the layout outlast the scene that
    // was open when it was built.
    engine.DontDestroyOnLoad(canvas);
    layout.canvas = &canvas;
    layout.firstBanner = MakeBanner(canvas.GetTransform(), "Banner");
    layout.secondBanner = MakeBanner(canvas.GetTransform(), "SecondBanner");
    BuildFullScreen(layout, canvas.GetTransform());
    BuildConsent(layout, canvas.GetTransform());
    return layout;
}

}  // namespace platform
