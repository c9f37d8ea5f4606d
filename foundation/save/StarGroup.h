/*
 * Declares a counter whose Refresh override forwards to ShowStar, so a refresh through the base
 * and a direct call do the same work.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Label.h"
#include "foundation/save/CurrencyCounter.h"

// The star counter.
class StarGroup : public CurrencyCounter {
public:
    StarGroup();

    engine::WeakRef<engine::Label> txtStar;
    engine::WeakRef<engine::Transform> icon;

    void ShowStar();

protected:
    void Refresh() override { ShowStar(); }
};
