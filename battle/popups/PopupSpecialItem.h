#pragma once

#include "battle/flow/IPopupSpecialItem.h"
#include "battle/popups/BattlePopup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The special accessory offered after the catwalk for a video; its closing runs the judging once.
class PopupSpecialItem : public BattlePopup<IPopupSpecialItem> {
public:
    static constexpr const char* VideoPlacement = "video_special_item";
    static constexpr int ApplyLikes = 20;

    engine::WeakRef<engine::Image> process;
    engine::WeakRef<engine::Image> preview;
    engine::WeakRef<engine::Button> applyButton;
    engine::WeakRef<engine::Button> tryButton;
    // The accessory was applied.
    bool _isHide = false;

    void ShowPopupSpecialItem(const SpecialPosition& specialPosition) override;
    // Judges and lets the opponent pose, the first time only.
    void Hide() override;

    static PopupSpecialItem& Build(engine::Transform& parent);

private:
    void Rewarded(const SpecialPosition& specialPosition);
    void TimeUp();

    bool _judged = false;
};
