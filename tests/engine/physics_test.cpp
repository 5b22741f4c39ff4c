/*
 * Runs a live engine in frames of one physics step and checks where bodies end up and which
 * callbacks they cause. The Physics fixture builds the nodes and drives the frames, Puller feeds a
 * force into its body, and Listener turns callbacks into strings whose order is compared. Units
 * come from a pool, so a recycled node can come back under another name with its components still
 * attached. Tests that loop over several setups destroy the nodes of one round before the next, or
 * the old bodies would take part in it.
 */
#include "engine/physics/physics.h"

#include "engine/scene/prefab.h"
#include "engine/time/clock.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kRadius = 0.2f;

/// Pulls its body toward its parent.
struct Puller : Component {
    float force = 0;
    // The strength does not depend on the distance, so a unit in a packed crowd keeps pressing
    // inward. The direction comes from the local position, which makes the parent's origin the
    // target wherever the parent moves.
    void OnStep() override { node().Get<RigidBody>().AddForce(Normalized(-node().LocalPosition()) * force); }
};

// Keeps a log such as "enter Unit" or "part Friend". Stays are only counted, since they repeat for
// as long as a contact lasts.
struct Listener : Component {
    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    int stays = 0;

    void OnTriggerEnter(Collider& other) override { Enter("enter ", other); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.node().name); }
    void OnCollisionEnter(const Collision& hit) override { Enter("hit ", hit.other); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& hit) override { heard.push_back("part " + hit.other.node().name); }
    void Enter(const std::string& what, Collider& other) {
        // The name is logged before the hook runs, because the hook may recycle, rename or destroy
        // the other node.
        heard.push_back(what + other.node().name);
        onEnter(other);
    }
};

// Separate from the prefab because a test alters these settings and has to put them back on a
// reused node.
void MakePlanar(Node& unit) {
    auto& body = unit.Get<RigidBody>();
    body.drag = 18;
    body.useGravity = false;
    body.constraints = kFreezeY | kFreezeRotation;
    unit.Get<Collider>().isTrigger = false;
}

Prefab UnitPrefab() {
    return {"Unit", [](Node& unit) {
                unit.Add<RigidBody>();
                unit.Add<SphereCollider>(kRadius);
                unit.Add<Puller>();
                MakePlanar(unit);
            }};
}

class Physics : public EngineTest {
protected:
    // Each frame lasts exactly one step, so the count is also the number of physics steps.
    void Steps(int count = 1) {
        for (int i = 0; i < count; ++i) engine->Frame(clock::kStep);
    }
    static Node& At(std::string_view name, Vec3 position = {}) { return scenes::NewRoot(name).SetPosition(position); }
    // The position is local to the parent when there is one. Name and pull are set after every
    // spawn, since a pooled node may still carry those of its last use.
    static Node& Unit(Node* parent, Vec3 position, float pull = 0, std::string_view name = "Unit") {
        Node& unit = pool::Spawn(UnitPrefab(), parent, position);
        unit.name = name;
        unit.Get<Puller>().force = pull;
        return unit;
    }
    static Node& Box(std::string_view name, Vec3 position, Vec3 size = Vec3(1)) {
        return At(name, position).Add<BoxCollider>(size).node();
    }
    // A trigger box without a body, so whatever enters it is heard by the sensor's own Listener.
    static Listener& Sensor(std::string_view name, Vec3 position, Vec3 size = Vec3(1)) {
        return Box(name, position, size).Get<Collider>().AsTrigger().node().Add<Listener>();
    }
    static std::vector<Vec3> Places(const Node& group) {
        std::vector<Vec3> places;
        for (const Node* unit : group.Children()) places.push_back(unit->LocalPosition());
        return places;
    }
};

