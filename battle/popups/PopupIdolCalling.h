#pragma once

#include <vector>

#include "battle/flow/IBattleScreen.h"
#include "battle/popups/BattlePopup.h"
#include "battle/popups/PhoneShake.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The idol's call before the walk: accepted for a video, the idol points at the formal options.
class PopupIdolCalling : public BattlePopup<IBattleScreen> {
public:
    static constexpr const char* VideoPlacement = "video_apply_idol";
    static constexpr const char* ClosePlacement = "inter_idol_close";

    std::vector<engine::WeakRef<engine::GameObject>> gameObjectsHelp;
    engine::WeakRef<PhoneShake> phone;
    engine::WeakRef<engine::Button> adsButton;
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Label> textHelp;
    engine::WeakRef<engine::Label> themeTMP;
    engine::WeakRef<engine::Label> nameTMP;
    engine::WeakRef<engine::Transform> frameAvatar;
    engine::WeakRef<engine::Transform> positionCall;
    engine::WeakRef<engine::Transform> positionHelp;

    void Show(bool usingBG) override;
    void SetAvatarPosition(engine::Transform& position, float duration);
    void ActiveHelp(bool active);

    static PopupIdolCalling& Build(engine::Transform& parent);

private:
    // Accepting and declining both start the walk.
    void Answer(bool accepted);
};
