/*
 * Reads the saved constants from the preference store on demand and writes them back as the
 * matching stored type. Adding, subtracting and flipping start from Get, so they work on a checked
 * value, and they end in Set. No write here asks for an immediate save.
 */
#include "framework/saves/saved_value.h"

#include "framework/saves/player_prefs.h"

namespace throng {
namespace {

int Read(std::string_view key, int fallback) {
    return CustomPlayerPrefs::GetInt(key, fallback);
}

float Read(std::string_view key, float fallback) {
    return CustomPlayerPrefs::GetFloat(key, fallback);
}

void Write(std::string_view key, int value) {
    CustomPlayerPrefs::SetInt(key, value);
}

void Write(std::string_view key, float value) {
    CustomPlayerPrefs::SetFloat(key, value);
}

}  // namespace

template <class T>
T SavedNumber<T>::Get() const {
    const T value = Read(key, fallback);
    // The gap test runs only inside the bounds: with {0, 5, &IsQualityLevel} a stored 3 passes the
    // bounds, is refused and gives the fallback.
    const bool valid = value >= range.min && value <= range.max && (!range.allows || range.allows(value));
    return valid ? value : fallback;
}

template <class T>
void SavedNumber<T>::Set(T value) const {
    // Read before the write, since onSet needs the old value. onSet runs even when the number
    // stays the same.
    const T before = Get();
    const T now = std::clamp(value, range.min, range.max);
    Write(key, now);
    if (onSet) onSet(before, now);
}

template <class T>
void SavedNumber<T>::Add(T amount) const {
    // Summed as double so that an int cannot overflow: 99'999'999 plus 2'000'000'000 stops at a
    // maximum of 100'000'000.
    Set(static_cast<T>(std::clamp<double>(static_cast<double>(Get()) + amount, range.min, range.max)));
}

// The members are defined in this file, so another number type needs its own line here.
template struct SavedNumber<int>;
template struct SavedNumber<float>;

bool SavedFlag::Get() const {
    return CustomPlayerPrefs::GetBool(key, fallback);
}

void SavedFlag::Set(bool value) const {
    CustomPlayerPrefs::SetBool(key, value);
}

bool SavedFlag::Flip() const {
    Set(!Get());
    return Get();
}

uint64_t SavedBalance::Get() const {
    return Parse<uint64_t>(CustomPlayerPrefs::GetString(key)).value_or(fallback);
}

void SavedBalance::Set(uint64_t value) const {
    CustomPlayerPrefs::SetString(key, std::to_string(value));
}

void SavedBalance::Add(uint64_t amount) const {
    const uint64_t balance = Get();
    // The amount is cut to the room left below the maximum, so the sum cannot wrap.
    Set(balance + std::min(amount, std::numeric_limits<uint64_t>::max() - balance));
}

void SavedBalance::Subtract(uint64_t amount) const {
    const uint64_t balance = Get();
    // Taking 50 from a balance of 30 takes 30 and leaves 0.
    Set(balance - std::min(amount, balance));
}

std::string SavedText::Get() const {
    return CustomPlayerPrefs::GetString(key);
}

void SavedText::Set(std::string_view value) const {
    CustomPlayerPrefs::SetString(key, value);
}

WallTime SavedMoment::Get() const {
    return CustomPlayerPrefs::GetDateTime(key, clock::Wall());
}

void SavedMoment::Set(WallTime value) const {
    CustomPlayerPrefs::SetDateTime(key, value);
}

}  // namespace throng