TEST_F(Physics, ACrowdSpawnedOnOneSpotPacksIntoACalmRoundBlob) {
    struct Case {
        int count;
        float pull;
    };
    for (const auto [count, pull] : {Case{1, 100}, {2, 35}, {7, 100}, {60, 35}, {300, 200}, {500, 35}, {1200, 100}}) {
        SCOPED_TRACE(count);
        Node& group = At("Group", {0, 0, 500});
        // The radius of a disc that the units fill to 90 percent, close to the densest packing of
        // equal circles. For 500 units it is 0.2 * sqrt(500 / 0.9), about 4.71.
        const float packedRadius = kRadius * std::sqrt(static_cast<float>(count) / 0.9f);
        float farthest = 0;
        for (int step = 0; step < 250; ++step) {
            // At most 20 units join per step, so 1200 need 60 of the 250 steps. The offset of 0.01
            // keeps the spawn point off the parent's origin, where the pull would have no
            // direction.
            for (int i = 0; i < 20 && group.ChildCount() < count; ++i) Unit(&group, {0.01f, 0, 0}, pull);
            // The group sways and advances while the crowd packs. Places are read relative to the
            // group, so this motion does not count as movement of the units.
            group.Translate({0.05f * std::sin(static_cast<float>(step)), 0, 0.2f});
            Steps();
            // Taken over the whole run, so units flung outward while the pile bursts apart are
            // caught even if they return later.
            for (const Vec3& place : Places(group)) farthest = std::max(farthest, glm::length(place));
        }
        const auto before = Places(group);
        // One more step with the group at rest gives the mean drift per unit, which must stay
        // below 0.002 for the crowd to count as calm.
        Steps();
        const auto places = Places(group);
        float closest = kInfinity, radius = 0, moved = 0;
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < i; ++j) closest = std::min(closest, glm::distance(places[i], places[j]));
            radius = std::max(radius, glm::length(places[i]));
            moved += glm::distance(places[i], before[i]) / static_cast<float>(count);
        }
        // Neighbours may overlap by up to a tenth of their diameter: 0.36 instead of 0.4.
        EXPECT_GT(closest, 2 * kRadius * 0.9f);
        EXPECT_LT(radius, packedRadius * 1.1f + kRadius);
        EXPECT_LT(farthest, packedRadius * 1.3f + 1);
        EXPECT_LT(moved, 0.002f);
        DestroyNow(group);
    }
}

// Runs the same push on a planar solid, a planar trigger and an unconstrained body, which must all
// agree.
TEST_F(Physics, DragAndAForceOfOneStepAreTheSameOnEveryPath) {
    Node& planar = Unit(nullptr, {});
    Node& free = Unit(nullptr, {0, 0, 5});
    free.Get<Collider>().isTrigger = true;
    Node& general = Unit(nullptr, {0, 0, 10});
    general.Get<RigidBody>().constraints = kFreezeNothing;
    for (Node* node : {&planar, &free, &general}) {
        auto& body = node->Get<RigidBody>();
        body.mass = 2;
        body.AddForce({100, 0, 0});
        Steps(2);
        // With a step of 0.02 the push gives 100 / 2 * 0.02 = 1, and a drag of 18 keeps 1 - 18 *
        // 0.02 = 0.64 of it per step. Two steps leave 0.64 * 0.64. A force that lasted into the
        // second step would leave about 1.05.
        EXPECT_NEAR(body.velocity.x, 0.64f * 0.64f, 1e-3f);
    }
}

TEST_F(Physics, SolidsOfEveryKindBlockASphereThatItsParentCarries) {
    // Each solid turns its near side to z = 4 once placed at z = 5. The thin plate does it with 5
    // - 0.975 - 0.025.
    const std::function<void(Node&)> solids[] = {
        [](Node& node) { node.Add<BoxCollider>(Vec3(4, 2, 0.05f), Vec3(0, 0, -0.975f)); },
        [](Node& node) { node.Add<CapsuleCollider>(1.0f, 4.0f, Vec3(0), Axis::X); },
        [](Node& node) { node.Add<CylinderCollider>(1.0f, 2.0f).node().Add<RigidBody>().isKinematic = true; },
        [](Node& node) { node.Add<BoxCollider>(Vec3(2)).node().Add<RigidBody>().useGravity = false; },
    };
    for (const auto& build : solids) {
        Node& group = At("Group");
        Node& solid = At("Solid", {0, 0, 5});
        build(solid);
        auto& listener = solid.Add<Listener>();
        Node& unit = Unit(&group, {});
        for (int i = 0; i < 20; ++i) {
            // The parent carries the unit 14 units in all, well beyond the solid. One move of 0.7
            // is longer than the plate is thick, so testing only the end positions could miss it.
            group.Translate({0, 0, 0.7f});
            Steps();
        }
        EXPECT_NEAR(unit.Position().z, 4 - kRadius, 0.02f);
        // A single hit over all the steps: a lasting contact must not be entered again.
        EXPECT_THAT(listener.heard, ElementsAre("hit Unit"));
        DestroyNow(group);
        DestroyNow(solid);
    }
}

