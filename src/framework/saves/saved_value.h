// A saved value as a constant: its key, its default and what counts as valid. Nothing is cached, and nothing is written
// until a value is set. Whatever a key holds, Get gives a valid value, so a caller may index with it.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/time/clock.h"

namespace throng {

template <class T>
struct ValidRange {
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
    bool (*allows)(T) = nullptr;  ///< For a range with gaps.
};

/// An int or a float.
template <class T>
struct SavedNumber {
    std::string_view key;
    T fallback{};
    ValidRange<T> range{};
    void (*onSet)(T before, T now) = nullptr;

    /// The fallback when the stored value is out of range.
    T Get() const;
    /// These two stop at the ends of the range.
    void Set(T value) const;
    void Add(T amount) const;
};

struct SavedFlag {
    std::string_view key;
    bool fallback = false;

    bool Get() const;
    void Set(bool value) const;
    /// Returns the new value.
    bool Flip() const;
};

/// A currency, stored as decimal text. It never wraps.
struct SavedBalance {
    std::string_view key;
    uint64_t fallback = 0;

    uint64_t Get() const;
    void Set(uint64_t value) const;
    void Add(uint64_t amount) const;
    void Subtract(uint64_t amount) const;
};

/// Empty by default.
struct SavedText {
    std::string_view key;

    std::string Get() const;
    void Set(std::string_view value) const;
};

/// Now by default.
struct SavedMoment {
    std::string_view key;

    WallTime Get() const;
    void Set(WallTime value) const;
};

}  // namespace throng
