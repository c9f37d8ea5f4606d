#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace route {

// Watches the player's balances and the store they live in: coins and stars move only through their
// change event, and no balance (hearts and rank EXP too) is ever negative; the store file passes
// SQLite's check and holds the balances the game reads.
class StoreWatch {
public:
    StoreWatch();
    ~StoreWatch();
    StoreWatch(const StoreWatch&) = delete;
    StoreWatch& operator=(const StoreWatch&) = delete;

    // What broke since the last look, or none.
    std::optional<std::string> CheckBalances();
    std::optional<std::string> CheckStore(const std::filesystem::path& file) const;

private:
    struct Balance {
        std::string name;
        int last = 0;
        std::optional<int> announced;
    };
    std::optional<std::string> Moved(Balance& balance, int now) const;

    Balance coins_{"coins", 0, std::nullopt};
    Balance stars_{"stars", 0, std::nullopt};
    int coinListener_ = 0;
    int starListener_ = 0;
};

}  // namespace route
