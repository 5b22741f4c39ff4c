/*
 * Mirrors a body and its solids as one btRigidBody and carries motion both ways. The constructor
 * builds the shape in the body's frame and enters it in the world; once Fits says no, the mirror
 * no longer matches and another has to be built. Within a step, Load must come first, because it
 * sets the gain that SubstepsNeeded measures and Accelerate hands out, and Store comes last.
 * Bullet puts a body's origin at its centre of mass, so poses gain center on the way in and lose
 * it on the way out.
 */
#include "engine/physics/bullet_body.h"

#include "engine/physics/bullet_shapes.h"
#include "engine/time/clock.h"

namespace throng::physics {
namespace {

constexpr float kTolerance = 2e-3f;
/// The part of its thinnest half size that a body may move in one substep.
constexpr float kSafeMove = 0.8f;
constexpr float kMostSubsteps = 12;
/// A hinged body without a collider turns like a ball of this radius.
constexpr float kBareRadius = 0.5f;

/// A sphere's own rotation means nothing.
Shape InFrame(const Pose& frame, const Shape& shape) {
    // Dropping a sphere's rotation keeps a turned sphere from failing Fits or needing a compound
    // shape.
    const Pose pose = frame.Inverse() * Pose{shape.position, shape.rotation};
    return {shape.kind, pose.position, shape.kind == ShapeKind::Sphere ? kNoRotation : pose.rotation, shape.half};
}

bool Alike(Quat a, Quat b) {
    // q and -q are the same rotation, hence the abs. The dot is the cosine of half the angle
    // between them, so this accepts about 0.3 degrees.
    return std::abs(glm::dot(a, b)) > 1 - kTolerance * kTolerance;
}

bool Alike(const Shape& a, const Shape& b) {
    return glm::distance(a.position, b.position) < kTolerance && glm::distance(a.half, b.half) < kTolerance &&
           Alike(a.rotation, b.rotation);
}

}  // namespace

BulletBody::BulletBody(btDynamicsWorld& world, BodyState* owner, std::span<ColliderState* const> solids)
    : world(world), owner(owner) {
    const Pose frame = Frame(solids.empty() ? nullptr : solids.front());
    LayerMask layers = 0, meets = 0;
    for (ColliderState* solid : solids) {
        const Shape shape = InFrame(frame, solid->shape);
        parts.push_back({solid, solid->id, solid->traits, shape, MakeBulletShape(shape)});
        // A plain average that ignores size: parts at x = 0 and x = 2 put the centre at x = 1.
        center += shape.position / static_cast<float>(solids.size());
        thinnest = std::min({thinnest, shape.half.x, shape.half.y, shape.half.z});
        // A rigid body has one group and one mask, so it takes the union of those of its parts.
        layers |= solid->traits.layer;
        meets |= solid->traits.meets;
    }
    // Assemble reads parts and center, so it has to follow the loop. Mass 0 makes the body static
    // for Bullet.
    body = std::make_unique<btRigidBody>(owner ? owner->Mass() : 0, nullptr, &Assemble());
    body->setUserPointer(this);
    body->setWorldTransform(ToBullet(frame * Pose{center}));
    body->setFlags(0);  // No gyroscopic force.
    world.addRigidBody(body.get(), static_cast<int>(layers), static_cast<int>(meets));
    if (owner) body->forceActivationState(DISABLE_DEACTIVATION);
}

BulletBody::~BulletBody() {
    // The world holds a bare pointer, so the body leaves it before the members are destroyed. Of
    // those, body is declared last and goes first, ahead of the shapes it points to.
    world.removeRigidBody(body.get());
}

// Without an owner the first solid is itself the frame, so moving it does not upset Fits, while
// resizing it does.
Pose BulletBody::Frame(const ColliderState* firstSolid) const {
    if (owner) return Pose::Of(owner->body.node());
    return firstSolid ? Pose{firstSolid->shape.position, firstSolid->shape.rotation} : Pose{};
}

btCollisionShape& BulletBody::Assemble() {
    // A single unrotated part lies exactly at center, so its own form serves without a compound.
    if (parts.size() == 1 && Alike(parts[0].shape.rotation, kNoRotation)) return *parts[0].form;
    if (parts.empty()) return *(whole = std::make_unique<btSphereShape>(kBareRadius));
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Part& part : parts) {
        compound->addChildShape(ToBullet(Pose{part.shape.position - center, part.shape.rotation}), part.form.get());
    }
    return *(whole = std::move(compound));
}

