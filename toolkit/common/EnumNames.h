#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NqToolKit {

// One member of an enum whose member names are used as texts (keys, events, stored values).
template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

// Each such enum declares `constexpr auto EnumNamesOf(E)` beside itself, returning its members in
// declaration order; these two find it by argument-dependent lookup.

// The member's name; a value that names no member reads as its number, as the engine's enum text does.
template <typename E>
std::string NameOf(E value) {
    for (const auto& entry : EnumNamesOf(value)) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<long long>(value));
}

// The member with exactly this name (case-sensitive), or none.
template <typename E>
std::optional<E> ParseName(std::string_view name) {
    for (const auto& entry : EnumNamesOf(E{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// The member with this number, or none.
template <typename E>
std::optional<E> FromNumber(long long number) {
    for (const auto& entry : EnumNamesOf(E{})) {
        if (static_cast<long long>(entry.value) == number) return entry.value;
    }
    return std::nullopt;
}

}  // namespace NqToolKit
