/*
 * Reads and writes the balances directly in the preference store and keeps no copy in memory. Coin
 * and star writes pass through SetSpendable, which compares the old and new balance to pick an
 * event; gems raise only the change event.
 */
#include "foundation/save/ResourcesManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/math/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPrefsExtension.h"
#include "foundation/save/VEvents.h"

using engine::PlayerPrefs;

int ResourcesManager::Coin() {
    return PlayerPrefsExtension::GetInt(CoinKey, DefaultCoin);
}

void ResourcesManager::SetCoin(int value) {
    SetSpendable(CoinKey, DefaultCoin, value, VEvents::OnSpendCoin(), VEvents::OnTakeCoin(), VEvents::OnChangeCoin());
}

// A negative price is refused because subtracting it would add coins.
bool ResourcesManager::CanPay(std::int64_t price) { return price >= 0 && Coin() >= price; }

void ResourcesManager::AddCoin(std::int64_t amount) {
    if (amount < 0) {
        engine::Log::Error("[ResourcesManager] Refused to add a negative coin amount: " + std::to_string(amount));
        return;
    }
    SetCoin(engine::Saturating::Add(Coin(), amount));
}

bool ResourcesManager::TrySpendCoin(std::int64_t price) {
    if (!CanPay(price)) return false;
    // CanPay has bounded the price between 0 and the balance, so the negation cannot overflow: 100
    // coins less 30 stores 70.
    SetCoin(engine::Saturating::Add(Coin(), -price));
    return true;
}

int ResourcesManager::Star() {
    return PlayerPrefsExtension::GetInt(StarKey, 0);
}

void ResourcesManager::SetStar(int value) {
    SetSpendable(StarKey, 0, value, VEvents::OnSpendStar(), VEvents::OnTakeStar(), VEvents::OnChangeStar());
}

int ResourcesManager::Gem() {
    return PlayerPrefsExtension::GetInt(GemKey, 0);
}

void ResourcesManager::SetGem(int value) {
    PlayerPrefs::SetInt(GemKey, value);
    VEvents::OnChangeGem().Invoke(value);
}

void ResourcesManager::SetSpendable(const char* key, int defaultValue, int value, engine::Event<>& spend,
                                    engine::Event<>& take, engine::Event<int>& change) {
    const int current = PlayerPrefsExtension::GetInt(key, defaultValue);
    // An equal value counts as taking. With no coins stored the old balance is the default 100, so
    // setting 50 raises the spend event.
    if (value < current) {
        spend.Invoke();
    } else {
        take.Invoke();
    }
    PlayerPrefs::SetInt(key, value);
    change.Invoke(value);
}
