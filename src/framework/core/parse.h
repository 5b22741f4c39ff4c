// Numbers from text that a player typed or a save holds.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace throng {

/// Nothing unless the whole text, but for blanks round it and a leading '+', is a number that a `T` can hold.
template <class T>
std::optional<T> Parse(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace throng
