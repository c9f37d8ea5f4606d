/*
 * Remembers in the player preferences that something has already happened, by storing 1 under its
 * key; a missing key reads as 0 and counts as not set.
 */
#include "toolkit/analytics/FirstTimeFlag.h"

#include "engine/prefs/PlayerPrefs.h"
#include "toolkit/analytics/StoredPrefs.h"

namespace NqToolKit {

bool FirstTimeFlag::Take(const std::string& key) {
    if (IsSet(key)) return false;
    Set(key);
    return true;
}

bool FirstTimeFlag::IsSet(const std::string& key) { return StoredPrefs::GetInt(key, 0) == 1; }

void FirstTimeFlag::Set(const std::string& key) { engine::PlayerPrefs::SetInt(key, 1); }

}  // namespace NqToolKit
