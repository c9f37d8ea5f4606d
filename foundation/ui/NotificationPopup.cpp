/*
 * Shows short messages in two ways: a toast that rises, fades and switches itself off, and a panel
 * that stays until it is closed. Build makes both parts under one page, and Start caches their
 * canvas groups, wires the close button and hides them. After that, showing either one restarts
 * its tweens, and the callback at the end of the last tween switches the part off. The parts are
 * held by weak references, so a part that is gone is skipped.
 */
#include "foundation/ui/NotificationPopup.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/app/scenes/Widgets.h"

namespace {

// A holder whose transform is gone is ignored, so tween callbacks may call this late.
void SetActive(const engine::WeakRef<engine::Transform>& holder, bool active) {
    if (engine::Transform* transform = holder.Get()) transform->GetGameObject().SetActive(active);
}

constexpr engine::Vector2 kToast{900, 140};
constexpr engine::Vector2 kPanel{860, 500};

// A part that fades as one: its panel and its message.
engine::Transform& Part(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
    engine::Image& panel = Widgets::Picture(name, parent, {{}, size}, Widgets::PanelColor);
    panel.GetGameObject().AddComponent<engine::CanvasGroup>();
    Widgets::Line("Message", panel.GetTransform(), "", {0, 0}, 44, engine::Color::White(), Widgets::WideLine);
    return panel.GetTransform();
}

}  // namespace

NotificationPopup& NotificationPopup::Build(engine::Transform& canvas) {
    engine::RectTransform& rect = Widgets::Page("NotificationPopup", canvas);
    // The component sits on the canvas object, not on the page or its parts, so switching a part
    // off does not switch off the component that has to show it again.
    auto& toast = canvas.GetGameObject().AddComponent<NotificationPopup>();
    engine::Transform& notification = Part("Notification", rect, kToast);
    toast.notification = &notification;
    toast.messageNotification = notification.Find("Message")->GetGameObject().GetComponent<engine::Label>();
    engine::Transform& panel = Part("Popup", rect, kPanel);
    toast.popup = &panel;
    toast.messagePopup = panel.Find("Message")->GetGameObject().GetComponent<engine::Label>();
    toast.hidePopupBtn = &Widgets::Button("Close", panel, {{360, 180}, {110, 110}}, Widgets::ButtonColor);
    return toast;
}

// Null when the transform is gone or its object has no canvas group; callers then do without the
// fade.
engine::CanvasGroup* NotificationPopup::GroupOf(const engine::WeakRef<engine::Transform>& holder) {
    engine::Transform* transform = holder.Get();
    return transform ? transform->GetGameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

void NotificationPopup::Start() {
    _cgNotification = GroupOf(notification);
    _cgPopup = GroupOf(popup);
    if (engine::Button* button = hidePopupBtn.Get()) {
        // The listener holds a weak reference, so a click after the popup is gone does nothing.
        button->AddListener([self = engine::WeakRef<NotificationPopup>(this)] {
            if (NotificationPopup* alive = self.Get()) alive->HidePopup();
        });
    }
    SetActive(notification, false);
    SetActive(popup, false);
}

void NotificationPopup::ShowNotification(const std::string& message) {
    engine::Transform* toast = notification.Get();
    if (toast == nullptr) {
        engine::Log::Warning("No toast to show: " + message);
        return;
    }
    if (engine::Label* label = messageNotification.Get()) label->SetText(message);
    toast->GetGameObject().SetActive(true);
    // Stops the rise of an earlier message; otherwise its completion would switch off the toast
    // that has just been shown again.
    engine::Tweens::Kill(*toast);
    toast->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (engine::CanvasGroup* group = _cgNotification.Get()) {
        engine::Tweens::Kill(*group);
        group->SetAlpha(1.0f);
        // The fade takes 0.8 seconds and the rise 1.0, so the toast is already transparent when
        // the rise ends and switches it off. That is why the switch-off hangs on the move and not
        // on the fade.
        engine::UiTweens::Fade(*group, 0.0f, _hideDuration)->SetEase(engine::Ease::InExpo);
    }
    engine::Tweens::LocalMoveY(*toast, RiseY, RiseDuration)
        ->SetEase(engine::Ease::OutQuad)
        .OnComplete([held = notification] { SetActive(held, false); });
}

void NotificationPopup::ShowPopup(const std::string& message) {
    if (engine::Label* label = messagePopup.Get()) label->SetText(message);
    SetActive(popup, true);
    // Makes the toast transparent so that it does not show together with the panel.
    if (engine::CanvasGroup* toastGroup = _cgNotification.Get()) toastGroup->SetAlpha(0.0f);
    if (engine::CanvasGroup* group = _cgPopup.Get()) {
        // A closing fade still running would switch the panel off again.
        engine::Tweens::Kill(*group);
        engine::UiTweens::Fade(*group, 1.0f, _hideDuration)->SetEase(engine::Ease::OutExpo);
    }
}

void NotificationPopup::HidePopup() {
    AssetsManager::PlaySound2D("Click_sfx");
    engine::CanvasGroup* group = _cgPopup.Get();
    // With no group there is nothing to fade and no completion to wait for, so the panel goes off
    // at once.
    if (group == nullptr) {
        SetActive(popup, false);
        return;
    }
    engine::Tweens::Kill(*group);
    // The panel stays active while it fades and is switched off at the end; ShowPopup kills this
    // tween if it reopens the panel before then.
    engine::UiTweens::Fade(*group, 0.0f, _hideDuration)
        ->SetEase(engine::Ease::InExpo)
        .OnComplete([held = popup] { SetActive(held, false); });
}
