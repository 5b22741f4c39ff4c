/*
 * Enters mesh renderers, cameras and environments in the run's Stage when enabled and removes them
 * when disabled, so the searches here meet enabled ones alone. The camera's methods convert
 * between pixels, world points and clip space. ScreenToWorld, WorldToScreen and Projection share
 * HalfExtent, so picking agrees with what is drawn; change the field of view there.
 */
#include "engine/render/visuals.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/stage.h"

namespace throng {
namespace {

/// Half the width and height of what a camera sees at a depth of 1.
Vec2 HalfExtent(const Camera& camera) {
    const float aspect = screen::Aspect();
    // On a screen narrower than heightKeptDownTo the height grows to hold the width. At 60 degrees
    // and aspect 0.45 against 0.5625, the height goes from 0.577 to 0.722, and the half width
    // stays 0.325.
    const float height =
        std::tan(glm::radians(camera.fieldOfView) / 2) * std::max(1.0f, camera.heightKeptDownTo / aspect);
    return {height * aspect, height};
}

}  // namespace

void PrepareAhead(const MeshRef& mesh) {
    if (mesh) PerRun<Stage>().meshesAhead.push_back(mesh);
}

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material) : mesh(std::move(mesh)), material(std::move(material)) {}

bool MeshRenderer::IsVisible() const {
    if (!IsRunning()) return false;
    bool seen = false;
    // The loop visits every camera, but once one sees the mesh the short circuit spares building
    // further Viewpoints.
    PerRun<Stage>().cameras.ForEach([&](const Camera& camera) { seen = seen || Viewpoint(camera).Sees(*this); });
    return seen;
}

void MeshRenderer::OnEnable() {
    PerRun<Stage>().meshes.Join(*this, slot);
}

void MeshRenderer::OnDisable() {
    PerRun<Stage>().meshes.Leave(slot);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    PerRun<Stage>().cameras.ForEach([&](Camera& camera) {
        // The first enabled wins, unlike Environment::Current, where the last does.
        if (!main && camera.isMain) main = &camera;
    });
    return main;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = node().Position();
    return {origin, Normalized(ScreenToWorld(point, farClip) - origin)};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    // Pixels become -1 to 1 from the centre: x 810 on a width of 1080 gives 0.5. Depth runs along
    // the camera's forward axis, not along the ray.
    const Vec2 offCenter = (point / screen::Size() * 2.0f - 1.0f) * HalfExtent(*this);
    return node().Position() + node().Rotation() * Vec3(offCenter, 1) * depth;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    constexpr float kLeastDepth = 1e-6f;
    const Vec3 seen = glm::conjugate(node().Rotation()) * (point - node().Position());
    // Avoids dividing by zero in the camera's own plane. Points behind keep their negative depth,
    // so their x and y come out mirrored; callers must check z.
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    return {(Vec2(seen) / depth / HalfExtent(*this) + 1.0f) / 2.0f * screen::Size(), seen.z};
}

Mat4 Camera::View() const {
    // The inverse of the node's pose: the point is moved first, then turned back by the conjugate,
    // which inverts a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(node().Rotation())), -node().Position());
}

Mat4 Camera::Projection() const {
    // HalfExtent gives a tangent, hence the arctangent. Clip depth runs from -w to w, as
    // Viewpoint's near and far planes expect.
    return glm::perspectiveLH_NO(2 * std::atan(HalfExtent(*this).y), screen::Aspect(), nearClip, farClip);
}

void Camera::OnEnable() {
    PerRun<Stage>().cameras.Join(*this, slot);
}

void Camera::OnDisable() {
    PerRun<Stage>().cameras.Leave(slot);
}

Environment* Environment::Current() {
    Environment* last = nullptr;
    PerRun<Stage>().environments.ForEach([&](Environment& environment) { last = &environment; });
    return last;
}

void Environment::OnEnable() {
    PerRun<Stage>().environments.Join(*this, slot);
}

void Environment::OnDisable() {
    PerRun<Stage>().environments.Leave(slot);
}

}  // namespace throng
