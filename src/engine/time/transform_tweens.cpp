// The tweens that move, turn and scale nodes.
#include "engine/time/tween_state.h"

namespace throng::tween {
namespace {

Vec3 PositionOf(const Node& node, bool local) {
    return local ? node.LocalPosition() : node.Position();
}

void Put(Node& node, Vec3 position, bool local) {
    local ? node.SetLocalPosition(position) : node.SetPosition(position);
}

Tween MoveTo(Node& node, Vec3 goal, float seconds, bool local) {
    return To(
        node, [&node, local] { return PositionOf(node, local); }, [&node, local](Vec3 p) { Put(node, p, local); }, goal,
        seconds);
}

// Reads the whole position afresh on each frame and replaces one axis, so a MoveX and a MoveY can
// run on one node together.
Tween MoveAlong(Node& node, int axis, float goal, float seconds, bool local) {
    const auto set = [&node, axis, local](float value) {
        Vec3 position = PositionOf(node, local);
        position[axis] = value;
        Put(node, position, local);
    };
    return To(
        node, [&node, axis, local] { return PositionOf(node, local)[axis]; }, set, goal, seconds);
}

/// Runs `show(start, progress)`, where `start` is what `read` gave after the delay.
template <class Read, class Show>
Tween FromStart(Node& node, float seconds, Read read, Show show) {
    // Shared because both functions below hold copies of what they capture: the first writes the
    // start, the second reads it. Seek runs the first before anything is shown.
    auto start = std::make_shared<decltype(read())>();
    return Run(
        node, seconds, [=] { *start = read(); }, [=](float t) { show(*start, t); });
}

/// Three waves out of step with each other, dying down to nothing.
Vec3 Tremble(float progress, float seconds) {
    // Progress times seconds is the time gone by, so a longer shake lasts longer but does not
    // tremble more slowly. This holds only under linear easing, which both shakes set. The result
    // is zero at progress 0, where the sines are, and at 1, where the second factor is.
    constexpr Vec3 kRadiansPerSecond{61, 47, 53};
    return glm::sin(kRadiansPerSecond * (progress * seconds)) * (1 - progress);
}

/// A polyline measured by distance, which remembers where the waypoints lie on it.
class Route {
public:
    // Has no points, so Length and At may be called only after a built route has been assigned.
    Route() = default;
    // Keeps `points` and `distances` equally long: entry i of one is how far along the route entry
    // i of the other lies. Both begin with the start, at distance 0.
    Route(Vec3 start, std::vector<Vec3> stops, bool curved) : points{start}, distances{0} {
        constexpr int kCurveSteps = 12;
        const int steps = curved ? kCurveSteps : 1;
        stops.insert(stops.begin(), start);
        // Clamping repeats the first and last stop, which gives the curve its missing neighbours
        // at both ends.
        const auto stop = [&](int index) { return stops[std::clamp<int>(index, 0, std::ssize(stops) - 1)]; };
        for (int leg = 1; leg < std::ssize(stops); ++leg) {
            // A curved leg gets 11 points in between and then the stop itself, 12 pieces in all; a
            // straight leg skips this loop.
            for (int step = 1; step < steps; ++step) {
                Extend(CatmullRom(stop(leg - 2), stop(leg - 1), stop(leg), stop(leg + 1), float(step) / float(steps)));
            }
            Extend(stop(leg));
            waypoints.push_back(Length());
        }
    }

    float Length() const { return distances.back(); }

    Vec3 At(float distance) const {
        // The first entry strictly beyond the distance, so pieces of no length are passed over and
        // `leg` is never zero. With distances 0, 2 and 6, a distance of 3 finds the last, and (3 -
        // 2) / 4 puts the point a quarter of the way along that piece. The maximum keeps `next` at
        // 1 or more when an easing dips below 0.
        const size_t next = std::ranges::upper_bound(distances, std::max(distance, 0.0f)) - distances.begin();
        if (next == points.size()) return points.back();
        const float leg = distances[next] - distances[next - 1];
        return Lerp(points[next - 1], points[next], (distance - distances[next - 1]) / leg);
    }

    std::vector<float> waypoints;  ///< Their distances from the start.
    int reached = 0;

private:
    static Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
        // Gives b at t = 0 and c at t = 1; a and d only bend the way between.
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    void Extend(Vec3 point) {
        // Must come before the point is added, as it measures from the last one.
        distances.push_back(Length() + glm::distance(points.back(), point));
        points.push_back(point);
    }

