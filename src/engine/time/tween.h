// Tweens: values that move to a goal over time.
//
//     tween::Scale(node(), 1.3f, 0.2f).Loops(2, Loop::Yoyo).OnComplete(*this, &Badge::Settle);
//
// A tween starts by itself in the same frame's tween phase, reads its start value once its delay is over, outlives its
// target's deactivation and ends when the target is destroyed or pooled. Tweens apply in order of creation.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace throng {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Names a tween, to set it up or stop it. Dropping it changes nothing; once the tween has ended it does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// Out-quad unless set.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& Delay(float seconds);
    /// Plays `count` times in all, or kForever; out and back again is 2.
    Tween& Loops(int count, Loop loop = Loop::Restart);
    Tween& Unscaled();

    Tween& OnComplete(Action action);
    template <class T, class Code>
    Tween& OnComplete(T& owner, Code code) {
        return OnComplete(Action(owner, std::move(code)));
    }
    /// After each frame's change.
    Tween& OnUpdate(Action action);
    /// For a path: each waypoint's index as it is reached, none skipped.
    Tween& OnWaypoint(Callback<int> callback);

    bool IsActive() const;
    void Pause();
    void Play();
    /// Back to the start value, and on from there.
    void Restart();
    /// Ends it where it is, with no completion.
    void Kill();
    /// Ends it at its goal, with its completion.
    void Complete();

    // ---- For a tween::Sequence. The part is taken over and keeps its ease, delay, loops and callbacks.

    /// After everything so far.
    Tween& Append(const Tween& part);
    /// Beside the part appended last.
    Tween& Join(const Tween& part);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Action action);

private:
    template <class Change>
    Tween& Edit(Change change);

    std::weak_ptr<TweenState> state;
};

namespace tween {

/// The general form: `begin` runs once after the delay, `apply` each frame with the eased progress.
/// The target is a node, a component (which counts as its node for Kill) or any other object.
Tween Run(Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

/// Whatever `get` reads and `set` writes: a float, a vector, a rotation or a colour.
template <class T, class Get, class Set>
Tween To(Object& target, Get get, Set set, T goal, float seconds) {
    auto from = std::make_shared<T>();
    return Run(
        target, seconds, [=] { *from = get(); }, [=](float t) { set(t == 1 ? goal : Lerp(*from, goal, t)); });
}

/// A field of `target`: `tween::Field(*this, speed, 6, 1.5f)`, `tween::Field(camera, camera.fieldOfView, 25, 1)`.
template <class T>
Tween Field(Object& target, T& field, std::type_identity_t<T> goal, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, goal, seconds);
}

Tween Value(Object& target, float from, float goal, float seconds, std::function<void(float)> set);

Tween Move(Node& node, Vec3 goal, float seconds);
Tween MoveX(Node& node, float goal, float seconds);
Tween MoveY(Node& node, float goal, float seconds);
Tween MoveZ(Node& node, float goal, float seconds);
Tween MoveLocal(Node& node, Vec3 goal, float seconds);
Tween MoveLocalX(Node& node, float goal, float seconds);
Tween MoveLocalY(Node& node, float goal, float seconds);
Tween MoveLocalZ(Node& node, float goal, float seconds);
/// To a world position in an arc `height` above the straight way.
Tween Jump(Node& node, Vec3 goal, float height, float seconds);

struct PathOptions {
    bool curved = false;     ///< A smooth curve through the waypoints in place of straight legs.
    bool local = false;      ///< The waypoints are in the parent's space.
    bool faceAhead = false;  ///< The node turns to where it is going.
};
/// From where the node is through every waypoint, at an even speed before easing.
Tween Path(Node& node, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});

/// The short way to these angles.
Tween Rotate(Node& node, Vec3 degrees, float seconds);
Tween RotateLocal(Node& node, Vec3 degrees, float seconds);
/// By these angles about the node's own axes, however many turns that is.
Tween RotateBy(Node& node, Vec3 degrees, float seconds);

Tween Scale(Node& node, Vec3 goal, float seconds);
Tween Scale(Node& node, float goal, float seconds);

/// Trembles about its local position by up to `strength` on each axis, dies down and ends where it began.
Tween Shake(Node& node, Vec3 strength, float seconds);
Tween ShakeRotation(Node& node, Vec3 degrees, float seconds);

/// An empty tween to Append parts to.
Tween Sequence(Object& target);

/// Every tween of the target, or of the components on it.
void Kill(const Object& target);
bool IsTweening(const Object& target);
void KillAll();

/// For the engine.
void Update();

}  // namespace tween
}  // namespace throng
