#pragma once

#include "engine/core/GameObject.h"
#include "foundation/ui/BaseUI.h"

// A popup of the battle: a screen of the game's base that the battle's hub opens through its contract.
template <typename Contract>
class BattlePopup : public BaseUI, public Contract {
public:
    void Show(bool usingBG) override { BaseUI::Show(usingBG); }
    void Hide() override { BaseUI::Hide(); }
    void HideView() override { BaseUI::HideView(); }
    void Active() override { BaseUI::Active(); }
    bool IsActive() const override { return GetGameObject().ActiveSelf(); }
};
