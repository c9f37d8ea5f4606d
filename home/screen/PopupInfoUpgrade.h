#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/ui/BaseUI.h"

// Tells the two current upgrade bonuses, as plain percents.
class PopupInfoUpgrade : public BaseUI {
public:
    engine::WeakRef<engine::Label> heartPercent, expPercent;
    engine::WeakRef<engine::Button> closeButton;

    void Start() override;
    void Show(bool usingBG) override;

    // Lays the popup out hidden.
    static PopupInfoUpgrade& Build(engine::Transform& parent);

private:
    void Close();
};
