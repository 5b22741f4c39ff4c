/*
 * Stores typed values under string keys on top of the engine's preferences, which take ints,
 * floats and strings. Doubles and moments travel as text; a moment is first packed into 64 bits
 * with its zone marks. Reading falls back when text does not parse or a value is out of range.
 * Setters write to disk only on request.
 */
#include "framework/saves/player_prefs.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/storage/prefs.h"

namespace throng::CustomPlayerPrefs {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// The two top bits of a packed moment say in which zone it was made. Its ticks are UTC unless both are clear.
constexpr uint64_t kLocalBit = uint64_t(1) << 63;
constexpr uint64_t kUtcBit = uint64_t(1) << 62;
// The low 62 bits hold the ticks, each a ten-millionth of a second.
constexpr uint64_t kTicksMask = kUtcBit - 1;
constexpr Ticks kTicksWrap(kUtcBit);
constexpr Ticks kEndOfCalendar = std::chrono::sys_days(std::chrono::year(10'000) / 1 / 1) - DEFAULT_DATE_TIME;

int64_t Pack(WallTime moment) {
    const Ticks ticks = moment - DEFAULT_DATE_TIME;
    // A moment before DEFAULT_DATE_TIME has negative ticks, which the mask wraps: one second
    // before becomes 2^62 - 10,000,000.
    return static_cast<int64_t>((static_cast<uint64_t>(ticks.count()) & kTicksMask) | kLocalBit);
}

std::optional<WallTime> Unpack(int64_t packed) {
    const auto bits = static_cast<uint64_t>(packed);
    Ticks ticks(bits & kTicksMask);
    // Undoes that wrap, but only for the last day before DEFAULT_DATE_TIME. Anything earlier stays
    // huge and fails the next check.
    if (bits & kLocalBit && ticks > kTicksWrap - std::chrono::days(1)) ticks -= kTicksWrap;
    if (ticks >= kEndOfCalendar) return std::nullopt;
    // With both bits clear the ticks are local time, so the zone's offset comes off to give UTC.
    if (!(bits & (kLocalBit | kUtcBit))) ticks -= clock::ZoneOffset();
    return DEFAULT_DATE_TIME + std::chrono::floor<WallTime::duration>(ticks);
}

void SaveIf(bool wanted) {
    if (wanted) Save();
}

}  // namespace

bool GetBool(std::string_view key, bool fallback) {
    // Any stored number other than BOOL_TRUE_INT_VALUE reads as false, even when the fallback is
    // true.
    return prefs::GetInt(key, fallback ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE) == BOOL_TRUE_INT_VALUE;
}

int GetInt(std::string_view key, int fallback) {
    return prefs::GetInt(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    const float value = prefs::GetFloat(key, fallback);
    // A stored NaN or infinity counts as no value.
    return std::isfinite(value) ? value : fallback;
}

double GetDouble(std::string_view key, double fallback) {
    return Parse<double>(GetString(key)).value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return prefs::GetString(key, fallback);
}

WallTime GetDateTime(std::string_view key, WallTime fallback) {
    const auto packed = Parse<int64_t>(GetString(key));
    return packed ? Unpack(*packed).value_or(fallback) : fallback;
}

void SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE, isSaveImmediately);
}

void SetInt(std::string_view key, int value, bool isSaveImmediately) {
    prefs::SetInt(key, value);
    SaveIf(isSaveImmediately);
}

void SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    prefs::SetFloat(key, value);
    SaveIf(isSaveImmediately);
}

void SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    // Seventeen significant digits are enough for a double to read back exactly.
    SetString(key, fmt::format("{:.17G}", value), isSaveImmediately);  // DOUBLE_FORMAT_SPECIFIER
}

void SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    prefs::SetString(key, value);
    SaveIf(isSaveImmediately);
}

void SetDateTime(std::string_view key, WallTime value, bool isSaveImmediately) {
    SetString(key, std::to_string(Pack(value)), isSaveImmediately);
}

bool HasKey(std::string_view key) {
    return prefs::HasKey(key);
}

void DeleteKey(std::string_view key) {
    prefs::DeleteKey(key);
    // Deleting saves at once, with no choice as in the setters.
    Save();
}

void DeleteAll() {
    prefs::DeleteAll();
    Save();
}

void Save() {
    prefs::Save();
}

}  // namespace throng::CustomPlayerPrefs