bool BulletBody::Fits(std::span<ColliderState* const> solids) const {
    if (solids.empty()) return parts.empty();
    const Pose frame = Frame(solids.front());
    return std::ranges::equal(parts, solids, [&](const Part& part, const ColliderState* solid) {
        // SignIn gives a new id each time, so a collider that was switched off and on again no
        // longer matches.
        return part.id == solid->id && part.traits == solid->traits && Alike(part.shape, InFrame(frame, solid->shape));
    });
}

ColliderState& BulletBody::SolidAt(int index) const {
    // For a shape that is not a compound Bullet may report -1 as the child index; clamping turns
    // that into the first part.
    return *parts[std::clamp(index, 0, static_cast<int>(parts.size()) - 1)].solid;
}

void BulletBody::Load() {
    if (!owner && !parts[0].solid->changed) return;
    body->setCenterOfMassTransform(ToBullet(Frame(parts.empty() ? nullptr : parts[0].solid) * Pose{center}));
    if (owner) {
        LoadMotion();
    } else {
        world.updateSingleAabb(body.get());
    }
}

void BulletBody::LoadMotion() {
    btVector3 inertia;
    body->getCollisionShape()->calculateLocalInertia(owner->Mass(), inertia);
    body->setLinearFactor(ToBullet(owner->FreeAxes()));
    body->setAngularFactor(ToBullet(owner->FreeTurns()));
    body->setMassProps(owner->Mass(), inertia);
    // The world inertia depends on the mass properties and on the rotation that Load has just set,
    // and the torque below is divided by it.
    body->updateInertiaTensor();

    const Vec3 kept = owner->FreeAxes() * owner->Damping();
    // Linear gain is held back for Accelerate to spread over the substeps, while turning goes in
    // whole below.
    gain = owner->Acceleration() * clock::kStep * kept;
    body->setLinearVelocity(ToBullet(owner->body.velocity * kept));
    const Vec3 turning =
        owner->angularAcceleration + FromBullet(body->getInvInertiaTensorWorld() * ToBullet(owner->torque));
    body->setAngularVelocity(ToBullet((owner->body.angularVelocity + turning * clock::kStep) * owner->FreeTurns() *
                                      owner->AngularDamping()));
}

// With a thinnest half size of 0.1, a move of 0.5 gives 0.5 / 0.08 = 6.25, so 7 substeps. A body
// at rest gives 0, and the cap is 12.
int BulletBody::SubstepsNeeded() const {
    const float move = glm::length(FromBullet(body->getLinearVelocity()) + gain) * clock::kStep;
    return static_cast<int>(std::min(kMostSubsteps, std::ceil(move / (std::max(thinnest, kTolerance) * kSafeMove))));
}

void BulletBody::Accelerate(int substeps) {
    // Called once per substep, this adds up to the whole gain: with 4 substeps, a quarter each
    // time.
    body->setLinearVelocity(body->getLinearVelocity() + ToBullet(gain / static_cast<float>(substeps)));
}

void BulletBody::Store() {
    const Pose pose = FromBullet(body->getWorldTransform()) * Pose{-center};
    // When the solver's position is not finite, the owner and node keep their last values.
    if (!IsFinite(pose.position)) return;
    owner->body.velocity = FromBullet(body->getLinearVelocity()) * owner->FreeAxes();
    owner->body.angularVelocity = FromBullet(body->getAngularVelocity()) * owner->FreeTurns();
    Node& node = owner->body.node();
    if (owner->FreeAxes() != Vec3(0)) node.SetPosition(pose.position);
    if (owner->FreeTurns() != Vec3(0)) node.SetRotation(pose.rotation);
}

}  // namespace throng::physics
