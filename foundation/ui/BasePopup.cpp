/*
 * Builds a simple popup's frame and runs its open and close cycle. BuildFrame calls FrameObject,
 * adds the component and then calls DressFrame; OnCreate records the body's scale, and Start
 * connects the close button. Show resets the body to that scale before each punch.
 */
#include "foundation/ui/BasePopup.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/app/scenes/Widgets.h"

namespace {

// As the engine writes an object: its name and its type, or nothing for none.
std::string TextForm(const engine::Button* button) {
    if (button == nullptr) return {};
    return button->GetGameObject().Name() + " (" + button->TypeName() + ")";
}

constexpr engine::Vector2 kBody{860, 700};
constexpr engine::Vector2 kClose{110, 110};

}  // namespace

engine::GameObject& BasePopup::FrameObject(engine::Transform& parent, const std::string& name) {
    engine::RectTransform& rect = Widgets::Page(name, parent);
    engine::GameObject& object = rect.GetGameObject();
    // Deactivated before BuildFrame adds the popup component, which leaves time for DressFrame to
    // set the fields before OnCreate needs MainObj.
    object.SetActive(false);
    Widgets::Backdrop("Dim", rect, Widgets::OverlayDim);
    Widgets::Picture("Main", rect, {{}, kBody}, Widgets::PanelColor);
    return object;
}

void BasePopup::DressFrame() {
    engine::Transform* body = GetTransform().Find("Main");
    if (body == nullptr) return;
    MainObj = &body->GetGameObject();
    BtnClose = &Widgets::Button("BtnClose", *body, {{360, 280}, kClose}, Widgets::ButtonColor);
}

void BasePopup::OnCreate() {
    if (engine::GameObject* body = MainObj.Get()) _originMainScale = body->GetTransform().LocalScale();
}

void BasePopup::Start() {
    const std::string startLine = "Popup Start " + TextForm(BtnClose.Get());
    engine::Log::Info(startLine);
    engine::Button* close = BtnClose.Get();
    if (close == nullptr) return;
    engine::Log::Info(startLine);
    // The listener holds a weak reference, so a click after the popup is gone does nothing.
    close->AddListener([self = engine::WeakRef<BasePopup>(this)] {
        if (BasePopup* popup = self.Get()) popup->OnCloseClicked();
    });
}

void BasePopup::OnCloseClicked() {
    engine::Log::Info("Call back click button close");
    // Hide is virtual and runs first, so callback listeners find the popup already hidden. Calling
    // Hide directly does not raise CloseCallback.
    Hide();
    CloseCallback.Invoke();
}

void BasePopup::Show() {
    PlayClick();
    GetGameObject().SetActive(true);
    engine::GameObject* body = MainObj.Get();
    if (body == nullptr) return;
    engine::Transform& bodyTransform = body->GetTransform();
    // A punch still running from an earlier Show would keep changing the scale, so it is stopped
    // before the reset; otherwise quick reopening could start from a half-punched size.
    engine::Tweens::Kill(bodyTransform);
    bodyTransform.SetLocalScale(_originMainScale);
    engine::Tweens::PunchScale(bodyTransform, {0.1f, 0.1f, 1.0f}, PunchDuration, PunchVibrato, PunchElasticity)
        ->SetEase(engine::Ease::OutBounce)
        .SetUpdate(true);
}

void BasePopup::Hide() {
    PlayClick();
    GetGameObject().SetActive(false);
}

void BasePopup::PlayClick() { AssetsManager::PlaySound2D("Click_sfx"); }
