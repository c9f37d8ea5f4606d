#include "foundation/save/CurrencyCounter.h"

#include <string>
#include <utility>

CurrencyCounter::CurrencyCounter(ICounterView& view, engine::Event<int>& changed, std::function<int()> balance)
    : view_(view), changed_(changed), balance_(std::move(balance)) {}

CurrencyCounter::~CurrencyCounter() {
    if (subscription_ != 0) changed_.Remove(subscription_);
}

void CurrencyCounter::Start() {
    if (subscription_ == 0) subscription_ = changed_.Add([this](int value) { OnChangeCoin(value); });
    Refresh();
}

void CurrencyCounter::OnChangeCoin(int /*coinValue*/) {
    Refresh();
}

void CurrencyCounter::Refresh() {
    if (!view_.HasLabel()) return;
    view_.SetLabel(std::to_string(balance_()));
    view_.SetLabelScale(1.0f);
    if (!view_.HasIcon()) return;
    view_.StopLabelTweens();
    view_.PulseIcon();
}
