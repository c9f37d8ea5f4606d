#pragma once

#include "battle/popups/PopupItemSelector.h"

// The pose selector; its time-out lets the opponent pose.
class PopupPoseSelector : public PopupItemSelector {
public:
    static constexpr int ButtonCount = 4;

    void Hide() override;

    static PopupPoseSelector& Build(engine::Transform& parent);

protected:
    void TimeUp() override { Hide(); }
};
