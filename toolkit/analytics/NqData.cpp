/*
 * Reads and writes three running totals straight through the preferences, with no cached copy, so
 * a getter sees what the last setter stored. A new counter needs an enum key, its name entry and a
 * pair of methods here.
 */
#include "toolkit/analytics/NqData.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "toolkit/analytics/StoredPrefs.h"
#include "toolkit/analytics/NqDataKeyName.h"

namespace NqToolKit {

namespace {

// A counter never written reads as 0.
int Read(NqDataKeyName key) { return StoredPrefs::GetInt(NameOf(key), 0); }
void Write(NqDataKeyName key, int value) { engine::PlayerPrefs::SetInt(NameOf(key), value); }

}  // namespace

int NqData::totalLevelcompleted() { return Read(NqDataKeyName::nqkey_totalLevelcompleted); }
void NqData::totalLevelcompleted(int value) { Write(NqDataKeyName::nqkey_totalLevelcompleted, value); }
int NqData::totalAdInterView() { return Read(NqDataKeyName::nqkey_totalAdInterView); }
void NqData::totalAdInterView(int value) { Write(NqDataKeyName::nqkey_totalAdInterView, value); }
int NqData::totalAdVideoView() { return Read(NqDataKeyName::nqkey_totalAdVideoView); }
void NqData::totalAdVideoView(int value) { Write(NqDataKeyName::nqkey_totalAdVideoView, value); }

}  // namespace NqToolKit
