/*
 * Forwards typed preference calls to one replaceable store held in a function-local static.
 * Setters store a variant of the argument's type, and getters go through Read, which gives the
 * default for a missing key or another type. The slot is filled on first use and refilled by Use
 * and UseMemory, so Store can dereference it without a check.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/service/PersistentState.h"

namespace engine {

std::unique_ptr<PrefsStore>& PlayerPrefs::Slot() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

PrefsStore& PlayerPrefs::Store() { return *Slot(); }

void PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) {
    // Assigning destroys the previous store, so a reference from an earlier Store call must not be
    // used after this.
    Slot() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

void PlayerPrefs::UseMemory() { Slot() = std::make_unique<MemoryPrefsStore>(); }

namespace {
template <typename T>
T Read(const std::string& key, const T& fallback) {
    const auto value = PlayerPrefs::Store().Get(key);
    if (!value) return fallback;
    // Types are not converted: an int 3 read with GetFloat gives the fallback, not 3.0.
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    return fallback;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("PlayerPrefs", [] { engine::PlayerPrefs::UseMemory(); });
}  // namespace
