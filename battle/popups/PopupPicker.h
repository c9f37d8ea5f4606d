#pragma once

#include <vector>

#include "battle/flow/IPopupPicker.h"
#include "battle/popups/BattlePopup.h"
#include "battle/popups/ItemPicker.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/content/ThemeItemType.h"

// The timed outfit picker of a catwalk topic: three cells, and a bar that empties over the
// picker's time, when the try-on is dropped and the picker goes.
class PopupPicker : public BattlePopup<IPopupPicker> {
public:
    static constexpr float TutorialDelay = 0.5f;
    static constexpr int OpenLikes = 5;

    std::vector<engine::WeakRef<ItemPicker>> pickers;
    engine::WeakRef<engine::Image> process;

    void Setup(std::vector<PickerInfo>& infos) override;
    void Show(bool usingBG) override;
    static ThemeItemType GetRandomEnumDifferent(ThemeItemType currentValue);

    static PopupPicker& Build(engine::Transform& parent);

private:
    void ShowTutorialHand();
    void TimeUp();

    engine::Tweens::FloatTween _fill;
};
