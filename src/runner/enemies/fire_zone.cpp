/*
 * Times the volleys from the crowd's running speed and flies the arrows. The first hero to enter
 * the trigger starts a routine that pairs archer j with the crowd's child j and spawns an arrow
 * from the pool for each pair. From then on an arrow steers itself frame by frame, and on landing
 * it removes its unit, refreshes the count and checks for a loss.
 */
#include "runner/enemies/fire_zone.h"

#include "framework/audio/music.h"
#include "runner/crowd/hero_sensor.h"
#include "runner/crowd/player_manager.h"
#include "runner/enemies/enemy_group.h"
#include "runner/enemies/enemy_units.h"

namespace throng {
namespace {

constexpr float kBowHeight = 0.7f;
constexpr float kLanded = 0.00001f;  ///< Squared distance.

HeroGroup& Crowd() {
    return *PlayerManager::Instance()->heroGroup;
}

}  // namespace

// ---- Volleys.

void FireZone::OnStart() {
    // The distance between the two near edges. An outer zone 20 long centred at 0 and an inner one
    // 4 long centred at 6 give 8 + 6 = 14, from -10 to 4.
    fireZoneZ = (outerZone->size.z - innerZone->size.z) * 0.5f + (innerZone->center.z - outerZone->center.z);
    const float speed = PlayerManager::Instance()->PlayerMoveForward->defaultMoveSpeed;
    // Three volleys have two gaps between them, hence the minus one: 14 units at speed 7 give a
    // volley every second.
    timeEachShot = fireZoneZ / speed / static_cast<float>(numberOfShot - 1);
}

void FireZone::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsHeroInPlay(other)) return;
    isTriggered = true;
    StartRoutine(IEDelayShot());
}

/// Every volley shoots from the first enemies of the list, fallen or not, at the first units of the crowd.
Routine FireZone::IEDelayShot() {
    for (int volley = 0; volley < numberOfShot; ++volley) {
        const auto& archers = rangedEnemy->rangedEnemies;
        const int n = static_cast<int>(archers.size());
        // The last volley also takes the remainder: 11 archers in 3 volleys shoot 3, 3 and 5, and
        // 2 archers shoot 0, 0 and 2.
        int arrows = volley == numberOfShot - 1 ? n - n / numberOfShot * (numberOfShot - 1) : n / numberOfShot;
        // Keeps j within the crowd's units, which may have dwindled since the last volley.
        arrows = std::min(arrows, Crowd().Count());
        for (int j = 0; j < arrows; ++j) {
            if (!archers[j]) continue;
            Node& archer = archers[j]->node();
            // PlayShot ignores an archer that is not idle or not active, but the arrow is spawned
            // all the same.
            if (auto* ranged = archer.TryGet<RangedEnemy>()) ranged->PlayShot();
            Node& arrow = pool::Spawn(arrowPrefab, nullptr, archer.Position() + kUp * kBowHeight);
            arrow.Get<Arrow>().Aim(Crowd().node().Child(j));
        }
        Music::Instance()->CallbackSound(MusicState::Arrow);
        co_await Seconds(timeEachShot);
    }
}

// ---- One arrow.

void Arrow::Aim(Node& unit) {
    target = unit;
    // Nodes are reused by the pool, so the generation tells this unit from a later one on the same
    // node.
    targetGeneration = unit.Generation();
    travelled = 0;
    firstDistance = glm::length(unit.Position() - node().Position());
    DrawArc(0);
}

void Arrow::OnFrame() {
    if (!target) return pool::Recycle(node());
    const Vec3 goal = target->Position();
    const Vec3 way = goal - node().Position();
    const float distance = glm::length(way);
    const float step = speed * clock::Delta();
    if (distance > 0) node().LookAt(goal);
    // Also catches a distance of zero, which the division below could not take.
    if (step >= distance) {
        node().SetPosition(goal);
    } else {
        node().Translate(way / distance * step);
    }
    travelled += std::min(step, distance);
    const float left = glm::length(goal - node().Position());
    // The goal moves, so progress is the share of the way flown so far: 6 flown with 2 left gives
    // 0.75. The floor avoids 0 / 0.
    DrawArc(travelled / std::max(travelled + left, 1e-3f));
    if (left * left < kLanded) Land();
}

void Arrow::Land() {
    HeroGroup& crowd = Crowd();
    const bool stillOfTheCrowd = target->Parent() == &crowd.node() && target->Generation() == targetGeneration;
    if (stillOfTheCrowd) {
        pool::Recycle(*target);
        crowd.UpdateTextCanvas(true);
        PlayerManager::Instance()->CheckLose();
        Music::Instance()->CallbackSound(MusicState::Die01);
    }
    pool::Recycle(node());
}

/// Up and back down again over the flight, nose first.
void Arrow::DrawArc(float progress) {
    if (!shaft) return;
    // A parabola that peaks halfway: a first distance of 20 at a share of 0.15 rises to 3, and
    // stands at 2.25 a quarter of the way. The slope is its derivative over that distance.
    const float height = arcShare * firstDistance;
    const float slope = firstDistance > 0 ? 4 * height * (1 - 2 * progress) / firstDistance : 0;
    shaft->SetLocalPosition({0, 4 * height * progress * (1 - progress), 0});
    shaft->SetLocalEuler({-glm::degrees(std::atan(slope)), 0, 0});
}

}  // namespace throng
