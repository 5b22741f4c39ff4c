// Bullet's copy of one dynamic body with all its solid colliders, or of one solid that only game code moves.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/state.h"

namespace throng::physics {

class BulletBody {
public:
    /// `owner` is none for a solid that the simulation does not move.
    BulletBody(btDynamicsWorld& world, BodyState* owner, std::span<ColliderState* const> solids);
    ~BulletBody();
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    static BulletBody& Of(const btCollisionObject& object) {
        return *static_cast<BulletBody*>(object.getUserPointer());
    }

    /// False once the solids differ from those that it was built from.
    bool Fits(std::span<ColliderState* const> solids) const;
    /// Takes over the pose and, for a dynamic body, the fields and forces of this step.
    void Load();
    /// Adds one substep's share of the forces.
    void Accelerate(int substeps);
    /// Gives the results to the owner and its node.
    void Store();

    /// How many substeps keep it from passing through anything.
    int SubstepsNeeded() const;
    /// The collider behind the child index of a contact point.
    ColliderState& SolidAt(int index) const;
    btRigidBody& rigid() { return *body; }
    /// The centre of mass, in the unscaled frame of the owner's node.
    Vec3 CenterOfMass() const { return center; }

private:
    struct Part {
        ColliderState* solid;
        Id id;
        ColliderState::Traits traits;
        Shape shape;  ///< In the body's frame.
        std::unique_ptr<btConvexShape> form;
    };

    Pose Frame(const ColliderState* firstSolid) const;
    btCollisionShape& Assemble();
    void LoadMotion();

    btDynamicsWorld& world;
    BodyState* owner;
    std::vector<Part> parts;
    Vec3 center{0};
    float thinnest = kInfinity;  ///< The least half size of any part.
    Vec3 gain{0};                ///< The velocity that this step's forces add.
    std::unique_ptr<btCollisionShape> whole;
    std::unique_ptr<btRigidBody> body;
};

}  // namespace throng::physics
