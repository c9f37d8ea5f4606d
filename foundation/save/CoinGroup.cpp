/*
 * Hands the coin-change event to its base and shows the current coin amount.
 */
#include "foundation/save/CoinGroup.h"

#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"

CoinGroup::CoinGroup() : CurrencyCounter(VEvents::OnChangeCoin()) {}

void CoinGroup::ShowCoin() {
    Show(txtCoin.Get(), icon.Get(), ResourcesManager::Coin());
}
