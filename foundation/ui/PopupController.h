#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/PopupAlert.h"
#include "foundation/ui/PopupConfirm.h"
#include "foundation/ui/PopupSetting.h"

// The persistent holder of the simple popups. The last one created is the instance.
class PopupController : public engine::Component {
public:
    engine::WeakRef<::PopupAlert> PopupAlert;
    engine::WeakRef<::PopupConfirm> PopupConfirm;
    engine::WeakRef<::PopupSetting> PopupSetting;

    // None before one is created or once it is gone.
    static ::PopupController* Instance() { return instance.Get(); }

    void OnCreate() override;
    void Start() override;
    // Alert, confirm, then settings.
    void HideAllPopup();

private:
    inline static engine::WeakRef<::PopupController> instance;
};
