/*
 * Throws particles in each late frame and works out where they are only when the renderer visits
 * them. A particle keeps its state at birth and an age: OnLateFrame ages them, removes the expired
 * and lets Emit throw new ones, and ForEachParticle derives position, size and colour from the
 * age. Particles that follow their node stay in its space until visited; the others are turned
 * into world space when thrown.
 */
#include "engine/render/particles.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/render/stage.h"
#include "engine/time/clock.h"

namespace throng {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

struct ParticleRandom : Random {};

/// Evenly over the cone of `spread` degrees round `axis`.
Vec3 DirectionWithin(Random& random, Vec3 axis, float spread) {
    // Even steps of the cosine cover a sphere evenly, while even angles would crowd round the
    // axis. A spread of 90 draws from 0 to 1, half the sphere; 180 draws from -1 to 1, all of it.
    const float along = random.Float(std::cos(glm::radians(std::min(spread, 180.0f))), 1);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float turn = random.Float(0, 2 * kPi);
    // The second vector must not be parallel to the axis, or the cross product would vanish, so a
    // steep axis takes kRight.
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    return axis * along + (side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn)) * across;
}

/// How far a velocity of 1 and an acceleration of 1 have each carried a particle against its drag.
struct Flight {
    float byVelocity, byAcceleration;
};

Flight FlightAfter(float seconds, float drag) {
    constexpr float kLeastDrag = 0.01f;
    // The formulas below divide by the drag; near 0 their limits take over.
    if (drag < kLeastDrag) return {seconds, seconds * seconds / 2};
    // Speed decays as exp(-drag * t), and this is its integral. With a drag of 2, one second
    // carries a velocity of 1 by 0.43 and an acceleration of 1 by 0.28, against 1 and 0.5 without
    // drag.
    const float coasted = -std::expm1(-drag * seconds) / drag;
    return {coasted, (seconds - coasted) / drag};
}

/// How many particles an emitter owes for the time between two moments since Play, its first burst aside.
int CountDue(const Emitter& emitter, double from, double to) {
    if (!emitter.looping) {
        from = std::min<double>(from, emitter.duration);
        to = std::min<double>(to, emitter.duration);
    }
    // Counts the whole ticks passed since the start, so no fraction is lost between frames: at 10
    // a second, 0.25 to 0.42 gives 4 - 2 = 2.
    const auto ticks = [&](double perSecond) { return int(std::floor(to * perSecond) - std::floor(from * perSecond)); };
    const bool repeats = emitter.looping && emitter.duration > 0;
    return ticks(emitter.rate) + (repeats ? ticks(1.0 / emitter.duration) * emitter.burst : 0);
}

float MeanScale(const Node& node) {
    return glm::dot(glm::abs(node.WorldScale()), Vec3(1.0f / 3));
}

}  // namespace

ParticleSystem::ParticleSystem(std::vector<Emitter> emitters) : emitters(std::move(emitters)) {}

// Particles still alive stay. The burst is only marked as due, and the next Emit throws it.
void ParticleSystem::Play() {
    elapsed = 0;
    burstDue = emitting = playing = true;
}

// Leaves `playing` set, so that OnLateFrame goes on ageing the particles and raises onStopped
// after the last one.
void ParticleSystem::Stop() {
    emitting = false;
}

void ParticleSystem::Clear() {
    particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return emitting || !particles.empty();
}

void ParticleSystem::OnEnable() {
    PerRun<Stage>().particleSystems.Join(*this, slot);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    PerRun<Stage>().particleSystems.Leave(slot);
    emitting = playing = false;
    Clear();
}

// Ageing comes before emitting, so a new particle is first drawn at age 0.
void ParticleSystem::OnLateFrame() {
    if (!playing) return;
    const float seconds = clock::Delta();
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) Emit(seconds);
    if (IsPlaying()) return;
    // Cleared ahead of the event, so that a Play called by a listener is not undone.
    playing = false;
    onStopped();
}

void ParticleSystem::Emit(float seconds) {
    for (size_t i = 0; i < emitters.size(); ++i) {
        const int count = CountDue(emitters[i], elapsed, elapsed + seconds) + (burstDue ? emitters[i].burst : 0);
        for (int thrown = 0; thrown < count; ++thrown) Throw(i);
    }
    burstDue = false;
    elapsed += seconds;
    // A lone burst with a duration of 0 leaves in the first frame, and emitting ends there.
    emitting = std::ranges::any_of(emitters, [&](const Emitter& e) { return e.looping || elapsed < e.duration; });
}

void ParticleSystem::Throw(size_t emitterIndex) {
    const Emitter& emitter = emitters[emitterIndex];
    Random& random = PerRun<ParticleRandom>();
    const auto draw = [&](Span span) { return random.Float(span.min, span.max); };
    const int colorCount = static_cast<int>(emitter.colors.size());

    Particle particle{
        .emitter = emitterIndex,
        .origin = emitter.area * Vec3{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})},
        .velocity = DirectionWithin(random, Normalized(emitter.direction), emitter.spread),
        .axis = DirectionWithin(random, kUp, 180),
        .color = colorCount > 0 ? emitter.colors[random.Int(0, colorCount)] : kWhite,
        .life = draw(emitter.life),
        .size = draw(emitter.size),
        .spin = draw(emitter.spin),
        // The first of a system is always drawn: it may be the only one, a flash or a ring.
        .rank = particles.empty() || particles.back().emitter != emitterIndex ? 0 : random.Float(),
    };
    particle.velocity *= draw(emitter.speed);
    // One that does not spin keeps the pose it was modelled in.
    particle.angle = particle.spin == 0 ? 0 : draw({0, 360});
    if (!emitter.followsNode) {
        particle.origin = node().ToWorld(particle.origin);
        // The 3x3 part drops the node's translation but keeps its rotation and scale, so a larger
        // node also throws faster.
        particle.velocity = glm::mat3(node().WorldMatrix()) * particle.velocity;
        particle.size *= MeanScale(node());
    }
    particles.push_back(particle);
}

void ParticleSystem::ForEachParticle(float share, const std::function<void(const Sample&)>& visit) const {
    if (particles.empty()) return;
    const Quat nodeRotation = node().Rotation();
    const float nodeScale = MeanScale(node());
    for (const Particle& particle : particles) {
        // The emitter list is public and may have shrunk since the throw, and a life of 0 would
        // divide by zero below. At a share of 0.5, a rank of 0.3 is drawn and one of 0.7 is not.
        if (particle.rank > share || particle.emitter >= emitters.size() || particle.life <= 0) continue;
        const Emitter& emitter = emitters[particle.emitter];
        const Flight flight = FlightAfter(particle.age, emitter.drag);
        const float progress = particle.age / particle.life;
        const float angle = particle.angle + particle.spin * particle.age;

        Sample sample{emitter,
                      particle.origin + particle.velocity * flight.byVelocity,
                      AngleAxis(angle, particle.axis),
                      angle,
                      particle.size * emitter.sizeOverLife.Evaluate(progress),
                      particle.color * tint * kWhite.WithAlpha(emitter.alphaOverLife.Evaluate(progress))};
        if (emitter.followsNode) {
            sample.position = node().ToWorld(sample.position);
            sample.rotation = nodeRotation * sample.rotation;
            sample.size *= nodeScale;
        }
        // Added after the node's transform, so that gravity pulls down in the world however the
        // node is turned.
        sample.position += kGravity * emitter.gravity * flight.byAcceleration;
        visit(sample);
    }
}

}  // namespace throng
