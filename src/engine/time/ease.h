// Easing functions and keyframed curves.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace throng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,  ///< Slow for long, then sudden: a weight let fall.
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Hold,  ///< Stays at the start, and jumps at the very end.
};

/// Maps 0 to 0 and 1 to 1; some overshoot on the way.
float Eased(Ease ease, float t);

template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;  ///< Of the way from the key before to this one.
};

/// A value over time, from keys in rising order. Before the first key and after the last it holds their values.
template <class T>
class Keys {
public:
    Keys() = default;
    Keys(std::initializer_list<Key<T>> keys) : keys(keys) {}
    explicit Keys(std::vector<Key<T>> keys) : keys(std::move(keys)) {}

    bool IsEmpty() const { return keys.empty(); }

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key<T>& from = keys[i - 1];
            const Key<T>& to = keys[i];
            if (time < to.time) {
                return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
            }
        }
        return keys.back().value;
    }

private:
    std::vector<Key<T>> keys;
};

using Curve = Keys<float>;

}  // namespace throng