TEST_F(Physics, SpheresOfTwoCrowdsCollideOnlyAtOneHeight) {
    // The floor's top is at -0.1 and the units reach down to -0.2. They touch it, yet their frozen
    // height keeps them from being lifted.
    Box("Floor", {0, -0.6f, 0}, {20, 1, 20});
    Node& ours = Unit(&At("Ours", {0, 0, 1}), {0, 0, -2}, 35, "Friend");
    Node& theirs = Unit(&At("Theirs", {0, 0, -1}), {0, 0, 2}, 35, "Enemy");
    Node& above = Unit(nullptr, {0, 0.3f, 0}, 0, "Jumper");
    auto& listener = theirs.Add<Listener>();
    Steps(100);
    EXPECT_NEAR(theirs.Position().z - ours.Position().z, 2 * kRadius, 0.01f);
    // With the two units at z = -0.2 and 0.2, the jumper's centre is about 0.36 from theirs. Full
    // spheres would collide at less than 0.4, so only the difference in height spares it.
    EXPECT_EQ(above.Position(), Vec3(0, 0.3f, 0));
    EXPECT_GT(listener.stays, 30);

    ours.Get<Collider>().isTrigger = true;
    Steps();
    // Becoming a trigger ends the collision and begins an overlap in the same step, in that order.
    EXPECT_THAT(listener.heard, ElementsAre("hit Floor", "hit Friend", "part Friend", "enter Friend"));
}

TEST_F(Physics, AUnitFallsAsATriggerAndIsWholeAgainAfterPooling) {
    Box("Floor", {0, -1, 0}, {9, 1, 9});
    auto& bottom = Sensor("Bottom", {0, -4, 0}, {9, 0.01f, 9});
    bottom.onEnter = [](Collider& other) { pool::Recycle(other.node()); };
    Node& unit = Unit(nullptr, {});
    Steps();
    auto& body = unit.Get<RigidBody>();
    body.drag = 1;
    body.useGravity = true;
    body.constraints = kFreezeNothing;
    // As a trigger the unit falls through the floor, whose top is at -0.5, and reaches the sensor
    // at -4.
    unit.Get<Collider>().isTrigger = true;
    Steps(100);
    // The exit is still reported although the enter hook has already recycled the unit.
    EXPECT_THAT(bottom.heard, ElementsAre("enter Unit", "exit Unit"));

    // The pool must hand back the very same node, or the checks on the old body reference below
    // would prove nothing.
    ASSERT_EQ(&Unit(nullptr, {}), &unit);
    EXPECT_EQ(body.velocity, Vec3(0));
    MakePlanar(unit);
    Unit(nullptr, {0.1f, 0, 0});
    Steps(10);
    // Two solid units with centres 0.1 apart have to part to about 0.4. Half of that push takes
    // this one to about -0.15, which shows it is solid again.
    EXPECT_LT(unit.Position().x, -0.1f);
    EXPECT_EQ(unit.Position().y, 0);
}

TEST_F(Physics, ATriggerIsEnteredOnceWhateverMovesAndWhoeverTheParentIs) {
    auto& sensor = Sensor("Sensor", {});
    // Turned by 45 degrees, the blade reaches 0.707 along x and z, down to 0.493. The bounding
    // boxes overlap the sensor's edge at 0.5, but the shapes do not touch.
    Node& blade = Sensor("Blade", {1.2f, 0, 1.2f}).node().SetLocalEuler({0, 45, 0});
    Node& unit = Unit(nullptr, {0, 0, -3});
    Steps(2);
    EXPECT_THAT(sensor.heard, IsEmpty());
    // Now a corner reaches x = 0.393, inside the sensor. Without the turn the near face would stop
    // at 0.6 and miss.
    blade.SetPosition({1.1f, 0, 0});
    unit.SetPosition({});
    Steps(3);
    // The unit stays in place in the world, so a new parent must cause neither an exit nor a
    // second enter.
    unit.SetParent(&At("Other", {7, 0, 0}));
    Steps(3);
    blade.Get<Collider>().SetEnabled(false);
    Steps();
    EXPECT_THAT(sensor.heard, ElementsAre("enter Blade", "enter Unit", "exit Blade"));
}

TEST_F(Physics, AThinTriggerCatchesAUnitThatCrossesItInOneLongFrame) {
    auto& gate = Sensor("Gate", {}, {5, 2, 0.1f});
    Node& unit = Unit(nullptr, {0, 0, -0.6f});
    Steps();
    // Jumps from one side to the other, ending 0.35 clear of the gate. Neither end position
    // overlaps it, so only the path between them can reveal the crossing.
    unit.Translate({0, 0, 1.2f});
    Steps(2);
    EXPECT_THAT(gate.heard, ElementsAre("enter Unit", "exit Unit"));
}

