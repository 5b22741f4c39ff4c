// What the 3D renderer draws and how it sees it. These components are data: the game runs the same with nobody drawing.
#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace throng {

class MeshRenderer : public Component {
public:
    /// Without a material the mesh is lit, in its own colours.
    explicit MeshRenderer(MeshRef mesh = {}, MaterialRef material = {});

    MeshRef mesh;
    MaterialRef material;
    Color tint = kWhite;  ///< Multiplies the whole of this one copy, alpha included, at no cost in draws.
    /// Above 0, a soft round shadow of this radius lies under the node at the world height `shadowHeight`. It shrinks
    /// as the node rises, and is gone once the node is below it.
    float shadowRadius = 0;
    float shadowHeight = 0;

    MeshRenderer& WithShadow(float radius, float height = 0) {
        shadowRadius = radius;
        shadowHeight = height;
        return *this;
    }
    /// Whether any enabled camera has it in view.
    bool IsVisible() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSlot slot;
};

/// Looks along its node's z. Cameras and screen canvases are drawn together in rising `order`.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Degrees from the bottom to the top of a 9:16 screen; a taller one keeps the width.
    /// The narrowest aspect (width over height) that still sees the whole field of view from bottom to top; a
    /// narrower screen keeps the width seen at this one. Lower it for a view that must fill a tall screen, at the
    /// cost of its sides; 0 keeps the height on any screen.
    float heightKeptDownTo = 9.0f / 16;
    float nearClip = 0.3f;
    float farClip = 220;
    LayerMask layers = kAllLayers;
    int order = 0;
    bool drawsSky = true;  ///< Otherwise it draws over what is there, with fresh depth.
    bool isMain = true;

    /// The enabled main camera, if any.
    static Camera* Main();

    /// Screen points are pixels from the bottom left. None of these knows of the bend.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorld(Vec2 point, float depth) const;
    /// z is the depth; below 0, the point is behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Mat4 View() const;
    Mat4 Projection() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSlot slot;
};

/// The scene's sky, light, fog and bend. The last one enabled counts; without any, these defaults.
class Environment : public Component {
public:
    Color skyTop = Color::Hex(0x4FB2FF);
    Color skyHorizon = Color::Hex(0xD5F1FF);
    float skyHue = 0;  ///< Degrees by which the sky's colours are turned.
    Color fogColor = Color::Hex(0xD5F1FF);
    float fogStart = 55;  ///< Distances from the camera.
    float fogEnd = 170;
    Vec3 toSun{-0.35f, 0.82f, -0.45f};
    Color sunColor = kWhite;
    Color ambient = Color::Hex(0xA9B2DC);
    /// What is dz ahead of the camera, beyond `bendOffset`, is drawn dz * dz * bendTurn / 100 to the right.
    float bendTurn = 0;
    float bendOffset = 0;

    static Environment* Current();
    /// How far to the right something `dz` ahead of the camera is drawn.
    float BendAt(float dz) const { return dz > bendOffset ? dz * dz * bendTurn / 100 : 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSlot slot;
};

/// Has the renderer copy the mesh to the GPU ahead of its first draw, at the start of the next frame drawn: scenery
/// that a later level shows takes its memory at once and costs its first frame nothing more. The mesh is not kept.
void PrepareAhead(const MeshRef& mesh);

/// 0 is the lowest and 5 the highest. The level sets the resolution of the 3D picture, edge smoothing, shadows and
/// the share of particles.
namespace quality {

int Level();
void SetLevel(int level);
std::string_view LevelName();

}  // namespace quality
}  // namespace throng
