/*
 * Guards the names, types and defaults of the toolkit's stored preferences, since a changed key or
 * type would lose values already saved on a device. A table lists the keys with a way to write and
 * read each one, and two parameterised tests run over the whole table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toolkit/analytics/FirstTimeFlag.h"
#include "toolkit/analytics/NqData.h"
#include "toolkit/analytics/NqFirebaseData.h"
#include "tests/support/StoredKeyTable.h"

namespace NqToolKit {
namespace {

using engine::PlayerPrefs;

using vestique_test::StoredKey;

// Wraps a getter and setter pair as a table row. Naming T explicitly selects the right getter
// where getter and setter share a name, and the setters are passed as lambdas because the type of
// an overloaded name cannot be deduced.
template <class T, class Set>
StoredKey Key(std::string key, T (*get)(), Set set, T sample, engine::PrefValue persisted, T defaultValue) {
    return vestique_test::MakeStoredKey(std::move(key), get, set, std::move(sample), std::move(persisted),
                                        std::move(defaultValue));
}

// A once-only flag under its composed key: int 1 once taken.
StoredKey Flag(const std::string& key) {
    // The lambdas capture the key by copy because they run long after this function has returned.
    return {key, [key] { FirstTimeFlag::Take(key); }, 1, [key] { return !FirstTimeFlag::IsSet(key); },
            [key] { return FirstTimeFlag::IsSet(key); }};
}

std::vector<StoredKey> ToolkitKeys() {
    using D = NqFirebaseData;
    using C = NqData;
    // The property defaults of -1 keep day 0 distinct from nothing stored. The bool row persists
    // as the int 1, so its sample and stored value differ in type.
    return {
        Key<int>("propertyDay", &D::propertyDay, [](int v) { D::propertyDay(v); }, 3, 3, -1),
        Key<int>("propertySession", &D::propertySession, [](int v) { D::propertySession(v); }, 9, 9, -1),
        Key<int>("propertyLevel", &D::propertyLevel, [](int v) { D::propertyLevel(v); }, 12, 12, -1),
        Key<std::string>("propertyMode", &D::propertyMode, [](const std::string& v) { D::propertyMode(v); }, "PK",
                         std::string("PK"), ""),
        Key<bool>("requestPermissionAndroid13", &D::requestPermissionAndroid13,
                  [](bool v) { D::requestPermissionAndroid13(v); }, true, 1, false),
        Key<int>("nqkey_totalLevelcompleted", &C::totalLevelcompleted, [](int v) { C::totalLevelcompleted(v); }, 4, 4,
                 0),
        Key<int>("nqkey_totalAdInterView", &C::totalAdInterView, [](int v) { C::totalAdInterView(v); }, 3, 3, 0),
        Key<int>("nqkey_totalAdVideoView", &C::totalAdVideoView, [](int v) { C::totalAdVideoView(v); }, 5, 5, 0),
        // First-time and win flags, as the analytics front and the level tracker compose their keys.
        Flag("ad_reward_closedis_first_time"),
        Flag("level_5PKFirstTimeStart"),
        Flag("level_5PKFirstTimeEnd"),
        Flag("level_5PKresult"),
        Flag("home_screencheckpoint"),
    };
}

class ToolkitStoredKeysTest : public ::testing::TestWithParam<StoredKey> {
protected:
};

TEST_P(ToolkitStoredKeysTest, KeyTypeDefaultAndPersistedValue) {
    vestique_test::ExpectKeyTypeDefaultAndPersisted(GetParam());
}

TEST_P(ToolkitStoredKeysTest, AValueOfAnotherKindReadsAsTheDefaultWithAWarningAndStays) {
    vestique_test::ExpectOtherKindReadsDefaultAndStays(GetParam());
}

// The table is built when the tests are registered, before they run, so reads and writes stay
// inside the row's functions. Names come from the generator and must be unique.
INSTANTIATE_TEST_SUITE_P(ToolkitKeys, ToolkitStoredKeysTest, ::testing::ValuesIn(ToolkitKeys()),
                         vestique_test::StoredKeyName);

}  // namespace
}  // namespace NqToolKit
