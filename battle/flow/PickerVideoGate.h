#pragma once

#include "battle/flow/PickerInfo.h"

// Which outfit option costs a rewarded video: the formal hair from the remote day on, unless the
// idol's support was accepted in this battle.
class PickerVideoGate {
public:
    static constexpr const char* Placement = "video_best_item";

    static bool NeedsVideo(const PickerInfo& option, int pkDay, int levelShowVideoAdBattle, bool applyIdolSupport);
};
