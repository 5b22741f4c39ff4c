// What the renderer finds in the scene, and what one camera sees of it. No GL here.
#pragma once

#include <array>

#include "engine/core/roster.h"
#include "engine/render/visuals.h"

namespace throng {

class ParticleSystem;

/// The running visual components, each list in order of enabling. There is one for each run.
struct Stage {
    Roster<MeshRenderer> meshes;
    Roster<ParticleSystem> particleSystems;
    Roster<Camera> cameras;
    Roster<Environment> environments;
    std::vector<std::weak_ptr<const Mesh>> meshesAhead;  ///< For the renderer to copy to the GPU.
};

/// A camera's pose and frustum at one moment, in the bent world.
class Viewpoint {
public:
    explicit Viewpoint(const Camera& camera);

    const Camera& camera;
    const Environment& environment;  ///< The current one, or the defaults.
    const Vec3 eye;
    const Quat rotation;
    const Vec3 forward;
    const Mat4 viewProjection;

    bool SeesLayerOf(const Node& node) const { return camera.layers & MaskOf(node.layer); }
    /// Whether any of a box along the world's axes may be in view.
    bool Sees(Vec3 center, Vec3 halfSize, bool bends) const;
    bool Sees(const MeshRenderer& renderer) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }

private:
    std::array<Vec4, 6> planes;  ///< Facing inward.
};

namespace quality {

/// Which meshes are lit pixel by pixel. The rest are lit at their vertices, which is all that a flat face needs.
enum class PixelLight { None, Round, All };

/// What a level means.
struct Profile {
    std::string_view name;
    float resolution;   ///< Of the 3D picture, as a share of the screen's.
    bool filtersEdges;  ///< Smooths them afterwards, from the picture alone.
    int samples;        ///< Above 0, multisampling.
    PixelLight pixelLight;
    bool waterGlints;
    bool shadows;
    float particleShare;
};

const Profile& CurrentProfile();

}  // namespace quality
}  // namespace throng
