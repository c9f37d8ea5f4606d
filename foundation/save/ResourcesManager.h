#pragma once

#include <cstdint>

#include "engine/core/Event.h"

// The currencies in the preference store. Every set announces itself through VEvents: the spend
// or take event before the new balance is stored, the change event after.
class ResourcesManager {
public:
    static constexpr const char* CoinKey = "Coin";
    static constexpr const char* StarKey = "Star";
    static constexpr const char* GemKey = "Gem";
    static constexpr int DefaultCoin = 100;

    static int Coin();
    static void SetCoin(int value);
    // The one rule for a price: the balance covers it (a balance of exactly the price does).
    static bool CanPay(std::int64_t price);
    // Adds to the balance, stopping at the int limit; a negative amount is refused.
    static void AddCoin(std::int64_t amount);
    // Takes the price when the balance covers it; false, and nothing changes, when it does not.
    static bool TrySpendCoin(std::int64_t price);
    static int Star();
    static void SetStar(int value);
    static int Gem();
    static void SetGem(int value);

private:
    static void SetSpendable(const char* key, int defaultValue, int value, engine::Event<>& spend,
                             engine::Event<>& take, engine::Event<int>& change);
};
