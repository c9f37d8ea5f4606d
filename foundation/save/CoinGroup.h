#pragma once

#include "foundation/save/CurrencyCounter.h"

// The coin counter.
class CoinGroup : public CurrencyCounter {
public:
    explicit CoinGroup(ICounterView& view);
    void ShowCoin();
};
