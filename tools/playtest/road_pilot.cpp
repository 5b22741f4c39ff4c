/*
 * Steers the crowd along the road by dragging one finger, as a player would. Steer runs the stages
 * in order: a survey now and then collects hazards, buttons and gates, every frame widens the
 * known reach of moving hazards, every sixth frame picks the best place across the road, and each
 * frame drags a short step towards it. The places are scored in units gained and lost, so gates,
 * traps and buttons weigh against each other on one scale. A new player gets a random miss added
 * to the goal.
 */
#include "playtest/road_pilot.h"

#include "engine/ui/controls.h"
#include "runner/crowd/player_manager.h"
#include "runner/gates/choice_claim_obstacle.h"
#include "runner/road/level_manager.h"
#include "runner/road/obstacle.h"
#include "runner/traps/road_traps.h"
#include "runner/units/unit_prefab.h"

namespace throng {
namespace {

constexpr int kFramesBetweenThoughts = 6;
constexpr int kFramesBetweenSurveys = 30;
constexpr float kThumbSpeed = 0.25f;  ///< Across the road, in a frame.
constexpr float kPlaceStep = 0.25f;
constexpr float kWatchedAhead = 30;
constexpr float kHeededAhead = 4.5f;  ///< Far enough to cross the whole road in time.
constexpr float kHeadHeight = 0.7f;
constexpr float kClearance = kUnitRadius + 0.15f;
constexpr float kGateMargin = 0.2f;
constexpr float kCostOfMoving = 0.01f;  ///< In units, for each 1 across: breaks ties.
constexpr int kFramesBetweenMisses = 45;
constexpr float kWidestMiss = 1.5f;  ///< Across the road, either way.

// Asked again when places are scored, since a trap may have been switched off after the survey
// found it.
bool IsDeadly(const Collider& collider) {
    if (!collider.IsEnabled() || !collider.node().IsActive()) return false;
    const auto* sensor = collider.node().TryGet<TrapSensor>();
    return sensor && sensor->IsEnabled();
}

bool IsButton(const Collider& collider) {
    const auto* button = collider.node().TryGet<ButtonActiveTrap>();
    return button && !button->isTriggered && collider.node().IsActive();
}

/// The ramps that carry the crowd over this drop, if it lies in a ramp's trap.
const TrapRamp* RampOver(const Collider& collider) {
    return collider.node().FindInParents<TrapRamp>();
}

/// The parts of a drop that no ramp spans: the ground left and right of the ramps' row.
void AddUnbridged(std::vector<Bounds>& deadly, const Bounds& drop, const TrapRamp& ramp) {
    // A drop from -3 to 3 under ramps from -1 to 1 leaves two deadly strips, -3 to -1 and 1 to 3.
    // Ramps as wide as the drop leave none.
    const Bounds ramps = ramp.boxCollider->WorldBounds();
    if (drop.min.x < ramps.min.x) {
        Bounds left = drop;
        left.max.x = ramps.min.x;
        deadly.push_back(left);
    }
    if (drop.max.x > ramps.max.x) {
        Bounds right = drop;
        right.min.x = ramps.max.x;
        deadly.push_back(right);
    }
}

/// The units as seen from above: x from the crowd's centre, and z along the road.
struct Footprint {
    // Each unit's x is an offset from this centre, so adding a candidate place gives where it
    // would stand.
    float x = 0;
    float front = -kInfinity;
    std::vector<Vec2> units;
};

Footprint FootprintOf(const Node& crowd) {
    Footprint print{crowd.Position().x};
    for (const Node* unit : crowd.Children()) {
        print.units.emplace_back(unit->LocalPosition().x, unit->Position().z);
        print.front = std::max(print.front, unit->Position().z);
    }
    return print;
}

/// Whether a unit would meet `area` soon if the crowd went to `place`; on the way there, too, when it is abreast.
bool Meets(Vec2 unit, const Bounds& area, float from, float place) {
    const float ahead = area.min.z - unit.y;
    if (ahead > kHeededAhead || unit.y > area.max.z + kClearance) return false;
    // With the area still in front, only the destination matters, as the crowd will have crossed
    // by then. Once abreast, the whole sweep counts: going from -2 to 2 meets a trap around 0,
    // though neither end touches it.
    if (ahead > kClearance) from = place;
    return unit.x + std::max(from, place) > area.min.x - kClearance &&
           unit.x + std::min(from, place) < area.max.x + kClearance;
}

int CountAfter(const ChoiceClaimObstacle& gate, const Footprint& crowd, float place) {
    const int count = static_cast<int>(crowd.units.size());
    const int left = ChoiceClaimObstacle::PretendOpponentCalculate(gate.Option1Choice, gate.option1Value, count);
    int right = ChoiceClaimObstacle::PretendOpponentCalculate(gate.Option2Choice, gate.option2Value, count);
    if (gate.isOneOptionOnly) {  // Any unit that touches it takes it for all.
        right = count;
        // The choice is then made by the left edge of the leftmost unit, so the crowd passes by
        // only when all of it is right of the middle. Needs at least one unit.
        place += std::ranges::min(crowd.units, {}, [](Vec2 unit) { return unit.x; }).x - kUnitRadius;
    }
    // Too close to the middle to tell which side will be taken, so the worse one is assumed: 0.1
    // gives the smaller count, -0.5 the left one.
    if (std::abs(place) < kGateMargin) return std::min(left, right);
    return place < 0 ? left : right;
}

}  // namespace

void RoadPilot::Steer(Finger& finger) {
    const Node& crowd = PlayerManager::Instance()->heroGroup->node();
    if (crowd.ChildCount() == 0) return;
    // At the very start of the road it looks every frame, not only every thirtieth.
    if (frames % kFramesBetweenSurveys == 0 || crowd.Position().z == 0) Survey();
    WatchHazards(crowd.Position().z);
    if (newPlayer && frames % kFramesBetweenMisses == 0) {
        miss = std::uniform_real_distribution<float>(-kWidestMiss, kWidestMiss)(thumb);
    }
    // The counter moves on only here, so the tests above see the same frame. Frame 0 passes them
    // all, and the first goal already rests on a survey.
    if (frames++ % kFramesBetweenThoughts == 0) goal = BestPlace() + miss;
    Drag(finger);
}

/// Again and again, because traps make their parts late and a race drops new ones.
void RoadPilot::Survey() {
    // Hazards are kept between surveys because their reach has been gathered over time; only those
    // whose collider is gone are dropped. Buttons and gates hold no such memory and are listed
    // anew.
    std::erase_if(hazards, [](const Hazard& hazard) { return !hazard.collider; });
    buttons.clear();
    gates.clear();
    for (const Node* road : {&TrapManager::Instance()->node(), &LevelManager::Instance()->node()}) {
        for (auto* gate : road->FindAll<ChoiceClaimObstacle>()) gates.emplace_back(gate);
        for (Collider* collider : road->FindAll<Collider>()) {
            const auto isThis = [collider](const Hazard& hazard) { return hazard.collider.Get() == collider; };
            // A hazard that is already known must not be added again, or it would get a second
            // entry with an empty reach.
            if (IsDeadly(*collider) && std::ranges::none_of(hazards, isThis)) hazards.push_back({collider, {}});
            if (IsButton(*collider)) buttons.emplace_back(collider);
        }
    }
}

void RoadPilot::WatchHazards(float crowdZ) {
    for (Hazard& hazard : hazards) {
        if (!hazard.collider || std::abs(hazard.collider->node().Position().z - crowdZ) > kWatchedAhead) continue;
        const Bounds now = hazard.collider->WorldBounds();
        // A part above head height adds nothing now, so a swinging trap counts only where it comes
        // low.
        if (now.min.y > kHeadHeight) continue;
        // The reach only grows: a blade seen at -2 to -1 and later at 1 to 2 is avoided over all
        // of -2 to 2.
        hazard.reach.Include(now.min);
        hazard.reach.Include(now.max);
    }
}

float RoadPilot::BestPlace() const {
    const PlayerMoveController& steering = *PlayerManager::Instance()->playerMoveController;
    const Footprint crowd = FootprintOf(*steering.allCharacterGo);
    const auto isNear = [&](const Bounds& area) {
        // With the front at 20, an area that begins at 24 is near and one at 25 is not; the other
        // bound keeps areas beside the crowd until it has passed them.
        return area.min.z < crowd.front + kHeededAhead && area.max.z > crowd.front - kSlotLength;
    };

    std::vector<Bounds> deadly;
    for (const Hazard& hazard : hazards) {
        if (!hazard.collider || !IsDeadly(*hazard.collider) || !isNear(hazard.reach)) continue;
        if (const TrapRamp* ramp = RampOver(*hazard.collider)) {
            AddUnbridged(deadly, hazard.reach, *ramp);
        } else {
            deadly.push_back(hazard.reach);
        }
    }

    // The score of a place in units: ten units of which two are hit, before a gate that makes them
    // 20, give 20 - 2 = 18, less a little for moving.
    const auto worth = [&](float place) {
        const auto meets = [&](Vec2 unit, const Bounds& area) { return Meets(unit, area, crowd.x, place); };
        // A new player aims at the middle of a gate's half, not at the edge that is nearest.
        const float rest = newPlayer ? std::copysign(kRoadWidth / 4, place) : crowd.x;
        float units = -kCostOfMoving * std::abs(place - rest);
        for (const Vec2& unit : crowd.units) {
            // The bool takes away one at most, so a unit that meets two traps is lost once.
            units -= std::ranges::any_of(deadly, [&](const Bounds& area) { return meets(unit, area); });
        }
        for (const auto& gate : gates) {
            const bool comesUp = gate && !gate->isTriggered && isNear(gate->boxCollider->WorldBounds());
            if (comesUp) units += static_cast<float>(CountAfter(*gate, crowd, place));
        }
        for (const auto& button : buttons) {
            if (newPlayer || !button || !IsButton(*button)) continue;
            // Shrinks the button to its centre, so that a unit has to pass over the middle and not
            // just brush the edge.
            Bounds middle;
            middle.Include(button->WorldBounds().Center());
            const bool pressed = std::ranges::any_of(crowd.units, [&](Vec2 unit) { return meets(unit, middle); });
            // Twice the crowd outweighs losing all of it: ten units give 20 for the button against
            // 10 at most for traps.
            if (pressed) units += 2 * static_cast<float>(crowd.units.size());
        }
        return units;
    };

    // A crowd that already stands beyond the border keeps its own place within the range.
    const float limit = std::max(steering.borderValue - steering.boundSize, std::abs(crowd.x));
    const int steps = static_cast<int>(std::ceil(limit / kPlaceStep));
    float best = crowd.x, bestWorth = worth(best);
    for (int step = -steps; step <= steps; ++step) {
        // The clamp makes the ends themselves candidates: a limit of 2.1 gives 9 steps, and 2.25
        // becomes 2.1.
        const float place = std::clamp(kPlaceStep * static_cast<float>(step), -limit, limit);
        // Only a strictly better place replaces the current one, so equal scores do not make the
        // crowd wander.
        if (const float units = worth(place); units > bestWorth) std::tie(best, bestWorth) = std::pair(place, units);
    }
    return best;
}

void RoadPilot::Drag(Finger& finger) const {
    const Vec2 middle = screen::Size() * Vec2(0.5f, 0.45f);
    if (!finger.IsDown()) {
        // A press on a widget would go to the widget and not steer, so it waits until the middle
        // is free.
        if (!ui::IsOverUi(middle)) finger.Press(middle);
        return;
    }
    const PlayerMoveController& steering = *PlayerManager::Instance()->playerMoveController;
    const auto atMiddle = steering.PlaneXAt(middle), atEdge = steering.PlaneXAt({0, middle.y});
    if (!atMiddle || !atEdge) return;

    const float step = std::clamp(goal - steering.allCharacterGo->LocalPosition().x, -kThumbSpeed, kThumbSpeed);
    // Turns road units into pixels by what half the screen spans: if 540 pixels cover 3 units, a
    // step of 0.25 is 45 pixels.
    const Vec2 next = finger.Position() + Vec2(step * middle.x / (*atMiddle - *atEdge), 0);
    if (next.x < 0 || next.x > screen::Size().x) {
        // Out of room at the screen's edge, the finger lifts and can press the middle again on the
        // next call.
        finger.Lift();
    } else {
        finger.MoveTo(next);
    }
}

}  // namespace throng
