/*
 * Turns typed values into the plain texts and integers the preference store holds, and back. Reads
 * pass through Stored, which checks the type held; lists and slot maps then go through Split and a
 * parser. Writes build the pieces, Join them and store one text. Three separators nest without
 * escaping: semicolons between slot entries, a colon after the slot name, and commas inside a
 * list. A bad piece is skipped with a warning and the good ones are kept; a missing list key also
 * warns, while a missing number or text does not.
 */
#include "foundation/save/PlayerPrefsExtension.h"

#include <charconv>
#include <cstdio>
#include <type_traits>
#include <variant>

#include "foundation/core/NumberText.h"

namespace {

using engine::PlayerPrefs;

// Accepts a piece only when it is one whole int: 12 passes, while 12a stops early, a leading space
// or plus sign does not parse, and a number too large for int gives an error code.
bool ParseInt(const std::string& piece, int& value) {
    const char* end = piece.data() + piece.size();
    const auto result = std::from_chars(piece.data(), end, value);
    return !piece.empty() && result.ec == std::errc{} && result.ptr == end;
}

std::string ValueText(const engine::PrefValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return NumberText::General(v);
            } else {
                return std::to_string(v);
            }
        },
        value);
}

}  // namespace

template <class T>
std::optional<T> PlayerPrefsExtension::Stored(const std::string& key) {
    const auto value = PlayerPrefs::Store().Get(key);
    if (!value) return std::nullopt;
    // There is no conversion between types: a key that holds the text 5 gives a warning and no
    // value when read as int. An absent key gives no value silently.
    if (const T* stored = std::get_if<T>(&*value)) return *stored;
    WarnUnreadable(key, ValueText(*value));
    return std::nullopt;
}

int PlayerPrefsExtension::GetInt(const std::string& key, int defaultValue) {
    return Stored<int>(key).value_or(defaultValue);
}

std::optional<std::string> PlayerPrefsExtension::StoredText(const std::string& key) {
    return Stored<std::string>(key);
}

std::string PlayerPrefsExtension::GetString(const std::string& key, const std::string& defaultValue) {
    return StoredText(key).value_or(defaultValue);
}

// Gives one piece more than there are separators: 3,,7 gives 3, an empty piece and 7, and an empty
// text gives one empty piece. The list and map readers test for empty text first for that reason.
std::vector<std::string> PlayerPrefsExtension::Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

std::string PlayerPrefsExtension::Join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

void PlayerPrefsExtension::WarnUnreadable(const std::string& key, const std::string& text) {
    engine::Log::Warning("[PlayerPrefsExtension] Unreadable stored value for key " + key + ": " + text);
}

// Entries "Slot:value" joined with ";"; an entry without ":" or naming no slot is skipped.
template <class T, class ParseValue>
SlotMap<T> PlayerPrefsExtension::ReadSlotMap(const std::string& key, ParseValue parseValue) {
    SlotMap<T> map;
    const std::string text = GetString(key);
    if (text.empty()) return map;
    for (const auto& entry : Split(text, ';')) {
        const auto colon = entry.find(':');
        // The colon is tested first: without one, substr would take the whole entry as a name, and
        // colon + 1 below would wrap to 0.
        const auto slot = colon == std::string::npos ? std::nullopt : EnumParse<EquipmentType>(entry.substr(0, colon));
        if (!slot) {
            WarnUnreadable(key, entry);
            continue;
        }
        map.Set(*slot, parseValue(entry.substr(colon + 1)));
    }
    return map;
}

void PlayerPrefsExtension::WarnMissing(const std::string& key) {
    engine::Log::Warning("No data stored for key: " + key);
}

std::vector<int> PlayerPrefsExtension::ParseInts(const std::string& key, const std::string& text) {
    std::vector<int> values;
    if (text.empty()) return values;
    for (const auto& piece : Split(text, ',')) {
        int value = 0;
        // A bad piece is dropped and the rest are kept: 3,x,7 gives 3 and 7.
        if (ParseInt(piece, value)) {
            values.push_back(value);
        } else {
            WarnUnreadable(key, piece);
        }
    }
    return values;
}

