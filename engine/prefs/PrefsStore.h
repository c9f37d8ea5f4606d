#pragma once

#include <optional>
#include <string>
#include <variant>

namespace engine {

// One stored preference value; the type is part of what is stored.
using PrefValue = std::variant<int, float, std::string>;

// A back end of the preference store. A Set reads back at once; it is durable when it returns, or,
// for a store that groups a frame's changes, once the Save that ends the frame returns.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const PrefValue& value) = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
    // Why the store did not keep (or could not keep) on disk what it was given; none while it does.
    virtual std::optional<std::string> Fault() const { return std::nullopt; }
};

}  // namespace engine
