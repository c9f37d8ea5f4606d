#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/log/Log.h"

// A map that also carries its keys and values as two lists edited in the editor, from which it
// can be rebuilt.
template <typename TKey, typename TValue>
class CustomDictionary : public std::map<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    // Rebuilds the map from the lists. Mismatched lists leave it empty; a repeated key throws on
    // its second add, keeping the pairs before it.
    void UpdateDictionary() {
        this->clear();
        if (keys.size() != values.size()) {
            engine::Log::Error("Key count and value count do not match!");
            return;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], values[i]).second) {
                throw std::invalid_argument("An item with the same key has already been added.");
            }
        }
    }
};