    std::vector<Vec3> points;
    std::vector<float> distances;
};

}  // namespace

Tween Value(Object& target, float from, float goal, float seconds, std::function<void(float)> set) {
    // `from` is fixed by the caller, so there is nothing to read when the tween begins. An easing
    // that overshoots carries the value past `goal` for a while.
    return Run(target, seconds, {}, [=](float t) { set(std::lerp(from, goal, t)); });
}

Tween Move(Node& node, Vec3 goal, float seconds) {
    return MoveTo(node, goal, seconds, false);
}

Tween MoveX(Node& node, float goal, float seconds) {
    return MoveAlong(node, 0, goal, seconds, false);
}

Tween MoveY(Node& node, float goal, float seconds) {
    return MoveAlong(node, 1, goal, seconds, false);
}

Tween MoveZ(Node& node, float goal, float seconds) {
    return MoveAlong(node, 2, goal, seconds, false);
}

Tween MoveLocal(Node& node, Vec3 goal, float seconds) {
    return MoveTo(node, goal, seconds, true);
}

Tween MoveLocalX(Node& node, float goal, float seconds) {
    return MoveAlong(node, 0, goal, seconds, true);
}

Tween MoveLocalY(Node& node, float goal, float seconds) {
    return MoveAlong(node, 1, goal, seconds, true);
}

Tween MoveLocalZ(Node& node, float goal, float seconds) {
    return MoveAlong(node, 2, goal, seconds, true);
}

Tween Jump(Node& node, Vec3 goal, float height, float seconds) {
    const auto show = [&node, goal, height](Vec3 start, float t) {
        // The arc is highest halfway: for a height of 2, 4 * 2 * 0.5 * 0.5 gives 2, and a quarter
        // of the way gives 1.5. It adds nothing at either end.
        node.SetPosition(Lerp(start, goal, t) + kUp * (4 * height * t * (1 - t)));
    };
    return FromStart(
               node, seconds, [&node] { return node.Position(); }, show)
        .SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
    constexpr float kLookAhead = 0.2f;
    const auto tween = AddTween(node, seconds);
    // Empty until `begin` fills it, so the route starts from where the node is after the delay,
    // not from where it was at the call.
    const auto route = std::make_shared<Route>();
    tween->begin = [&node, route, options, waypoints = std::move(waypoints)] {
        *route = Route(PositionOf(node, options.local), waypoints, options.curved);
    };
    // `self` is a plain reference because a shared pointer to the tween, kept inside its own
    // function, would keep it alive for good.
    tween->apply = [&node, &self = *tween, route, options](float t) {
        const float distance = t * route->Length();
        Put(node, route->At(distance), options.local);
        // Near the end the point ahead is held at the last stop, and at the end both points
        // coincide; the test for zero then leaves the node facing as it did.
        const Vec3 ahead = Normalized(route->At(distance + kLookAhead) - route->At(distance));
        if (options.faceAhead && ahead != Vec3(0)) {
            options.local ? node.SetLocalRotation(LookRotation(ahead)) : node.SetRotation(LookRotation(ahead));
        }
        // Rewinding shows 0, as does the end of a backward run, so each forward run counts its
        // waypoints anew. A backward run raises none, since they are already counted.
        if (t == 0) route->reached = 0;
        // A long frame may pass several: going from distance 1 to 7 with waypoints at 2 and 6
        // raises 0, then 1. A callback may kill the tween, so that is checked before each one.
        while (t > 0 && self.IsLive() && route->reached < std::ssize(route->waypoints) &&
               route->waypoints[route->reached] <= distance) {
            self.onWaypoint(route->reached++);
        }
    };
    return Tween(tween);
}

Tween Rotate(Node& node, Vec3 degrees, float seconds) {
    // The slerp takes the shorter way round, so a goal 270 degrees off is reached by turning 90
    // the other way.
    return FromStart(
        node, seconds, [&node] { return node.Rotation(); },
        [&node, goal = Euler(degrees)](Quat start, float t) { node.SetRotation(glm::slerp(start, goal, t)); });
}

Tween RotateLocal(Node& node, Vec3 degrees, float seconds) {
    return FromStart(
        node, seconds, [&node] { return node.LocalRotation(); },
        [&node, goal = Euler(degrees)](Quat start, float t) { node.SetLocalRotation(glm::slerp(start, goal, t)); });
}

Tween RotateBy(Node& node, Vec3 degrees, float seconds) {
    // Scales the angles before making a rotation of them, so 720 degrees really are two turns.
    // Multiplying on the right turns the node about its own axes.
    return FromStart(
        node, seconds, [&node] { return node.LocalRotation(); },
        [&node, degrees](Quat start, float t) { node.SetLocalRotation(start * Euler(degrees * t)); });
}

Tween Scale(Node& node, Vec3 goal, float seconds) {
    return To(
        node, [&node] { return node.LocalScale(); }, [&node](Vec3 scale) { node.SetLocalScale(scale); }, goal, seconds);
}

Tween Scale(Node& node, float goal, float seconds) {
    return Scale(node, Vec3(goal), seconds);
}

Tween Shake(Node& node, Vec3 strength, float seconds) {
    const auto show = [&node, strength, seconds](Vec3 start, float t) {
        // Offsets the remembered start instead of the present position, so nothing adds up and the
        // node ends where it began.
        node.SetLocalPosition(start + strength * Tremble(t, seconds));
    };
    return FromStart(
               node, seconds, [&node] { return node.LocalPosition(); }, show)
        .SetEase(Ease::Linear);
}

Tween ShakeRotation(Node& node, Vec3 degrees, float seconds) {
    const auto show = [&node, degrees, seconds](Quat start, float t) {
        node.SetLocalRotation(start * Euler(degrees * Tremble(t, seconds)));
    };
    return FromStart(
               node, seconds, [&node] { return node.LocalRotation(); }, show)
        .SetEase(Ease::Linear);
}

}  // namespace throng::tween
