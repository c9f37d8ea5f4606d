/*
 * Pins down how each listed piece of saved game state is stored: its key, the form it takes in the
 * store and the value read when nothing is there. GameKeys builds a table with one row per key,
 * and the parameterized suite runs two checks on every row through the shared helpers. Covering
 * another key means adding a row, not writing a test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"
#include "tests/support/StoredKeyTable.h"

using engine::Log;
using engine::PlayerPrefs;
using P = PlayerPrefsData;

namespace {

using vestique_test::StoredKey;

// Forwards everything to MakeStoredKey, so the rows can stay short. The arguments are the key, the
// getter, the setter, a sample value, the form that sample takes in the store, and the default.
template <class... Args>
StoredKey Key(Args&&... args) {
    return vestique_test::MakeStoredKey(std::forward<Args>(args)...);
}

// A flag is kept as the integer 1 when true, and reads as false when absent.
StoredKey Flag(std::string key, bool (*get)(), void (*set)(bool)) { return Key(std::move(key), get, set, true, 1, false); }

// The key strings are what existing saves contain, so they must stay even if an accessor is
// renamed. Some already differ from their accessor: "ThemeUnlocked" belongs to UnlockedTheme, and
// "TutorialClickSkinCareFinished_key" to TutorialClickSelfCareFinished. A sample should differ
// from its default, as 70 does from 100 for "Coin", or a setter that stored nothing could go
// unnoticed.
std::vector<StoredKey> GameKeys() {
    using namespace std::chrono;
    using Ints = std::vector<int>;
    using Texts = std::vector<std::string>;
    using S = std::string;
    // Local time without a zone, so the stored text shows the same clock time. The one-digit
    // month, day, minute and second show that each is padded to two digits.
    const P::DateTime login = local_days{year{2024} / March / 9} + hours{17} + minutes{5} + seconds{3};
    // Lists are joined with commas and enums are stored by name. A slot map puts a colon after the
    // slot and a semicolon between slots, so Hair with 3 and Top with 1 and 5 gives
    // "Hair:3;Top:1,5". The two slot map rows use opposite slot orders, which shows the order of
    // insertion is kept, and an empty item leaves "Top:" with nothing after it. The tab row is
    // written out by hand because unlocking takes a slot and no value; its two checks stand for
    // the locked default and the unlocked state.
    return {
        Key("LastLoginDay", &P::LastLoginDay, &P::SetLastLoginDay, login, S{"2024-03-09 17:05:03"},
            PlayerPrefsExtension::MinDateTime()),
        Key("PK_DayNo", &P::PK_DayNo, &P::SetPK_DayNo, 7, 7, 1),
        Key("PK_DayPlayed", &P::PK_DayPlayed, &P::SetPK_DayPlayed, Ints{1, -2, 30}, S{"1,-2,30"}, Ints{}),
        Key("SelfCare_DayNo", &P::SelfCare_DayNo, &P::SetSelfCare_DayNo, 4, 4, 0),
        Key("UnlockedSeries", &P::UnlockedSeries, &P::SetUnlockedSeries, Ints{0, 3, 13}, S{"0,3,13"}, Ints{}),
        Key("TryOnSeries", &P::TryOnSeries, &P::SetTryOnSeries, Ints{-1, 2}, S{"-1,2"}, Ints{}),
        Key("UnlockedCities", &P::UnlockedCities, &P::SetUnlockedCities, std::vector{CityType::USA, CityType::Chine},
            S{"USA,Chine"}, std::vector<CityType>{}),
        Key("CurrentCity", &P::CurrentCity, &P::SetCurrentCity, CityType::Milan, S{"Milan"}, CityType::Default),
        Flag("UnlockedSelfCare", &P::UnlockedSelfCare, &P::SetUnlockedSelfCare),
        Key("CurrentPKHeart", &P::CurrentPKHeart, &P::SetCurrentPKHeart, 12, 12, 0),
        Key("CurrentMilestonePKHeart", &P::CurrentMilestonePKHeart, &P::SetCurrentMilestonePKHeart, 3, 3, 0),
        Key("CurrentRank", &P::CurrentRank, &P::SetCurrentRank, RankType::Queen, S{"Queen"}, RankType::Beginner),
        Key("CurrentExpRank", &P::CurrentExpRank, &P::SetCurrentExpRank, 250, 250, 0),
        Key("SkinUnlocked", &P::SkinUnlocked, &P::SetSkinUnlocked,
            SlotMap<Ints>{{EquipmentType::Hair, {3}}, {EquipmentType::Top, {1, 5}}}, S{"Hair:3;Top:1,5"},
            SlotMap<Ints>{}),
        Key("CurrentEquips", &P::CurrentEquips, &P::SetCurrentEquips,
            SlotMap<S>{{EquipmentType::Top, ""}, {EquipmentType::Hair, "Hair/H04"}}, S{"Top:;Hair:Hair/H04"},
            SlotMap<S>{}),
        Key("HeartPercentAdditionalLevel", &P::HeartPercentAdditionalLevel, &P::SetHeartPercentAdditionalLevel, 6, 6, 1),
        Key("ExpPercentAdditionalLevel", &P::ExpPercentAdditionalLevel, &P::SetExpPercentAdditionalLevel, 2, 2, 1),
        Flag("TutorialBattleFinished", &P::TutorialBattleFinished, &P::SetTutorialBattleFinished),
        Flag("TutorialSelfCareFinished", &P::TutorialSelfCareFinished, &P::SetTutorialSelfCareFinished),
        Flag("TutorialBodyFinished_key", &P::TutorialBodyFinished, &P::SetTutorialBodyFinished),
        Flag("TutorialSkinCareFinished_key", &P::TutorialSkinCareFinished, &P::SetTutorialSkinCareFinished),
        Flag("TutorialClickSkinCareFinished_key", &P::TutorialClickSelfCareFinished, &P::SetTutorialClickSelfCareFinished),
        Key("UpgradeBodyCount", &P::UpgradeBodyCount, &P::SetUpgradeBodyCount, 2, 2, 0),
        Key("SkinCareCount", &P::SkinCareCount, &P::SetSkinCareCount, 1, 1, 0),
        Key("ThemeUnlocked", &P::UnlockedTheme, &P::SetUnlockedTheme,
            std::vector{ThemeItemType::Street, ThemeItemType::Sexy}, S{"Street,Sexy"}, std::vector<ThemeItemType>{}),
        Key("currentPose", &P::CurrentPose, &P::SetCurrentPose, S{"Pose/Idle02"}, S{"Pose/Idle02"}, S{}),
        Key("currentAttack", &P::CurrentAttack, &P::SetCurrentAttack, S{"Attack/Kick_R"}, S{"Attack/Kick_R"}, S{}),
        Key("unlockPose", &P::UnlockedPoses, &P::SetUnlockedPoses, Texts{"Pose/A", "Pose/B"}, S{"Pose/A,Pose/B"},
            Texts{}),
        Key("unlockAttack", &P::UnlockedAttacks, &P::SetUnlockedAttacks, Texts{"Attack/Kick_R"}, S{"Attack/Kick_R"},
            Texts{}),
        Key("currentRanking", &P::CurrentRanking, &P::SetCurrentRanking, 120, 120, 500),
        Key("coinPackSelfCareAdsCount", &P::CoinPackSelfCareAdsCount, &P::SetCoinPackSelfCareAdsCount, 2, 2, 0),
        StoredKey{"unlockTab_key_Top", [] { P::UnlockTab(EquipmentType::Top); }, 1,
                  [] { return !P::GetUnlockTab(EquipmentType::Top); }, [] { return P::GetUnlockTab(EquipmentType::Top); }},
        Key("Coin", &ResourcesManager::Coin, &ResourcesManager::SetCoin, 70, 70, 100),
        Key("Star", &ResourcesManager::Star, &ResourcesManager::SetStar, 20, 20, 0),
        Key("Gem", &ResourcesManager::Gem, &ResourcesManager::SetGem, 5, 5, 0),
    };
}

// Empty on purpose: it only ties the tests to a StoredKey parameter, which each run gets from
// GetParam.
class StoredKeysTest : public ::testing::TestWithParam<StoredKey> {
protected:
};

TEST_P(StoredKeysTest, KeyTypeDefaultAndPersistedText) { vestique_test::ExpectKeyTypeDefaultAndPersisted(GetParam()); }

// The bad value must survive the read, so reading a key never overwrites what is in the store.
TEST_P(StoredKeysTest, AValueOfAnotherKindReadsAsTheDefaultWithAWarningAndStays) {
    vestique_test::ExpectOtherKindReadsDefaultAndStays(GetParam());
}

// GoogleTest calls GameKeys while it sets up the test list, before a fixture exists, so the rows
// may hold accessors and plain values but must not read the store. The names made by StoredKeyName
// have to be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(GameKeys, StoredKeysTest, ::testing::ValuesIn(GameKeys()), vestique_test::StoredKeyName);

}  // namespace
