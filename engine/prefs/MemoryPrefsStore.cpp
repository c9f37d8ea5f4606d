/*
 * Implements the preference operations on an ordered map, so the values last only as long as the
 * store object.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

std::optional<PrefValue> MemoryPrefsStore::Get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Replaces the stored type along with the value.
void MemoryPrefsStore::Set(const std::string& key, const PrefValue& value) { values_[key] = value; }

bool MemoryPrefsStore::Has(const std::string& key) const { return values_.count(key) != 0; }

void MemoryPrefsStore::Delete(const std::string& key) { values_.erase(key); }

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

}  // namespace engine
