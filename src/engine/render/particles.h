// Particles: many small copies of one mesh, thrown from a node. They use a random sequence of their own.
#pragma once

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

    Vec3 area{0};           ///< Half the size of the box in which they are born.
    Vec3 direction = kUp;   ///< In the node's space.
    float spread = 180;     ///< Degrees off `direction`; 180 is all round.
    Span speed{2, 4};
    Span life{0.5f, 0.8f};  ///< Seconds.
    Span size{0.2f, 0.3f};
    Span spin{0, 0};  ///< Degrees a second, about a random axis.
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

    void Play();
    /// Lets the living particles run out.
    void Stop();
    void Clear();
    bool IsPlaying() const;
};

}  // namespace throng
