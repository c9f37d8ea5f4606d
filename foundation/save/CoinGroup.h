/*
 * Connects coins to the shared counter logic: the base class calls Refresh at start and on
 * changes, which runs ShowCoin.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Label.h"
#include "foundation/save/CurrencyCounter.h"

// The coin counter.
class CoinGroup : public CurrencyCounter {
public:
    CoinGroup();

    engine::WeakRef<engine::Label> txtCoin;
    engine::WeakRef<engine::Transform> icon;

    void ShowCoin();

protected:
    void Refresh() override { ShowCoin(); }
};
