#pragma once

#include "battle/flow/IBattleScreen.h"
#include "battle/popups/BattlePopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The theme a new rank unlocks; the next battle is played in it.
class PopupUnlockNewTheme : public BattlePopup<IBattleScreen> {
public:
    engine::WeakRef<engine::GameObject> lightCircle;
    engine::WeakRef<engine::Button> getButton;
    engine::WeakRef<engine::Label> theme;
    engine::WeakRef<engine::Image> icon;

    void Start() override;
    void Show(bool usingBG) override;
    // Leaves for the ranks ladder.
    void Hide() override;

    static PopupUnlockNewTheme& Build(engine::Transform& parent);

private:
    void Bind();
    bool _bound = false;
};
