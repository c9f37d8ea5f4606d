/*
 * Looks a key up in the engine's preference store and returns the value only if it has the
 * expected type.
 */
#include "toolkit/analytics/StoredPrefs.h"

#include <optional>
#include <variant>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace NqToolKit {

namespace {

template <class T>
T Read(const std::string& key, const T& defaultValue) {
    const std::optional<engine::PrefValue> value = engine::PlayerPrefs::Store().Get(key);
    if (!value) return defaultValue;
    // T comes from the default's type and must match exactly: a text "5" under an int key is not
    // converted but gives the default.
    if (const T* stored = std::get_if<T>(&*value)) return *stored;
    engine::Log::Warning("[NqToolKit] Stored value of " + key + " has another type; its default is used");
    return defaultValue;
}

}  // namespace

int StoredPrefs::GetInt(const std::string& key, int defaultValue) { return Read(key, defaultValue); }

std::string StoredPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}

}  // namespace NqToolKit
