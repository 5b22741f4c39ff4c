/*
 * Runs one step of the scene's dynamic bodies in a Bullet world. Mirror brings its Bullet copies
 * up to date from the scene, drops those no longer asked for, builds the hinges anew, simulates in
 * substeps and stores the results back in the nodes. Copies and hinge mounts last from step to
 * step under their ids, while constraints last for one. In each substep Bullet hands its contacts
 * to Review, which filters them, sets their materials and reports them to Contacts.
 */
#include "engine/physics/dynamics.h"

#include <map>
#include <set>

#include "engine/physics/bullet_body.h"
#include "engine/physics/bullet_shapes.h"
#include "engine/time/clock.h"

namespace throng::physics {
namespace {

/// Slower things come to rest and do not bounce.
constexpr float kSlowestBounce = 1;
constexpr int kSolverIterations = 12;
// Bullet allocates both pools when the configuration is made, which happens again for each new
// Mirror.
constexpr int kPooledManifolds = 512;

/// Lets us see and change the contacts between finding them and solving them.
class BulletWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // Must be set before the first step, since calling an empty function throws.
    std::function<void(btPersistentManifold&)> review;

private:
    // Bullet calls this after it has found the contacts and before it solves them, so changes made
    // here take effect in the same substep.
    void calculateSimulationIslands() override {
        for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
            review(*getDispatcher()->getManifoldByIndexInternal(i));
        }
        btDiscreteDynamicsWorld::calculateSimulationIslands();
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledManifolds;
    return info;
}

/// Erases the entries that were not marked since the last call.
template <class T>
void DropUnwanted(std::map<Id, T>& entries) {
    // What is kept loses its mark, so it must be asked for again before the next call or it goes
    // then.
    std::erase_if(entries, [](const auto& entry) { return !entry.second.wanted; });
    for (auto& entry : entries) entry.second.wanted = false;
}

int Depth(const Node& node) {
    return node.Parent() ? 1 + Depth(*node.Parent()) : 0;
}

}  // namespace

class Dynamics::Mirror {
public:
    explicit Mirror(Contacts& contacts) : contacts(contacts) {
        // Bullet adds no pull of its own; Simulate has each moving body accelerated instead.
        world.setGravity({0, 0, 0});
        // Bullet then refreshes the bounding boxes of active objects only.
        world.setForceUpdateAllAabbs(false);
        world.review = [this](btPersistentManifold& manifold) { Review(manifold); };
        btContactSolverInfo& settings = world.getSolverInfo();
        settings.m_numIterations = kSolverIterations;
        settings.m_restitutionVelocityThreshold = kSlowestBounce;
        settings.m_splitImpulsePenetrationThreshold = 0;  // Leaving an overlap never adds speed.
    }
    // `links` is destroyed before `world`, which must not be left with pointers to dead
    // constraints.
    ~Mirror() { Unhinge(); }

    void Step(std::span<BodyState* const> bodies, std::span<ColliderState* const> colliders,
              std::span<HingeState* const> hinges) {
        std::vector<BodyState*> parentsFirst(bodies.begin(), bodies.end());
        // Results are stored in this order. A child's place in the world depends on its parent's,
        // so the parent has to be moved first.
        std::ranges::stable_sort(parentsFirst, {}, [](const BodyState* state) { return Depth(state->body.node()); });

        std::vector<BulletBody*> moving;
        moving.reserve(parentsFirst.size());
        for (BodyState* state : parentsFirst) moving.push_back(&Copy(state->id, state, state->solids));
        for (ColliderState* state : colliders) {
            // Solids of a dynamic body are already part of that body's copy. The others, including
            // those on a body that is not dynamic, get a copy each, without an owner.
            const bool simulated = state->body && state->body->motion == Motion::Dynamic;
            if (!state->traits.isTrigger && !simulated) Copy(state->id, nullptr, {&state, 1});
        }
        DropUnwanted(copies);
        // Comes after the copies are made, because End looks them up with `at`, which throws if
        // one is missing.
        for (HingeState* hinge : hinges) Join(*hinge);
        DropUnwanted(mounts);

        Simulate(moving);
        Unhinge();
        for (BulletBody* body : moving) body->Store();
    }

private:
    struct Entry {
        std::unique_ptr<BulletBody> body;
        bool wanted = false;
    };
    /// Where a hinge sits, with its axis along z, as it stood at its first step.
    struct Mount {
        Id other = 0;
        Pose onBody, onOther;  ///< In the unscaled frames of the two nodes, or in the world.
        bool wanted = false;
    };
    /// Lasts for one step, so bodies can come, go and change under a hinge.
    struct Link {
        HingeState& state;
        std::unique_ptr<btHingeConstraint> constraint;
        // On the heap, as Bullet keeps a plain pointer to it while `links` may grow and move its
        // elements.
        std::unique_ptr<btJointFeedback> feedback;
    };

