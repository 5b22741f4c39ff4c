// A store for whole objects that the game never came to use: saving does nothing and loading finds nothing. It stays
// so that a caller may be written against it before a real store stands behind it.
#pragma once

#include <optional>
#include <string_view>

namespace throng::SaveLoadHandler {

template <class T>
void Save(std::string_view /*key*/, const T& /*obj*/) {}

template <class T>
std::optional<T> Load(std::string_view /*key*/) {
    return std::nullopt;
}

inline bool Exist(std::string_view /*key*/) {
    return false;
}

inline void DeleteKey(std::string_view /*key*/) {}

}  // namespace throng::SaveLoadHandler
