#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace vestique_test {

// One stored key: what its accessor writes for a sample value (the persisted value, type
// included), and what it reads on an empty store and from that persisted value.
struct StoredKey {
    std::string key;
    std::function<void()> writeSample;
    engine::PrefValue persisted;
    std::function<bool()> readsDefault;
    std::function<bool()> readsSample;
};

template <class Get, class Set, class T>
StoredKey MakeStoredKey(std::string key, Get get, Set set, T sample, engine::PrefValue persisted, T defaultValue) {
    return {std::move(key), [set, sample] { set(sample); }, std::move(persisted),
            [get, defaultValue] { return get() == defaultValue; }, [get, sample] { return get() == sample; }};
}

inline void PrintTo(const StoredKey& row, std::ostream* os) { *os << row.key; }

inline std::string StoredKeyName(const ::testing::TestParamInfo<StoredKey>& info) { return info.param.key; }

// The empty store reads the default; the accessor writes exactly the persisted value under the
// key; that value, as an earlier build stored it, reads back as the sample.
inline void ExpectKeyTypeDefaultAndPersisted(const StoredKey& row) {
    engine::PlayerPrefs::UseMemory();
    EXPECT_TRUE(row.readsDefault()) << "empty store";
    row.writeSample();
    const auto stored = engine::PlayerPrefs::Store().Get(row.key);
    ASSERT_TRUE(stored.has_value()) << "written under its own key";
    EXPECT_EQ(*stored, row.persisted);

    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::Store().Set(row.key, row.persisted);
    EXPECT_TRUE(row.readsSample());
}

// A value of the other kind than the key's reads as the default with a warning naming the key,
// and neither it nor its neighbour in the store is touched by the read.
inline void ExpectOtherKindReadsDefaultAndStays(const StoredKey& row) {
    engine::PlayerPrefs::UseMemory();
    const engine::PrefValue other =
        std::holds_alternative<std::string>(row.persisted) ? engine::PrefValue{7} : engine::PrefValue{std::string("1")};
    engine::PlayerPrefs::Store().Set(row.key, other);
    engine::PlayerPrefs::SetString("Neighbour", "kept");
    engine::Log::ClearCaptured();

    EXPECT_TRUE(row.readsDefault());
    EXPECT_GE(engine::Log::Count(engine::LogLevel::Warning, row.key), 1);
    EXPECT_EQ(engine::PlayerPrefs::Store().Get(row.key), other);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Neighbour"), "kept");
}

}  // namespace vestique_test
