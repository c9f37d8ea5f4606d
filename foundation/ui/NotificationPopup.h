#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/core/Singleton.h"

// The persistent toast: a short message that rises and fades out on game time; and a message panel
// with a close button.
class NotificationPopup : public Singleton<NotificationPopup> {
public:
    static constexpr float RiseY = 300.0f;
    static constexpr float RiseDuration = 1.0f;

    engine::WeakRef<engine::Transform> notification;
    engine::WeakRef<engine::Label> messageNotification;
    engine::WeakRef<engine::Transform> popup;
    engine::WeakRef<engine::Label> messagePopup;
    engine::WeakRef<engine::Button> hidePopupBtn;

    // The toast and the message panel under the parent (the persistent canvas that keeps them).
    static NotificationPopup& Build(engine::Transform& parent);

    void Start() override;

    // A message while one shows starts again from the bottom with the new text.
    void ShowNotification(const std::string& message);
    void ShowPopup(const std::string& message);
    void HidePopup();

private:
    static engine::CanvasGroup* GroupOf(const engine::WeakRef<engine::Transform>& holder);

    engine::WeakRef<engine::CanvasGroup> _cgNotification;
    engine::WeakRef<engine::CanvasGroup> _cgPopup;
    float _hideDuration = 0.8f;
};
