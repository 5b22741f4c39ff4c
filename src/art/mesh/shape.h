// The mesh kit. Every model in the game is shapes that are painted, placed and merged:
//
//     Shape tree = mesh::Cylinder(0.15f, 0.6f).Painted(palette::kDarkWood).Moved({0, 0.3f, 0});
//     tree += mesh::Cone(0.8f, 1.4f, 7).Faceted().Painted(palette::kGreen).Moved({0, 1.3f, 0});
//     static const MeshRef kTree = tree.Build();
//
// Shapes are centred on the origin with y as their axis, and start in the material's colour (Paint::Tint).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/visuals.h"

namespace throng {

/// Each operation gives a changed copy.
class Shape {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    Shape Painted(Paint paint) const;
    /// From `bottom` at its lowest point to `top` at its highest.
    Shape Gradient(Color bottom, Color top) const;
    /// Paints each triangle by its centre and normal: stripes, a lighter top.
    Shape PaintedBy(const std::function<Paint(Vec3 center, Vec3 normal)>& paint) const;

    Shape Moved(Vec3 offset) const;
    /// Lifted so that its lowest point is at `height`.
    Shape Standing(float height = 0) const;
    Shape Rotated(Vec3 degrees) const;
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    Shape Transformed(const Mat4& matrix) const;
    /// Moves each vertex; the normals follow.
    Shape Warped(const std::function<Vec3(Vec3)>& move) const;

    /// With its mirror image across x = 0.
    Shape Mirrored() const;
    /// `count` copies, each `step` from the one before.
    Shape Repeated(int count, Vec3 step) const;
    /// `count` copies, evenly turned about `axis`.
    Shape Around(int count, Vec3 axis = kUp) const;

    /// Flat-shaded.
    Shape Faceted() const;
    /// Round-shaded, also across its sharp edges.
    Shape Smoothed() const;
    /// With a back to every triangle, for sheets: a cape, a leaf, a flag.
    Shape TwoSided() const;
    /// Cut across z into lengths of at most `length`, so that it follows the road's bend.
    Shape SlicedAlongZ(float length = 2) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) {
        a += b;
        return a;
    }

    Bounds Extent() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// `lighter` is drawn in its place where `lighten` says: by default far off and in a crowd, as a crowd's figure.
    MeshRef Build(MeshRef lighter = {}, Lighten lighten = Lighten::FarAndInCrowd) const;
};

namespace mesh {

/// How finely a model is made: near, where a player looks, or far, for its lighter form, a few pixels across where it
/// is drawn. Only the segments and rings of round things and the bevels change, so that both have one silhouette and
/// one paint.
struct Finish {
    bool far = false;
    /// Of one type, so that a near size is never cut to a whole count.
    template <class T>
    constexpr T operator()(T nearValue, T farValue) const {
        return far ? farValue : nearValue;
    }
};
inline constexpr Finish kNear{}, kFar{true};

Shape Box(Vec3 size);
/// One segment is a bevel; more are round; none is a plain box.
Shape RoundedBox(Vec3 size, float radius, int segments = 2);
/// A box whose top has another width and depth: a roof, a plinth, a pyramid.
Shape TaperedBox(Vec3 size, Vec2 topSize);
/// A ramp that rises toward +z.
Shape Wedge(Vec3 size);
/// Flat, facing up, cut into cells.
Shape Plane(Vec2 size, int cellsX = 1, int cellsZ = 1);
Shape Disc(float radius, int sides = 16);
Shape Sphere(float radius, int sides = 12, int rings = 8);
/// The upper half of a sphere, its rim at y = 0.
Shape Dome(float radius, int sides = 12, int rings = 4);
/// `height` includes both caps.
Shape Capsule(float radius, float height, int sides = 8, int capRings = 2);
Shape Cylinder(float radius, float height, int sides = 12);
Shape Frustum(float bottomRadius, float topRadius, float height, int sides = 12);
Shape Cone(float radius, float height, int sides = 12);
/// Lying flat.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
/// A profile of (radius, y) points, bottom first, turned about y. Sharp corners stay sharp; open ends are capped.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12);
/// As Lathe, but the ends stay open: no triangles are spent where nobody looks.
Shape Shell(const std::vector<Vec2>& profile, int sides = 12);
/// A flat (x, y) outline that faces +z.
Shape Polygon(const std::vector<Vec2>& outline);
/// An (x, y) outline, convex or not, given depth along z; the edges of both faces may be bevelled.
Shape Extrusion(const std::vector<Vec2>& outline, float depth, float bevel = 0);
/// A round bar between two points.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
/// A round bar through the points, tapering from one radius to the other: a tail, a horn, a rope.
Shape Tube(const std::vector<Vec3>& points, float startRadius, float endRadius, int sides = 6);
/// A faceted lump, the same for the same seed.
Shape Rock(Vec3 size, int seed);

/// Outlines for Extrusion.
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);
std::vector<Vec2> SawOutline(int teeth, float outerRadius, float innerRadius);

/// The mesh that `make` gave when this key was first asked for. Copies that share a mesh are drawn together:
/// `mesh::Cached(fmt::format("wall {}", length), [&] { return Wall(length); })`.
MeshRef Cached(const std::string& key, const std::function<Shape()>& make);
/// The kNear finish, with the kFar one as its lighter form, drawn far off only (Lighten::Far): scenery and props.
MeshRef BuildWithFarForm(const std::function<Shape(Finish)>& make);
/// As Cached, built with its far form.
MeshRef CachedWithFarForm(const std::string& key, const std::function<Shape(Finish)>& make);

/// Adds a child that shows the mesh.
MeshRenderer& Show(Node& parent, std::string_view name, MeshRef mesh, Vec3 position = {}, MaterialRef material = {});

}  // namespace mesh
}  // namespace throng
