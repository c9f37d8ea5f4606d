#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

// Names of an enum's members, in declaration order. Each named enum specialises EnumInfo with
// a `members` array; stored state and data files spell members by these names.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = requires { EnumInfo<E>::members; };

// The member's name; a value that names no member reads as its number, as the engine did.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumInfo<E>::members) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<long long>(value));
}

// The member with exactly this name.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
    for (const auto& member : EnumInfo<E>::members) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumParseIgnoreCase(std::string_view name) {
    const auto same = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    for (const auto& member : EnumInfo<E>::members) {
        if (same(member.name, name)) return member.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool EnumDefined(E value) {
    return std::ranges::any_of(EnumInfo<E>::members, [value](const auto& m) { return m.value == value; });
}