// The sensors end at z = -0.05 and 0.05, so each unit at z = 0 touches both in the same step. By
// the time the second sensor's turn comes, the first one's hook has removed two of the units.
TEST_F(Physics, QueuedContactsOfWhatACallbackRemovesAreDropped) {
    auto& first = Sensor("First", {0, 0, -2}, {9, 1, 3.9f});
    auto& second = Sensor("Second", {0, 0, 2}, {9, 1, 3.9f});
    Unit(nullptr, {-2, 0, 0}, 0, "Pooled");
    Unit(nullptr, {0, 0, 0}, 0, "Destroyed");
    Unit(nullptr, {2, 0, 0}, 0, "Spared");
    first.onEnter = [](Collider& other) {
        // The fault ends the hook here, so the unit is not recycled, and the second sensor must
        // still hear of it.
        if (other.node().name == "Spared") Fail("a faulty hook");
        if (other.node().name == "Destroyed") return DestroyNow(other.node());
        pool::Recycle(other.node());
        // Takes the node just recycled and renames it, far outside both sensors. The first
        // sensor's exit therefore reads "Reused", and the second must not take the living node for
        // the one it had queued.
        Unit(nullptr, {50, 0, 0}, 0, "Reused");
    };
    Steps(3);
    EXPECT_THAT(first.heard, ElementsAre("enter Pooled", "enter Destroyed", "enter Spared", "exit Reused"));
    EXPECT_THAT(second.heard, ElementsAre("enter Spared"));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(Physics, AFastBallKeepsBouncingBetweenThinWalls) {
    Box("Left", {-3, 0, 0}, {0.1f, 9, 9});
    Box("Right", {3, 0, 0}, {0.1f, 9, 9});
    for (const float speed : {10.0f, 17.0f, 30.0f}) {
        Node& ball = At("Ball");
        ball.Add<SphereCollider>(0.15f).material = {.friction = 0, .bounciness = 1};
        auto& listener = ball.Add<Listener>();
        auto& body = ball.Add<RigidBody>();
        body.useGravity = false;
        body.AddForce({speed, 0, 0}, ForceMode::Impulse);
        Steps(200);
        EXPECT_LT(std::abs(ball.Position().x), 3);
        EXPECT_NEAR(glm::length(body.velocity), speed, speed * 0.02f);
        // The ball's centre runs between -2.8 and 2.8, so it meets the right wall once every 11.2
        // units. 200 steps last 4 seconds, which gives about 3.6 hits at speed 10 and 10.7 at 30.
        EXPECT_NEAR(static_cast<float>(std::ranges::count(listener.heard, "hit Right")), speed * 4 / 11.2f, 1.1f);
        DestroyNow(ball);
    }
}

TEST_F(Physics, ABodyAddedAtRunTimeRestsOnTheSolidsThatItMeets) {
    Box("Floor", {0, -0.5f, 0}, {9, 1, 9});
    Box("Shelf", {0, 2, 0}, {9, 0.2f, 9}).layer = 3;
    Node& shard = At("Shard", {0, 4, 0});
    Steps();
    // The foot's underside is 1.5 below the shard, hence the resting height of 1.5. Its mask
    // leaves out layer 3, so it drops through the shelf.
    shard.AddChild("Foot", {0, -1, 0}).Add<BoxCollider>(Vec3(2, 1, 2)).meets = ~MaskOf(3);
    shard.AddChild("Head", {0, 9, 0}).Add<SphereCollider>(0.1f);
    auto& listener = shard.Add<Listener>();
    // The body comes after the colliders of the children and has to gather them. Their contacts
    // are then heard on the shard itself.
    shard.Add<RigidBody>().constraints = kFreezeRotation;
    Steps(100);
    EXPECT_NEAR(shard.Position().y, 1.5f, 0.03f);
    EXPECT_THAT(listener.heard, ElementsAre("hit Floor"));
}

TEST_F(Physics, HingesSwingFollowTheirHookAndBreak) {
    Node& hook = At("Hook", {0, 5, 0});
    hook.Add<RigidBody>().isKinematic = true;
    // Hangs a part one unit below the given node, with the anchor one unit above the part's
    // centre, so the hinge sits on the parent's origin. The axis points forward, which makes the
    // swing a turn about z.
    const auto hang = [](Node& from) -> HingeJoint& {
        Node& part = from.AddChild("Part", {0, -1, 0});
        part.Add<BoxCollider>(Vec3(0.5f, 1.5f, 0.5f));
        part.Add<RigidBody>().drag = 1;
        auto& hinge = part.Add<HingeJoint>();
        hinge.connectedBody = from.Get<RigidBody>();
        hinge.anchor = kUp;
        hinge.axis = kForward;
        return hinge;
    };
    // The handle turns false once its joint is gone, which is how the breaks below are seen. The
    // nodes outlive their joints, so plain references do for them.
    Handle<HingeJoint> top = hang(hook);
    Node& trunk = top->node();
    Handle<HingeJoint> joint = hang(trunk);
    Node& limb = joint->node();
    top->limits = Vec2(-5, 20);
    trunk.Get<RigidBody>().velocity = {6, 0, 0};
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
        // The hook moves along the hinge axis, across the swing, so the joints must drag the parts
        // along while they turn.
        hook.Translate({0, 0, 0.05f});
        Steps();
        widest = std::max(widest, DeltaAngle(0, trunk.LocalEuler().z));
    }
    EXPECT_NEAR(widest, 20, 4);
    EXPECT_LT(glm::distance(trunk.ToWorld(kUp), hook.Position()), 0.05f);
    EXPECT_LT(glm::distance(limb.ToWorld(kUp), trunk.Position()), 0.05f);

    Steps(100);
    // A limit of 0 gives way under any load, while 100 is enough for the trunk at its first mass.
    // At mass 50 its weight is near 490, and the top hinge has to break too.
    joint->breakForce = 0;
    top->breakForce = 100;
    Steps(80);
    EXPECT_FALSE(joint);
    EXPECT_LT(limb.Position().y, -1);
    ASSERT_TRUE(top);
    trunk.Get<RigidBody>().mass = 50;
    Steps(3);
    EXPECT_FALSE(top);
}

