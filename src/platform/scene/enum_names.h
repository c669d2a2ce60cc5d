// Enumeration names and values. An enumeration opts in by specialising EnumTable with its
// entries in value order.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/type_name.h"

namespace Platform {

template <class E>
struct EnumTable;  // static constexpr std::pair<E, std::string_view> entries[] = {...};

template <class E>
constexpr bool HasEnumTable = requires { EnumTable<E>::entries; };

/// The name of `value`, or its number as text when it is no named value.
template <class E>
std::string EnumName(E value) {
    for (const auto& [v, name] : EnumTable<E>::entries) {
        if (v == value) return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
bool IsDefined(E value) {
    for (const auto& entry : EnumTable<E>::entries) {
        if (entry.first == value) return true;
    }
    return false;
}

template <class E>
std::optional<E> TryParseEnum(std::string_view name) {
    for (const auto& [v, n] : EnumTable<E>::entries) {
        if (n == name) return v;
    }
    return std::nullopt;
}

/// The value named `name`; a name that is no value of E is an error.
template <class E>
E ParseEnum(std::string_view name) {
    if (auto v = TryParseEnum<E>(name)) return *v;
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a value of " + TypeNameOf<E>());
}

}  // namespace Platform
