// Triangle meshes and the materials they are drawn with. Both are plain data, shared by pointer; everything that has
// the same mesh and material is one instanced draw.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace throng {

inline constexpr int kPaletteSize = 8;

/// What colours a surface: a colour of its own, or a shade of something the material supplies.
struct Paint {
    static constexpr uint8_t kOwn = 0, kTint = 1, kFirstPaletteSlot = 2;

    Color color;
    uint8_t source = kOwn;

    constexpr Paint(Color color = kWhite, uint8_t source = kOwn) : color(color), source(source) {}
    /// The material's colour times `shade`: a crowd's bodies take the player's colour while their hats keep theirs.
    static constexpr Paint Tint(float shade = 1) { return {{shade, shade, shade}, kTint}; }
    /// An entry of the material's palette times `shade`: one scenery mesh serves several themes.
    static constexpr Paint Palette(int slot, float shade = 1) {
        return {{shade, shade, shade}, uint8_t(kFirstPaletteSlot + slot)};
    }
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::array<uint8_t, 4> paint;  ///< Red, green, blue and Paint::source.
};

struct Mesh;
using MeshRef = std::shared_ptr<const Mesh>;

/// Where a mesh's lighter form is drawn in its place.
enum class Lighten : uint8_t {
    Far,  ///< Where all of it is far from the eye (DrawList::kLighterBeyond): scenery.
    /// Also near, while a crowd of such meshes is in view (DrawList::kCrowdedAt): a crowd's figures, each small on
    /// screen then, and together most of the frame's triangles.
    FarAndInCrowd,
};

/// Seen from outside, a triangle's corners a, b, c are such that cross(b - a, c - a) points at the viewer.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
    /// The same silhouette and colours in fewer triangles.
    MeshRef lighter;
    Lighten lighten = Lighten::FarAndInCrowd;
    /// A crowd's figure may also have this: its lighter form less what others of the crowd packed round it hide, such
    /// as its legs. It is drawn for the lighter form where it stands so (DrawList::kPackedWithin).
    MeshRef packed;
};

using MeshList = std::vector<MeshRef>;

enum class Shading {
    Lit,    ///< Sun, soft ambient and rim light.
    Unlit,  ///< Flat colour.
    Water,  ///< Lit, with moving ripples and glints.
};

struct Material {
    Color color = kWhite;  ///< Colours Paint::Tint surfaces. An alpha below 1 makes the whole mesh see-through.
    std::array<Color, kPaletteSize> palette{};
    Shading shading = Shading::Lit;
    float gloss = 0.15f;  ///< Strength of the sun's highlight.
    float glow = 0;       ///< 0 is fully lit, 1 is unlit.
    bool additive = false;
    bool twoSided = false;
    bool bends = true;  ///< Follows the world's bend.
    bool fogged = true;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef NewMaterial(Material material = {}) {
    return std::make_shared<Material>(material);
}

}  // namespace throng
