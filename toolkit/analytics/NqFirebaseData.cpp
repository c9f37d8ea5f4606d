/*
 * Backs each analytics value with one engine preference whose key is the text of an enum member.
 * Reads go through StoredPrefs, which falls back to a default when the entry is absent or has
 * another type, while writes go straight to PlayerPrefs. No value is cached here, so a getter
 * reads the store on each call.
 */
#include "toolkit/analytics/NqFirebaseData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "toolkit/analytics/StoredPrefs.h"
#include "toolkit/analytics/NqFirebaseDataKey.h"

namespace NqToolKit {

namespace {

std::string KeyOf(NqFirebaseDataKey key) { return NameOf(key); }

}  // namespace

// 0 can be a real day count, so -1 marks an entry that was never written.
int NqFirebaseData::propertyDay() { return StoredPrefs::GetInt(KeyOf(NqFirebaseDataKey::propertyDay), -1); }
void NqFirebaseData::propertyDay(int value) { engine::PlayerPrefs::SetInt(KeyOf(NqFirebaseDataKey::propertyDay), value); }

int NqFirebaseData::propertySession() {
    return StoredPrefs::GetInt(KeyOf(NqFirebaseDataKey::propertySession), -1);
}
void NqFirebaseData::propertySession(int value) {
    engine::PlayerPrefs::SetInt(KeyOf(NqFirebaseDataKey::propertySession), value);
}

int NqFirebaseData::propertyLevel() { return StoredPrefs::GetInt(KeyOf(NqFirebaseDataKey::propertyLevel), -1); }
void NqFirebaseData::propertyLevel(int value) {
    engine::PlayerPrefs::SetInt(KeyOf(NqFirebaseDataKey::propertyLevel), value);
}

std::string NqFirebaseData::propertyMode() {
    return StoredPrefs::GetString(KeyOf(NqFirebaseDataKey::propertyMode), "");
}
void NqFirebaseData::propertyMode(const std::string& value) {
    engine::PlayerPrefs::SetString(KeyOf(NqFirebaseDataKey::propertyMode), value);
}

bool NqFirebaseData::requestPermissionAndroid13() {
    // Only a stored 1 reads as true; an absent entry, 0 or another number such as 2 reads as
    // false.
    return StoredPrefs::GetInt(KeyOf(NqFirebaseDataKey::requestPermissionAndroid13), 0) == 1;
}
void NqFirebaseData::requestPermissionAndroid13(bool value) {
    engine::PlayerPrefs::SetInt(KeyOf(NqFirebaseDataKey::requestPermissionAndroid13), value ? 1 : 0);
}

}  // namespace NqToolKit