TEST_F(Physics, RaysSeeCollidersWhereTheyAreNow) {
    Node& plane = Box("Plane", {}, {10, 0, 10});
    plane.layer = 7;
    Steps();
    // No step runs between this move and the ray, so the query itself must pick up the new place.
    plane.SetPosition({0, 0, 300});
    const Ray slanted{{1, 10, 290}, Normalized({0, -1, 1})};
    const auto hit = physics::Raycast(slanted, MaskOf(7));
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, Vec3(1, 0, 300)), 1e-3f);
    EXPECT_GT(hit->normal.y, 0.7f);
    EXPECT_FALSE(physics::Raycast(slanted, MaskOf(0)));
    // The way to the plane is 10 * sqrt(2), about 14.14, so a reach of 14 falls just short.
    EXPECT_FALSE(physics::Raycast(slanted, kAllLayers, 14));

    At("Drum", {0, 0, 20}).Add<CylinderCollider>(1.0f, 4.0f, Vec3(0), Axis::Z);
    At("Ball", {0, 0, 10}).SetLocalScale(2).Add<SphereCollider>(0.5f).AsTrigger();
    // The ball's radius is 0.5 scaled to 1, and at x = 0.6 the ray meets it 0.8 before its centre,
    // at 9.2. The drum's flat end is at 20 - 2 = 18. The mask leaves out the plane, which lies
    // level with this ray.
    const auto hits = physics::RaycastAll({{0.6f, 0, 0}, kForward}, MaskOf(0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 9.2f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 18, 1e-3f);
    // 0.8 on both axes is 1.13 from the centre line: inside the bounding boxes, outside the round
    // shapes.
    EXPECT_THAT(physics::RaycastAll({{0.8f, 0.8f, 0}, kForward}), IsEmpty());
    // The query reaches from 13.5 to 18.5, past the drum's end at 18 but short of the ball's far
    // side at 11.
    EXPECT_THAT(physics::OverlapSphere({0, 0, 16}, 2.5f), ElementsAre(hits[1].collider.Get()));
}

TEST_F(Physics, ABodyIsDrawnMovingEvenlyThoughFramesOutnumberSteps) {
    Node& unit = Unit(nullptr, {});
    unit.Get<RigidBody>().drag = 0;
    unit.Get<RigidBody>().velocity = {6, 0, 0};
    Frames(3);
    std::vector<float> drawn;
    // The position is read while the frame is drawn, where it is blended between steps. At speed 6
    // each frame must advance it by an even 0.1.
    for (int i = 0; i < 12; ++i) engine->Frame(kFrame, [&] { drawn.push_back(unit.Position().x); });
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 0.1f, 1e-3f);
    // Outside drawing the simulated position counts. The 12 here is steps, not frames: 15 frames
    // last 0.25 seconds, which holds twelve whole steps of 0.02.
    EXPECT_NEAR(unit.Position().x, 12 * 6 * clock::kStep, 1e-3f);
}

}  // namespace
}  // namespace throng
