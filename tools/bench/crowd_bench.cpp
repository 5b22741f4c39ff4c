// What one physics step costs for a crowd, and what the same spheres cost in a plain Bullet world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"

namespace throng {
namespace {

constexpr float kRadius = 0.2f;
constexpr float kDrag = 18;
constexpr float kPull = 35;
constexpr int kSettlingSteps = 100;
constexpr int kSensors = 30;
constexpr float kSensorSpacing = 5;
constexpr float kRunSpeed = 10;

/// A loose sunflower round the origin.
Vec3 StartOf(int unit) {
    const float angle = 2.4f * static_cast<float>(unit);
    // The distance grows with the root of the index, which keeps the density even: unit 0 is at
    // the origin, unit 100 at 1.2 * 0.2 * 10 = 2.4 from it.
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (1.2f * kRadius * std::sqrt(static_cast<float>(unit)));
}

class Puller : public Component {
public:
    explicit Puller(RigidBody& body) : body(body) {}
    void OnStep() override { body.AddForce(Normalized(-node().LocalPosition()) * kPull); }

private:
    RigidBody& body;
};

class Sensor : public Component {
public:
    explicit Sensor(int& entries) : entries(entries) {}
    void OnTriggerEnter(Collider&) override { ++entries; }

private:
    int& entries;
};

void CrowdStep(benchmark::State& state) {
    // Declared before the engine so that it outlives it; each sensor holds a reference to this
    // count.
    int entries = 0;
    Engine engine;
    Node& group = scenes::NewRoot("Group");
    for (int i = 0; i < state.range(0); ++i) {
        Node& unit = group.AddChild("Unit", StartOf(i));
        auto& body = unit.Add<RigidBody>();
        body.drag = kDrag;
        body.useGravity = false;
        body.constraints = kFreezeY | kFreezeRotation;
        unit.Add<SphereCollider>(kRadius);
        unit.Add<Puller>(body);
    }
    for (int i = 0; i < kSensors; ++i) {
        Node& sensor = scenes::NewRoot("Sensor").SetPosition(kForward * (kSensorSpacing * static_cast<float>(i)));
        sensor.Add<BoxCollider>(Vec3(10, 2.5f, 0.5f)).AsTrigger();
        sensor.Add<Sensor>(entries);
    }
    const auto step = [&] {
        const float z = group.Position().z + kRunSpeed * clock::kStep;
        // The sensors stand from 0 to 145, 5 apart, so wrapping at 30 * 5 = 150 brings the crowd
        // round to them again however long the benchmark runs.
        group.SetPosition(kForward * std::fmod(z, kSensors * kSensorSpacing));
        engine.Frame(clock::kStep);
    };
    for (int i = 0; i < kSettlingSteps; ++i) step();
    for (auto _ : state) step();
    // Without a single entry the time would leave out the trigger work. Entries during the
    // settling steps count too.
    if (entries == 0) state.SkipWithError("the crowd met no sensor");
}
BENCHMARK(CrowdStep)->Arg(300)->Arg(600)->Arg(1000)->Arg(1200)->Unit(benchmark::kMillisecond);

void BareBullet(benchmark::State& state) {
    btSphereShape sphere(kRadius);
    // The world keeps pointers to the bodies, and a deque leaves its elements in place as it
    // grows. Declared before the world, they are destroyed after it, as its destructor still
    // reaches them.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, 0, 0});
    for (int i = 0; i < state.range(0); ++i) {
        btRigidBody& body = bodies.emplace_back(1.0f, nullptr, &sphere);
        body.translate({StartOf(i).x, 0, StartOf(i).z});
        body.setLinearFactor({1, 0, 1});
        body.setAngularFactor(0);
        // Bodies at rest would otherwise fall asleep and drop out of the step's cost.
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
    }
    const auto step = [&] {
        for (btRigidBody& body : bodies) {
            // safeNormalize copes with a zero vector, which unit 0 gives at the first step.
            btVector3 inward = -body.getCenterOfMassPosition();
            const btVector3 gain = inward.safeNormalize() * kPull * clock::kStep;
            // With a step of 0.02 s the gain is 0.7 and the factor 0.64, so the speed of a sphere
            // that touches nothing tends to 0.448 / 0.36, about 1.24.
            body.setLinearVelocity((body.getLinearVelocity() + gain) * (1 - kDrag * clock::kStep));
        }
        // With 0 substeps Bullet advances once by exactly the time given, instead of cutting it
        // into fixed steps of its own.
        world.stepSimulation(clock::kStep, 0);
    };
    for (int i = 0; i < kSettlingSteps; ++i) step();
    for (auto _ : state) step();
}
BENCHMARK(BareBullet)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace throng
