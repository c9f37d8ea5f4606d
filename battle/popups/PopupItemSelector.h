#pragma once

#include <functional>
#include <vector>

#include "battle/flow/IItemSelectorPopup.h"
#include "battle/popups/BattlePopup.h"
#include "battle/popups/ItemSelector.h"
#include "engine/ui/Image.h"

// What the pose and the attack selectors share: shuffled entries on the buttons, and a bar that
// empties over the special item's time before the selector's own time-out step.
class PopupItemSelector : public BattlePopup<IItemSelectorPopup> {
public:
    std::vector<engine::WeakRef<ItemSelector>> buttons;
    engine::WeakRef<engine::Image> process;

    void Setup(std::vector<ItemSelectorInfo>& infos) override;
    void Show(bool usingBG) override;

protected:
    virtual void TimeUp() = 0;
    static void Lay(PopupItemSelector& popup, engine::GameObject& screen, const char* title, int buttonCount);
};
