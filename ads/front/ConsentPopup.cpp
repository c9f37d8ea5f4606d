/*
 * Builds the consent question and carries the answer back to the ad front. After Create has made
 * the widgets, Initialize sets the text, keeps the closing action and stops game time. Accept and
 * Reject store the answer and destroy the object. The closing action is left to OnDestroy, so it
 * also runs when something else removes the popup.
 */
#include "ads/front/ConsentPopup.h"

#include <utility>

#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                engine::Vector2 position) {
    return engine::RectTransform::Create(name, parent, size, position);
}

// The name serves as object name, caption and part of the picture's name: "Accept" looks up
// "ButtonAccept". Changing a button text therefore changes the picture too.
engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 position) {
    engine::RectTransform& rect = MakeRect(name, parent, {360, 120}, position);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetPicture("Button" + name);
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    engine::RectTransform& caption = MakeRect("Text", rect, {}, {});
    caption.StretchToParent();
    auto& label = caption.GetGameObject().AddComponent<engine::Label>();
    label.SetText(name);
    // The caption covers the whole button, so it must not take the taps meant for it.
    label.raycastTarget = false;
    return button;
}

}  // namespace

ConsentPopup& ConsentPopup::Create(engine::Transform& canvas, const std::string& name) {
    engine::RectTransform& root = MakeRect(name, canvas, {}, {});
    root.StretchToParent();
    // The dimmer takes every tap meant for the game beneath.
    root.GetGameObject().AddComponent<engine::Image>().SetColor(engine::Color::Black().WithAlpha(0.7f));
    ConsentPopup& popup = root.GetGameObject().AddComponent<ConsentPopup>();
    engine::RectTransform& text = MakeRect("Text", root, {900, 500}, {0, 200});
    popup.popupText = &text.GetGameObject().AddComponent<engine::Label>();
    popup.popupText->raycastTarget = false;
    // The centres lie 400 apart and each button is 360 wide, which leaves a gap of 40.
    popup.acceptButton = &MakeButton(ACCEPT_TEXT, root, {200, -200});
    popup.rejectButton = &MakeButton(REJECT_TEXT, root, {-200, -200});
    popup.acceptButton->AddListener([&popup] { popup.Accept(); });
    popup.rejectButton->AddListener([&popup] { popup.Reject(); });
    return popup;
}

void ConsentPopup::Initialize(const std::string& text, std::function<void()> closed) {
    if (popupText != nullptr) popupText->SetText(text);
    consentPopupClosed = std::move(closed);
    PauseGame();
}

void ConsentPopup::Accept() {
    // The answer must be stored before Close, because the closing action leads to the networks
    // being started with it.
    Advertisements::Instance().SetUserConsent(true);
    Close();
}

void ConsentPopup::Reject() {
    Advertisements::Instance().SetUserConsent(false);
    Close();
}

void ConsentPopup::Close() { GetEngine().Destroy(GetGameObject()); }

void ConsentPopup::PauseGame() { engine::Time::SetTimeScale(0); }

void ConsentPopup::ResumeGame() { engine::Time::SetTimeScale(1); }

void ConsentPopup::OnDestroy() {
    // Time runs again before the action is called, so whatever it starts doesn't begin in a
    // stopped game.
    ResumeGame();
    // Taken out first: the action runs once, even if it closes something that destroys this again.
    std::function<void()> closed = std::exchange(consentPopupClosed, nullptr);
    if (closed) closed();
}
