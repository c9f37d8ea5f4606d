#include "foundation/ui/NotificationPopup.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "foundation/content/AssetsManager.h"

namespace {

void SetActive(const engine::WeakRef<engine::Transform>& holder, bool active) {
    if (engine::Transform* transform = holder.Get()) transform->GetGameObject().SetActive(active);
}

}  // namespace

engine::CanvasGroup* NotificationPopup::GroupOf(const engine::WeakRef<engine::Transform>& holder) {
    engine::Transform* transform = holder.Get();
    return transform ? transform->GetGameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

void NotificationPopup::Start() {
    _cgNotification = GroupOf(notification);
    _cgPopup = GroupOf(popup);
    if (engine::Button* button = hidePopupBtn.Get()) {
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
    engine::Tweens::Kill(*toast);
    toast->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (engine::CanvasGroup* group = _cgNotification.Get()) {
        engine::Tweens::Kill(*group);
        group->SetAlpha(1.0f);
        engine::UiTweens::Fade(*group, 0.0f, _hideDuration)->SetEase(engine::Ease::InExpo);
    }
    engine::Tweens::LocalMoveY(*toast, RiseY, RiseDuration)
        ->SetEase(engine::Ease::OutQuad)
        .OnComplete([held = notification] { SetActive(held, false); });
}

void NotificationPopup::ShowPopup(const std::string& message) {
    if (engine::Label* label = messagePopup.Get()) label->SetText(message);
    SetActive(popup, true);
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
    if (group == nullptr) {
        SetActive(popup, false);
        return;
    }
    engine::Tweens::Kill(*group);
    engine::UiTweens::Fade(*group, 0.0f, _hideDuration)
        ->SetEase(engine::Ease::InExpo)
        .OnComplete([held = popup] { SetActive(held, false); });
}
