#include "foundation/save/CoinGroup.h"

#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"

CoinGroup::CoinGroup(ICounterView& view) : CurrencyCounter(view, VEvents::OnChangeCoin(), &ResourcesManager::Coin) {}

void CoinGroup::ShowCoin() {
    Refresh();
}
