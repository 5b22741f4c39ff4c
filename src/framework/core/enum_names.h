// An enum's names are a list in the order of its values, from 0. They are how enums are logged and saved.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace throng {

using EnumNames = std::span<const std::string_view>;

/// The value's number when it has no name.
template <class Enum>
std::string NameIn(EnumNames names, Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

/// Case matters.
template <class Enum>
std::optional<Enum> ValueIn(EnumNames names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

}  // namespace throng
