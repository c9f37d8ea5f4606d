#include "foundation/save/ResourcesManager.h"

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
    if (value < current) {
        spend.Invoke();
    } else {
        take.Invoke();
    }
    PlayerPrefs::SetInt(key, value);
    change.Invoke(value);
}
