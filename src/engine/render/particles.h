// Particles: many small copies of one mesh, thrown from a node. They use a random sequence of their own.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace throng {

/// Each particle draws its own value between the two.
struct Span {
    float min = 0;
    float max = 0;
};

struct Emitter {
    MeshRef mesh;  ///< About one unit across; without one, a soft round spot that faces the camera.
    MaterialRef material;
    bool facesCamera = false;
    std::vector<Color> colors{kWhite};  ///< Each particle takes one.

    int burst = 12;      ///< Thrown at the start of each cycle.
    float rate = 0;      ///< And so many a second during it.
    float duration = 0;  ///< Seconds of one cycle.
    bool looping = false;

    Vec3 area{0};          ///< Half the size of the box in which they are born.
    Vec3 direction = kUp;  ///< In the node's space.
    float spread = 180;    ///< Degrees off `direction`; 180 is all round.
    Span speed{2, 4};
    Span life{0.5f, 0.8f};  ///< Seconds.
    Span size{0.2f, 0.3f};
    Span spin{0, 0};    ///< Degrees a second, about a random axis.
    float gravity = 0;  ///< 1 falls like a stone.
    float drag = 0;
    Curve sizeOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
    Curve alphaOverLife{{0, 1}};
    bool followsNode = false;  ///< Otherwise they stay in the world where they were thrown.
};

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(std::vector<Emitter> emitters = {});

    std::vector<Emitter> emitters;
    Color tint = kWhite;
    bool playOnEnable = true;
    /// Raised when it has stopped emitting and its last particle is gone.
    Event<> onStopped;

    /// Starts the cycle anew. The burst leaves from wherever the node is at the end of this frame.
    void Play();
    /// Lets the living particles run out.
    void Stop();
    void Clear();
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// A particle as it is now, in the world.
    struct Sample {
        const Emitter& emitter;
        Vec3 position;
        Quat rotation;
        float roll;  ///< Degrees, for one that faces the camera.
        float size;
        Color color;
    };
    /// For the renderer: visits about `share` of the living particles, the same ones in every frame.
    void ForEachParticle(float share, const std::function<void(const Sample&)>& visit) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// As it was thrown. Its flight is worked out from its age, and only when it is drawn.
    struct Particle {
        size_t emitter;
        Vec3 origin, velocity, axis;
        Color color;
        float life, size, angle, spin;
        float rank;  ///< From 0 to 1; the low ranks are the ones drawn at a low quality.
        float age = 0;
    };

    void Emit(float seconds);
    void Throw(size_t emitterIndex);

    std::vector<Particle> particles;
    double elapsed = 0;  ///< Seconds since Play.
    bool burstDue = false;
    bool emitting = false;
    bool playing = false;
    RosterSlot slot;
};

}  // namespace throng
