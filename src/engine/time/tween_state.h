// What a Tween names. Only the tween code itself looks inside.
#pragma once

#include "engine/time/tween.h"

namespace throng {

struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
        float shownAt = -1;  ///< The part's own time when it was last applied; negative before its start.
    };

    Lifeline life;
    const Object* target = nullptr;  ///< Good while `life` is, as is `node`.
    const Node* node = nullptr;
    unsigned generation = 0;

    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int loops = 1;
    Loop loop = Loop::Restart;
    Clock clock = Clock::Game;

    std::function<void()> begin;
    std::function<void(float)> apply;
    Action onComplete, onUpdate;
    Callback<int> onWaypoint;

    std::vector<Part> parts;  ///< Of a sequence.
    float partsShownAt = 0;

    double elapsed = 0;
    int64_t cycle = 0;
    bool begun = false, paused = false, killed = false, inSequence = false;

    bool IsLive() const { return !killed && life.IsAlive() && (!node || node->Generation() == generation); }
    float Length() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

    /// Shows the state at `time` after the tween's creation; true once that is its end.
    bool Seek(double time);
    void Rewind();

private:
    void Show(float progress);
    void ShowParts(float time);
};

/// A new tween of `target` that does nothing yet.
std::shared_ptr<TweenState> AddTween(Object& target, float seconds);

}  // namespace throng
