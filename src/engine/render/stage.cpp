/*
 * Works out what a camera can see, and holds the quality level with its table of profiles. A
 * Viewpoint takes the camera's pose and matrix once, draws six planes from the matrix and tests
 * boxes against them; a mesh is first reduced to a box along the world's axes. It refers to its
 * camera and environment, so it must not outlive them.
 */
#include "engine/render/stage.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/per_run.h"

namespace throng {
namespace {

// The result is kept by reference in a Viewpoint, so the defaults must live in PerRun and not in a
// local.
const Environment& CurrentOrDefaultEnvironment() {
    const Environment* current = Environment::Current();
    return current ? *current : PerRun<Environment>();
}

}  // namespace

Viewpoint::Viewpoint(const Camera& camera)
    : camera(camera),
      environment(CurrentOrDefaultEnvironment()),
      eye(camera.node().Position()),
      rotation(camera.node().Rotation()),
      forward(rotation * kForward),
      viewProjection(camera.Projection() * camera.View()) {
    // A point is inside when each clip coordinate lies between -w and w, so the w row plus or
    // minus an axis row gives a pair of planes. They are not normalised, which is enough for a
    // test of sign.
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = glm::row(viewProjection, 3) + glm::row(viewProjection, axis);
        planes[2 * axis + 1] = glm::row(viewProjection, 3) - glm::row(viewProjection, axis);
    }
}

bool Viewpoint::Sees(Vec3 center, Vec3 halfSize, bool bends) const {
    // Widens the box to cover both bent ends. With bendTurn 1 and no offset, a box from 10 to 20
    // ahead shifts by 1 and 4: its centre moves 2.5 and its half width grows by 1.5.
    if (bends) {
        const float atNearEnd = environment.BendAt(center.z - halfSize.z - eye.z);
        const float atFarEnd = environment.BendAt(center.z + halfSize.z - eye.z);
        center.x += (atNearEnd + atFarEnd) / 2;
        halfSize.x += std::abs(atFarEnd - atNearEnd) / 2;
    }
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the corner farthest inward; if even that is outside one plane, the box is out of
        // view. A box near a frustum's edge may pass unseen.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), halfSize) >= 0;
    });
}

bool Viewpoint::Sees(const MeshRenderer& renderer) const {
    if (!renderer.mesh || renderer.mesh->indices.empty() || !SeesLayerOf(renderer.node())) return false;
    const Bounds& bounds = renderer.mesh->bounds;
    const Mat4& world = renderer.node().WorldMatrix();
    Vec3 size{0};
    // Absolute values stop turned or mirrored axes from cancelling out: a 4 by 1 by 2 box turned a
    // quarter about y becomes 2 by 1 by 4.
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(world[axis])) * bounds.Size()[axis];
    return Sees(renderer.node().ToWorld(bounds.Center()), size / 2.0f, !renderer.material || renderer.material->bends);
}

namespace quality {
namespace {

// clang-format off
constexpr std::array<Profile, 6> kProfiles{{
    // name       resolution  filter  samples  pixel light        glints  shadows  particles
    {"Low",       0.67f,      false,  0,       PixelLight::None,  false,  false,   0.4f},
    {"High",      1,          true,   0,       PixelLight::Round, false,  true,    0.75f},
    {"Higher",    1,          true,   0,       PixelLight::Round, false,  true,    1},
    {"Very High", 1,          true,   0,       PixelLight::Round, true,   true,    1},
    {"Fine",      1,          true,   0,       PixelLight::All,   true,   true,    1},
    {"Ultra",     1,          false,  4,       PixelLight::All,   true,   true,    1},
}};
// clang-format on

struct Setting {
    int level = 1;
};

}  // namespace

int Level() {
    return PerRun<Setting>().level;
}

void SetLevel(int level) {
    // Clamping keeps the table lookup in CurrentProfile within range: 9 becomes 5 and -1 becomes
    // 0.
    PerRun<Setting>().level = std::clamp(level, 0, static_cast<int>(kProfiles.size()) - 1);
}

const Profile& CurrentProfile() {
    return kProfiles.at(Level());
}

std::string_view LevelName() {
    return CurrentProfile().name;
}

}  // namespace quality
}  // namespace throng
