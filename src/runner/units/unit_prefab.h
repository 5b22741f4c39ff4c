// What every kind of unit and group is assembled from: the body, the splash it leaves and the count over its group.
#pragma once

#include "art/ui/kit.h"
#include "engine/render/particles.h"
#include "runner/units/unit_base.h"

namespace throng {

inline constexpr float kUnitRadius = 0.18f;

/// The body of a living unit: it slides in the plane against a heavy drag.
void SetLivingPhysics(RigidBody& body);

/// Gives the unit's node a rigid body, a solid sphere and a renderer with a shadow, and links them to the unit.
/// `look` is shown until the flip-book's first frame.
SphereCollider& AddUnitBody(UnitBase& unit, MeshRef look, MaterialRef material);

/// A puddle that spreads and fades, and the drops thrown from it. Both are white, to be tinted.
struct Splash {
    MeshRenderer& puddle;
    ParticleSystem& drops;
};
/// Makes `root` a splash that returns itself to the pool.
Splash BuildSplash(Node& root);
/// The red splash of an enemy, for UnitBase::FXDiePrefab.
Prefab EnemySplashPrefab();

/// A bubble that faces the camera, on a canvas of its own named "CountCanvas". Returns its text, for charNumberText.
/// `parent` must not be the group's node, whose children are its units.
ui::Text& AddCountLabel(Node& parent, Vec3 position, Tone tone);

}  // namespace throng
