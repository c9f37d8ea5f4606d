#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One ad request: the network extras in the order they were added.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;

    void AddExtra(std::string key, std::string value) { extras.emplace_back(std::move(key), std::move(value)); }
    std::optional<std::string> Extra(const std::string& key) const {
        for (const auto& [name, value] : extras) {
            if (name == key) return value;
        }
        return std::nullopt;
    }
};

}  // namespace platform