    BulletBody& Copy(Id id, BodyState* owner, std::span<ColliderState* const> solids) {
        Entry& entry = copies[id];
        // A copy is used again for as long as it fits the solids, and is otherwise replaced. Load
        // runs in both cases.
        if (!entry.body || !entry.body->Fits(solids)) entry.body = std::make_unique<BulletBody>(world, owner, solids);
        entry.wanted = true;
        entry.body->Load();
        return *entry.body;
    }

    const Mount& MountOf(const HingeState& hinge) {
        const Id other = hinge.other ? hinge.other->id : 0;
        const auto [found, isNew] = mounts.try_emplace(hinge.id);
        Mount& mount = found->second;
        // A new mount has `other` 0, just like a hinge to the world, so `isNew` is needed to tell
        // them apart. Later changes to the anchor or axis do not move an existing mount.
        if (isNew || mount.other != other) {
            const Node& node = hinge.joint.node();
            const Vec3 axis = node.Rotation() * Normalized(hinge.joint.axis);
            // Bullet's hinge turns about the z axis of its frames, so forward is turned onto the
            // axis. An axis of zero length falls back to `kRight`.
            const Pose pivot{node.ToWorld(hinge.joint.anchor), Quat(kForward, axis == Vec3(0) ? kRight : axis)};
            const Pose otherPose = hinge.other ? Pose::Of(hinge.other->body.node()) : Pose{};
            // The same pivot seen from both sides: without rotation, a body at x = 5, a pivot at 7
            // and the other body at 10 give 2 and -3. Without another body, the second pose is in
            // the world.
            mount = {other, Pose::Of(node).Inverse() * pivot, otherPose.Inverse() * pivot};
        }
        mount.wanted = true;
        return mount;
    }

    /// One end of a hinge. A body that Bullet does not move counts as part of the ground.
    std::pair<btRigidBody*, btTransform> End(const BodyState* state, const Pose& pivot) {
        if (!state) return {&ground, ToBullet(pivot)};
        // Worked out from the node in each step, so the hinge follows a body that is moved by
        // other means.
        if (state->motion != Motion::Dynamic) return {&ground, ToBullet(Pose::Of(state->body.node()) * pivot)};
        BulletBody& copy = *copies.at(state->id).body;
        // Bullet measures from the centre of mass: with that at height 1, a pivot at height 3
        // becomes 2.
        return {&copy.rigid(), ToBullet(Pose{-copy.CenterOfMass()} * pivot)};
    }

    void Join(HingeState& hinge) {
        const Mount& mount = MountOf(hinge);
        const auto [first, onFirst] = End(hinge.body, mount.onBody);
        const auto [second, onSecond] = End(hinge.other, mount.onOther);
        // Two ends on the ground, or on one body, leave nothing for a constraint to do.
        if (first == second) return;
        Link& link =
            links.emplace_back(Link{hinge, std::make_unique<btHingeConstraint>(*first, *second, onFirst, onSecond),
                                    std::make_unique<btJointFeedback>()});
        if (const auto limits = hinge.joint.limits) {
            link.constraint->setLimit(glm::radians(limits->x), glm::radians(limits->y));
        }
        link.constraint->setJointFeedback(link.feedback.get());
        world.addConstraint(link.constraint.get());
        hinge.load = 0;
        // `minmax` puts the lower id first, as Review does when it looks the pair up.
        if (hinge.other) joined.insert(std::minmax(hinge.body->id, hinge.other->id));
    }

