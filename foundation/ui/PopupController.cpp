/*
 * Keeps the simple popups' holder alive across scenes and closes its popups when it starts.
 */
#include "foundation/ui/PopupController.h"

#include "engine/core/Lifecycle.h"

void PopupController::OnCreate() {
    engine::DontDestroyOnLoad(GetGameObject());
    instance = this;
}

void PopupController::Start() { HideAllPopup(); }

void PopupController::HideAllPopup() {
    // The casts give the list one element type; Hide is virtual, so the settings popup still runs
    // its own version.
    for (BasePopup* popup : {static_cast<BasePopup*>(PopupAlert.Get()), static_cast<BasePopup*>(PopupConfirm.Get()),
                             static_cast<BasePopup*>(PopupSetting.Get())}) {
        if (popup != nullptr) popup->Hide();
    }
}
