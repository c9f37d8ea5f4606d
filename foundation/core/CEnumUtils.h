#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/core/EnumInfo.h"

// Enum values and names by text, over the named enums.
template <NamedEnum T>
class CEnumUtils {
public:
    static std::vector<T> GetValues() {
        std::vector<T> values;
        for (const auto& member : EnumInfo<T>::members) values.push_back(member.value);
        return values;
    }

    static int GetLength() { return static_cast<int>(EnumInfo<T>::members.size()); }

    // By name, ignoring case; an undeclared name logs an error and gives the first member.
    static T Parse(const std::string& aVal) {
        if (const auto value = EnumParseIgnoreCase<T>(aVal)) return *value;
        engine::Log::Error("[CEnumUtils] Requested value '" + aVal + "' was not found");
        return EnumInfo<T>::members[0].value;
    }

    static T Parse(const std::string& aVal, T aDefault) {
        if (aVal.empty()) return aDefault;
        T result{};
        TryParse(aVal, result, aDefault);
        return result;
    }

    // True when aVal is exactly a declared name; aReturn is its value, else aDefault.
    static bool TryParse(const std::string& aVal, T& aReturn, T aDefault) {
        aReturn = aDefault;
        if (const auto value = EnumParse<T>(aVal)) {
            aReturn = *value;
            return true;
        }
        return false;
    }

    static bool TryParse(const std::string& aVal, T& aReturn) { return TryParse(aVal, aReturn, T{}); }
};