    void Unhinge() {
        for (const Link& link : links) world.removeConstraint(link.constraint.get());
        links.clear();
        joined.clear();
    }

    // Substeps keep fast balls from passing through walls; unlike a swept test, they also keep the bounce.
    void Simulate(std::span<BulletBody* const> moving) {
        int substeps = links.empty() ? 1 : 2;
        // The body that needs the most substeps decides for the whole world.
        for (const BulletBody* body : moving) substeps = std::max(substeps, body->SubstepsNeeded());
        for (int i = 0; i < substeps; ++i) {
            for (BulletBody* body : moving) body->Accelerate(substeps);
            // With 0 as the most substeps, Bullet takes the given time as a single step instead of
            // cutting it into its own fixed ones.
            world.stepSimulation(clock::kStep / static_cast<float>(substeps), 0);
            for (const Link& link : links) {
                const btJointFeedback& felt = *link.feedback;
                // Bullet overwrites the feedback in each solve, so the largest force on either
                // body is kept across the substeps.
                link.state.load =
                    std::max({link.state.load, felt.m_appliedForceBodyA.length(), felt.m_appliedForceBodyB.length()});
            }
        }
    }

    /// Applies our layers and materials to the contacts of two colliders, and reports them.
    void Review(btPersistentManifold& manifold) {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            // A body may have several solids, so the colliders are looked up for each point.
            ColliderState& a = BulletBody::Of(*manifold.getBody0()).SolidAt(point.m_index0);
            ColliderState& b = BulletBody::Of(*manifold.getBody1()).SolidAt(point.m_index1);
            if (!a.Meets(b) || joined.contains(std::minmax(a.traits.body, b.traits.body))) {
                // Without points the solver has nothing to push with, so the two bodies pass
                // through each other.
                return manifold.clearManifold();
            }
            const PhysicsMaterial& first = a.collider.material;
            const PhysicsMaterial& second = b.collider.material;
            // The geometric mean: 0.9 and 0.4 give 0.6, and a friction of 0 on either side makes
            // the contact slide. The `max` keeps a negative product from the root.
            point.m_combinedFriction = std::sqrt(std::max(0.0f, first.friction * second.friction));
            point.m_combinedRestitution = std::max(first.bounciness, second.bounciness);
            // Bullet also keeps points that are near but do not touch yet. They stay with the
            // solver and are not reported.
            if (point.m_distance1 > kContactGap) continue;
            // Bullet would take the time to close the last gap out of the bounce.
            if (point.m_combinedRestitution > 0) point.m_distance1 = std::min(point.m_distance1, 0.0f);
            // Bullet's normal points from the second body to the first, as AddCollision expects.
            // Further points and substeps repeat the pair, and Merge keeps the first.
            contacts.AddCollision(a, b, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB));
        }
    }

    Contacts& contacts;
    // Each of these is given pointers to the ones before it, so the order of declaration matters.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Has no mass and is not added to the world; it serves only as the fixed end of hinges.
    btRigidBody ground{0, nullptr, nullptr};

    // Ids of bodies and of lone colliders share this map, so they must not coincide. It follows
    // `world` so that the copies are destroyed first.
    std::map<Id, Entry> copies;
    std::map<Id, Mount> mounts;
    std::vector<Link> links;
    std::set<std::pair<Id, Id>> joined;  ///< Bodies that share a hinge pass through each other.
};

Dynamics::Dynamics() = default;
// Defined here, where Mirror is complete, because deleting it needs the full type.
Dynamics::~Dynamics() = default;

void Dynamics::Step(std::span<BodyState* const> bodies, std::span<ColliderState* const> colliders,
                    std::span<HingeState* const> hinges, Contacts& contacts) {
    // The mounts go with the mirror, so hinges are measured afresh when a body next appears.
    if (bodies.empty()) return mirror.reset();
    // The mirror keeps a reference to these contacts, so later calls must pass the same object.
    if (!mirror) mirror = std::make_unique<Mirror>(contacts);
    mirror->Step(bodies, colliders, hinges);
}

}  // namespace throng::physics
