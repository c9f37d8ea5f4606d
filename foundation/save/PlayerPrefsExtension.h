#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/SlotMap.h"

// The text forms of the game's stored lists, maps, enums, flags and dates over the preference
// store. Reading never rewrites the store: a piece that cannot be read is left out (or the
// default given) with a warning, and the stored text stays until the next write.
class PlayerPrefsExtension {
public:
    using DateTime = std::chrono::local_seconds;

    // A value stored with another type than the key's reads as the default with a warning.
    static int GetInt(const std::string& key, int defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // The key's text; none when absent or (with a warning) stored with another type.
    static std::optional<std::string> StoredText(const std::string& key);

    static std::vector<int> GetIntList(const std::string& key);
    static void SetIntList(const std::string& key, const std::vector<int>& intList);
    static std::vector<std::string> GetStringList(const std::string& key);
    static void SetStringList(const std::string& key, const std::vector<std::string>& stringList);

    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);

    static SlotMap<std::vector<int>> GetSlotIntListMap(const std::string& key);
    static void SetSlotIntListMap(const std::string& key, const SlotMap<std::vector<int>>& map);
    static SlotMap<std::string> GetSlotTextMap(const std::string& key);
    static void SetSlotTextMap(const std::string& key, const SlotMap<std::string>& map);
    static std::string SlotTextMapText(const SlotMap<std::string>& map);

    // Written as "yyyy-MM-dd HH:mm:ss", the same in every language and region.
    static DateTime GetDateTime(const std::string& key);
    static void SetDateTime(const std::string& key, DateTime value);
    static DateTime MinDateTime();

    // Member names joined with ","; a piece naming no member is skipped with the warning
    // `invalidWarning` + piece.
    template <NamedEnum E>
    static std::vector<E> GetEnumList(const std::string& key, std::string_view invalidWarning) {
        std::vector<E> values;
        const std::string text = GetString(key);
        if (text.empty()) return values;
        for (const auto& piece : Split(text, ',')) {
            if (const auto value = EnumParse<E>(piece)) {
                values.push_back(*value);
            } else {
                engine::Log::Warning(std::string(invalidWarning) + piece);
            }
        }
        return values;
    }

    template <NamedEnum E>
    static void SetEnumList(const std::string& key, const std::vector<E>& values) {
        std::vector<std::string> names;
        for (const auto value : values) names.push_back(EnumName(value));
        engine::PlayerPrefs::SetString(key, Join(names, ','));
    }

    // The member's name; absent gives the default, a name that is not declared gives the
    // default with a warning.
    template <NamedEnum E>
    static E GetEnum(const std::string& key, E defaultValue) {
        const std::optional<std::string> text = StoredText(key);
        if (!text) return defaultValue;
        if (const auto value = EnumParse<E>(*text)) return *value;
        WarnUnreadable(key, *text);
        return defaultValue;
    }

    template <NamedEnum E>
    static void SetEnum(const std::string& key, E value) {
        engine::PlayerPrefs::SetString(key, EnumName(value));
    }

    static std::vector<std::string> Split(const std::string& text, char separator);
    static std::string Join(const std::vector<std::string>& pieces, char separator);

private:
    template <class T>
    static std::optional<T> Stored(const std::string& key);
    static std::vector<int> ParseInts(const std::string& key, const std::string& text);
    template <class T, class ParseValue>
    static SlotMap<T> ReadSlotMap(const std::string& key, ParseValue parseValue);
    static void WarnUnreadable(const std::string& key, const std::string& text);
    static void WarnMissing(const std::string& key);
};
