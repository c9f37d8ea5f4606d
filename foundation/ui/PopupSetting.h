#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "foundation/ui/BasePopup.h"

// The settings popup of the simple family: holds the game still while it is open and links the
// policy page.
class PopupSetting : public BasePopup {
public:
    engine::WeakRef<engine::Button> BtnPolicy;

    static PopupSetting& Build(engine::Transform& parent);

    void Start() override;
    void Show() override;
    // After the closing interstitial the popup hides and the game goes on.
    void Hide() override;
};
