#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "foundation/save/ICounterView.h"

// A counter that shows one balance and pulses on every change, from its start until it goes.
class CurrencyCounter {
public:
    CurrencyCounter(ICounterView& view, engine::Event<int>& changed, std::function<int()> balance);
    virtual ~CurrencyCounter();
    CurrencyCounter(const CurrencyCounter&) = delete;
    CurrencyCounter& operator=(const CurrencyCounter&) = delete;

    // Subscribes to the balance's change event and shows the balance at once.
    void Start();
    // The change event's handler; the new balance is read again.
    void OnChangeCoin(int coinValue);

protected:
    void Refresh();

private:
    ICounterView& view_;
    engine::Event<int>& changed_;
    std::function<int()> balance_;
    int subscription_ = 0;
};
