#pragma once

#include <string>
#include <vector>

#include "battle/doll/SkeletonIdleTicker.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/SkeletonGraphic.h"

// An interface doll that strikes one of its poses now and then and goes back to idle.
class DollSwitchPose : public SkeletonIdleTicker {
public:
    DollSwitchPose() : SkeletonIdleTicker(5.0f, 8.0f) {}

    engine::WeakRef<engine::SkeletonGraphic> doll;
    std::vector<std::string> actions;
    std::string idle;

protected:
    void OnDue() override;
};
