// Typed values on top of the engine's int, float and text store. The formats here are those of players' saves.
// A value that is missing, of another type or unreadable gives the fallback.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/clock.h"
#include "framework/core/enum_names.h"
#include "framework/core/parse.h"

namespace throng {
namespace CustomPlayerPrefs {

/// The first moment of the year 1.
inline constexpr WallTime DEFAULT_DATE_TIME{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};
inline constexpr int DEFAULT_INT_VALUE = 0;
inline constexpr float DEFAULT_FLOAT_VALUE = 0;
inline constexpr double DEFAULT_DOUBLE_VALUE = 0;
inline constexpr std::string_view DEFAULT_STRING;
inline constexpr int BOOL_TRUE_INT_VALUE = 1;
inline constexpr int BOOL_FALSE_INT_VALUE = 0;
/// A double's text: 17 significant digits, scientific only below 1e-4 or from 1e17.
inline constexpr std::string_view DOUBLE_FORMAT_SPECIFIER = "G17";

/// Stored as 1 or 0; only 1 reads as true.
bool GetBool(std::string_view key, bool fallback = false);
int GetInt(std::string_view key, int fallback = DEFAULT_INT_VALUE);
/// Never infinite or not a number.
float GetFloat(std::string_view key, float fallback = DEFAULT_FLOAT_VALUE);
/// Stored as text in the DOUBLE_FORMAT_SPECIFIER form.
double GetDouble(std::string_view key, double fallback = DEFAULT_DOUBLE_VALUE);
std::string GetString(std::string_view key, std::string_view fallback = DEFAULT_STRING);
/// Stored as the signed decimal text of its UTC ticks (100 ns since the year 1) with bit 63 set.
WallTime GetDateTime(std::string_view key, WallTime fallback = DEFAULT_DATE_TIME);

void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
void SetDateTime(std::string_view key, WallTime value, bool isSaveImmediately = false);

bool HasKey(std::string_view key);
/// These three save at once.
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

/// Stored by name; the number of a named value reads too.
template <class Enum>
Enum GetEnumValue(std::string_view key, EnumNames names, Enum fallback) {
    const std::string text = GetString(key);
    if (const auto number = Parse<size_t>(text); number && *number < names.size()) return static_cast<Enum>(*number);
    return ValueIn<Enum>(names, text).value_or(fallback);
}
template <class Enum>
void SetEnumValue(std::string_view key, EnumNames names, Enum value, bool isSaveImmediately = false) {
    SetString(key, NameIn(names, value), isSaveImmediately);
}

/// Stored as JSON text. A caller includes the JSON library and gives `T` its conversions.
template <class T, class Json = nlohmann::json>
std::optional<T> GetObjectValue(std::string_view key) {
    try {
        return Json::parse(GetString(key)).template get<T>();
    } catch (const typename Json::exception&) {
        return std::nullopt;
    }
}
template <class T, class Json = nlohmann::json>
void SetObjectValue(std::string_view key, const std::optional<T>& value, bool isSaveImmediately = false) {
    SetString(key, value ? Json(*value).dump() : "", isSaveImmediately);
}

}  // namespace CustomPlayerPrefs

/// The timers and the building mode know the same operations by this name.
namespace JRPlayerPrefs = CustomPlayerPrefs;

}  // namespace throng
