#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// One named value of an enumeration. Several rules of the game compare member names as text (the
// colours of a two-colour bubble are read out of its name), so every enumeration that needs its
// names gives them beside its definition by specialising EnumNames.
struct EnumMember {
    int32_t value;
    std::string_view name;
};

// Specialised next to each enumeration with `static constexpr EnumMember members[]`.
template <typename E>
struct EnumNames;

// The member name of a value, none when the enumeration has no member with that value.
template <typename E>
constexpr std::optional<std::string_view> EnumMemberName(int32_t value) {
    for (const EnumMember& member : EnumNames<E>::members) {
        if (member.value == value) return member.name;
    }
    return std::nullopt;
}

// The member with that exact name, none when there is none.
template <typename E>
constexpr std::optional<E> EnumMemberByName(std::string_view name) {
    for (const EnumMember& member : EnumNames<E>::members) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}
