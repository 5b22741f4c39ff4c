/*
 * Moves a trap's node by a formula of elapsed time, measured from the pose the node had at its
 * start. Each frame turns time into cycles, sets the pose afresh from the rest pose, so that no
 * error builds up, and compares the beats counted before and after the step to set off effects and
 * sound. `period` is a divisor and must not be zero.
 */
#include "runner/traps/trap_motion.h"

#include "runner/crowd/player_manager.h"

namespace throng {
namespace {

constexpr float kHeardWithin = 22;  ///< Metres between a beat and the crowd.

// A slam's cycle: it lifts, holds, falls, and lies still on the road.
constexpr float kSlamLifted = 0.6f, kSlamFalls = 0.72f, kSlamLands = 0.8f;

/// How many beats lie in [0, cycle): so a beat is heard when this changes.
int BeatsBefore(PartMotion::Kind kind, float cycle) {
    using enum PartMotion::Kind;
    // The cycle comes in unwrapped, so the count keeps rising. Rounding down matters for a slam:
    // 0.79 gives -1 and 0.81 gives 0, where plain truncation would give 0 for both and lose the
    // first landing.
    switch (kind) {
        case Swing: return static_cast<int>(std::floor(cycle * 2));
        case Slam: return static_cast<int>(std::floor(cycle - kSlamLands));
        case Bounce: return static_cast<int>(std::floor(cycle));
        default: return 0;
    }
}

}  // namespace

PartMotion& PartMotion::Add(Node& node, Kind kind, Vec3 amount, float period, float phase) {
    auto& motion = node.Add<PartMotion>();
    motion.kind = kind;
    motion.amount = amount;
    motion.period = period;
    motion.phase = phase;
    return motion;
}

void PartMotion::OnStart() {
    // At the start, not at creation: a trap lays its parts out in between.
    restPosition = node().LocalPosition();
    restRotation = node().LocalRotation();
    // A phase of 0.25 with a period of 2 starts half a second in.
    time = phase * period;
}

void PartMotion::Settle() {
    SetEnabled(false);
    // The rest pose is known only after OnStart, so this must not be called earlier.
    node().SetLocalPosition(restPosition);
    node().SetLocalRotation(restRotation);
}

float PartMotion::Shape(float cycle) const {
    cycle -= std::floor(cycle);
    using enum Kind;
    switch (kind) {
        case Spin: return 0;
        case Swing:
        case Shuttle: return std::sin(2 * kPi * cycle);
        case Bounce: return 1 - (2 * cycle - 1) * (2 * cycle - 1);
        case Slam:
            if (cycle < kSlamLifted) return Eased(Ease::InOutSine, cycle / kSlamLifted);
            if (cycle < kSlamFalls) return 1;
            // The fall gathers speed: at 0.76, halfway through it, the part is still at 0.75 of
            // its lift.
            if (cycle < kSlamLands) return 1 - Eased(Ease::InQuad, (cycle - kSlamFalls) / (kSlamLands - kSlamFalls));
            return 0;
    }
    return 0;
}

void PartMotion::OnFrame() {
    const float before = time / period;
    time += clock::Delta();
    const float cycle = time / period;
    switch (kind) {
        case Kind::Spin: node().SetLocalRotation(restRotation * Euler(amount * time)); break;
        case Kind::Swing:
        case Kind::Slam: node().SetLocalRotation(restRotation * Euler(amount * Shape(cycle))); break;
        case Kind::Shuttle:
        case Kind::Bounce: node().SetLocalPosition(restPosition + amount * Shape(cycle)); break;
    }
    // A frame long enough to span several beats sets off just one.
    if (BeatsBefore(kind, cycle) != BeatsBefore(kind, before)) Beat();
}

void PartMotion::Beat() const {
    if (beatFx) beatFx->Play();
    const auto player = PlayerManager::Instance();
    // The particles have already played by now; distance and missing players silence only the
    // sound.
    if (!beatCue || !player || !Music::Instance()) return;
    const Vec3 crowd = player->heroGroup->node().Position();
    if (glm::length(crowd - node().Position()) < kHeardWithin) Music::Instance()->CallbackSound(*beatCue);
}

}  // namespace throng
