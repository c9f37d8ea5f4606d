/*
 * Compares the coin and star balances with what their change events announced between two looks,
 * and the store's saved coins with the value in memory. Listeners added in the constructor write
 * into the two Balance records, which Moved judges and then clears for the next look.
 */
#include "tests/e2e/route/StoreWatch.h"

#include "engine/prefs/SqliteDatabase.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"

namespace route {

StoreWatch::StoreWatch() {
    coins_.last = ResourcesManager::Coin();
    stars_.last = ResourcesManager::Star();
    coinListener_ = VEvents::OnChangeCoin().Add([this](int value) { coins_.announced = value; });
    starListener_ = VEvents::OnChangeStar().Add([this](int value) { stars_.announced = value; });
}

// The listeners capture this, so they must be gone before the object is.
StoreWatch::~StoreWatch() {
    VEvents::OnChangeCoin().Remove(coinListener_);
    VEvents::OnChangeStar().Remove(starListener_);
}

std::optional<std::string> StoreWatch::Moved(Balance& balance, int now) const {
    std::optional<std::string> broken;
    if (now < 0) broken = balance.name + " went negative: " + std::to_string(now);
    // Only the latest announcement counts: going from 100 to 80 passes if 80 was announced last,
    // and breaks on 90 or on none.
    if (!broken && now != balance.last && balance.announced != now) {
        broken = balance.name + " moved from " + std::to_string(balance.last) + " to " + std::to_string(now) +
                 " without their change event";
    }
    // Updated even after a break, so one unannounced move is reported once; a balance still below
    // zero is reported at each look.
    balance.last = now;
    balance.announced.reset();
    return broken;
}

std::optional<std::string> StoreWatch::CheckBalances() {
    // An early return leaves the stars' record untouched, so their move is judged at the next
    // call.
    if (auto broken = Moved(coins_, ResourcesManager::Coin())) return broken;
    if (auto broken = Moved(stars_, ResourcesManager::Star())) return broken;
    if (const int hearts = PlayerPrefsData::CurrentPKHeart(); hearts < 0) {
        return "hearts went negative: " + std::to_string(hearts);
    }
    if (const int exp = PlayerPrefsData::CurrentExpRank(); exp < 0) {
        return "rank EXP went negative: " + std::to_string(exp);
    }
    return std::nullopt;
}

std::optional<std::string> StoreWatch::CheckStore(const std::filesystem::path& file) const {
    engine::SqliteDatabase db;
    if (!db.Open(file)) return "the store " + file.string() + " does not open: " + db.ErrorText();
    const auto check = db.QueryText("PRAGMA quick_check");
    if (!check || *check != "ok") return "the store fails its check: " + (check ? *check : db.ErrorText());
    const auto coins = db.QueryText("SELECT value FROM prefs WHERE key = 'Coin'");
    if (!coins) return "the store's coins do not read: " + db.ErrorText();
    // Empty text passes without being compared.
    if (!coins->empty() && *coins != std::to_string(ResourcesManager::Coin())) {
        return "the store holds " + *coins + " coins, the game " + std::to_string(ResourcesManager::Coin());
    }
    return std::nullopt;
}

}  // namespace route