std::vector<int> PlayerPrefsExtension::GetIntList(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) {
        WarnMissing(key);
        return {};
    }
    return ParseInts(key, GetString(key));
}

void PlayerPrefsExtension::SetIntList(const std::string& key, const std::vector<int>& intList) {
    std::vector<std::string> pieces;
    for (const int value : intList) pieces.push_back(std::to_string(value));
    PlayerPrefs::SetString(key, Join(pieces, ','));
}

// An empty stored text is an empty list: splitting it would give one empty name.
std::vector<std::string> PlayerPrefsExtension::GetStringList(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) {
        WarnMissing(key);
        return {};
    }
    const std::string text = GetString(key);
    if (text.empty()) return {};
    return Split(text, ',');
}

void PlayerPrefsExtension::SetStringList(const std::string& key, const std::vector<std::string>& stringList) {
    PlayerPrefs::SetString(key, Join(stringList, ','));
}

bool PlayerPrefsExtension::GetBool(const std::string& key) {
    return GetInt(key, 0) == 1;
}

void PlayerPrefsExtension::SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

SlotMap<std::vector<int>> PlayerPrefsExtension::GetSlotIntListMap(const std::string& key) {
    return ReadSlotMap<std::vector<int>>(key, [&key](const std::string& list) { return ParseInts(key, list); });
}

void PlayerPrefsExtension::SetSlotIntListMap(const std::string& key, const SlotMap<std::vector<int>>& map) {
    std::vector<std::string> entries;
    for (const auto& [slot, values] : map) {
        std::vector<std::string> pieces;
        for (const int value : values) pieces.push_back(std::to_string(value));
        // Gives entries such as Hair:3,7; a slot with no numbers is written as Hair: and so is not
        // lost.
        entries.push_back(EnumName(slot) + ":" + Join(pieces, ','));
    }
    PlayerPrefs::SetString(key, Join(entries, ';'));
}

SlotMap<std::string> PlayerPrefsExtension::GetSlotTextMap(const std::string& key) {
    return ReadSlotMap<std::string>(key, [](const std::string& text) { return text; });
}

// Separate from the store write, so PlayerPrefsData can log the same text. A value may hold a
// colon but not a semicolon, which would start a new entry on reading.
std::string PlayerPrefsExtension::SlotTextMapText(const SlotMap<std::string>& map) {
    std::vector<std::string> entries;
    for (const auto& [slot, value] : map) entries.push_back(EnumName(slot) + ":" + value);
    return Join(entries, ';');
}

void PlayerPrefsExtension::SetSlotTextMap(const std::string& key, const SlotMap<std::string>& map) {
    PlayerPrefs::SetString(key, SlotTextMapText(map));
}

PlayerPrefsExtension::DateTime PlayerPrefsExtension::MinDateTime() {
    using namespace std::chrono;
    // Serves as the answer when no date can be read; it is a local day, as the stored text carries
    // no time zone.
    return local_days{year{1} / January / 1};
}

PlayerPrefsExtension::DateTime PlayerPrefsExtension::GetDateTime(const std::string& key) {
    using namespace std::chrono;
    const std::optional<std::string> stored = StoredText(key);
    if (!stored) return MinDateTime();
    const std::string& text = *stored;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The last field catches a character after the seconds: an exact text reads 6 fields, one with
    // a tail reads 7 and is refused.
    const int read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Six numbers are not enough: 30 February or hour 24 fills all the fields but is refused here.
    if (read != 6 || !date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        WarnUnreadable(key, text);
        return MinDateTime();
    }
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

void PlayerPrefsExtension::SetDateTime(const std::string& key, DateTime value) {
    using namespace std::chrono;
    // floor rounds towards the past, so a moment before 1970 still falls on its own day with a
    // time of 0 to 24 hours; a plain cast would round towards zero and leave a negative time.
    const auto days = floor<std::chrono::days>(value);
    const year_month_day date{days};
    // Fractions of a second are dropped, so a later read gives the value rounded down to the
    // second.
    const hh_mm_ss<seconds> time{floor<seconds>(value - days)};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    PlayerPrefs::SetString(key, text);
}
