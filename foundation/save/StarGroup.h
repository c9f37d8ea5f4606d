#pragma once

#include "foundation/save/CurrencyCounter.h"

// The star counter.
class StarGroup : public CurrencyCounter {
public:
    explicit StarGroup(ICounterView& view);
    void ShowStar();
};
