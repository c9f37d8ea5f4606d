#pragma once

#include <map>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// Keeps preferences in memory only; the store tests use.
class MemoryPrefsStore final : public PrefsStore {
public:
    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    bool Has(const std::string& key) const override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}

private:
    std::map<std::string, PrefValue> values_;
};

}  // namespace engine
