/*
 * Declares a button and its draining bar behind the IPopupMakePerfect interface, both held as weak
 * references that Build fills in.
 */
#pragma once

#include "battle/flow/IPopupMakePerfect.h"
#include "battle/popups/BattlePopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The make-perfect button with its timer.
class PopupMakePerfect : public BattlePopup<IPopupMakePerfect> {
public:
    engine::WeakRef<engine::Image> process;
    engine::WeakRef<engine::Button> makePerfectBtn;

    void ShowPopupPopupMakePerfect() override;

    static PopupMakePerfect& Build(engine::Transform& parent);
};
