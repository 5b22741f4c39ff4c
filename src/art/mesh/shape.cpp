/*
 * Builds models as plain arrays of vertices and indices, three indices to a triangle. Operations
 * change a copy and hand it on, so that calls chain. Twins finds vertices that belong together and
 * ShareNormals averages the normals over them, which is how warped and smoothed shapes are shaded.
 * Build ends the chain by merging vertices with equal bytes into a shared, constant Mesh, and the
 * cached forms keep that Mesh under a key.
 */
#include "art/mesh/shape.h"

#include <cmath>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace throng {
namespace {

using PackedPaint = std::array<uint8_t, 4>;

PackedPaint Pack(Paint paint) {
    const auto byte = [](float part) { return static_cast<uint8_t>(std::lround(Clamp01(part) * 255)); };
    return {byte(paint.color.r), byte(paint.color.g), byte(paint.color.b), paint.source};
}

// A vector too short to have a direction gives the fallback, since dividing by its length could
// put NaN into the normals.
Vec3 UnitOr(Vec3 v, Vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}

/// Its length is twice the area of the triangle that starts at index `first`.
Vec3 AreaNormal(const Shape& shape, size_t first) {
    const Vec3 a = shape.vertices[shape.indices[first]].position;
    return glm::cross(shape.vertices[shape.indices[first + 1]].position - a,
                      shape.vertices[shape.indices[first + 2]].position - a);
}

// Swapping two corners reverses the winding, and so the side a triangle faces. The vertex normals
// are left to the caller.
void TurnInsideOut(Shape& shape) {
    for (size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i + 1], shape.indices[i + 2]);
}

/// For each vertex, the first one at the same place and, if asked, with the same normal.
std::vector<uint32_t> Twins(const std::vector<Vertex>& vertices, bool sameNormal) {
    std::unordered_map<uint64_t, uint32_t> firstWithHash(vertices.size());
    std::vector<uint32_t> twins;
    for (const Vertex& vertex : vertices) {
        uint64_t hash = 0;
        const auto mix = [&](Vec3 v) {
            for (float part : {v.x, v.y, v.z}) {
                hash = (hash ^ hash >> 29 ^ static_cast<uint64_t>(std::lrint(part))) * 0x9E3779B97F4A7C15u + 1;
            }
        };
        // Rounding to steps of 1/8192 lets corners meet that differ by a float error: 1.00002 *
        // 8192 is about 8192.16 and rounds to 8192, as 1.0 does.
        mix(vertex.position * 8192.0f);
        if (sameNormal) mix(vertex.normal * 64.0f);
        // twins.size() is the index of the vertex at hand, and try_emplace keeps an entry that is
        // already there, so later twins get the first one's index.
        twins.push_back(firstWithHash.try_emplace(hash, twins.size()).first->second);
    }
    return twins;
}

/// Gives twins the mean normal of the triangles round them, each counting by its angle there.
void ShareNormals(Shape& shape, const std::vector<uint32_t>& twins) {
    std::vector<Vec3> sums(shape.vertices.size());
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vec3 normal = UnitOr(AreaNormal(shape, i), {});
        const auto corner = [&](size_t n) { return shape.vertices[shape.indices[i + n % 3]].position; };
        for (size_t n = 0; n < 3; ++n) {
            const float cosine = glm::dot(UnitOr(corner(n + 1) - corner(n), {}), UnitOr(corner(n + 2) - corner(n), {}));
            // Weighting by angle makes the result independent of how a flat side is cut: a
            // square's corner counts 90 degrees whether one triangle holds it or two share it at
            // 45 each. The clamp stops a cosine that rounding took past 1 from making acos give
            // NaN.
            sums[twins[shape.indices[i + n]]] += normal * std::acos(std::clamp(cosine, -1.0f, 1.0f));
        }
    }
    // A vertex without triangles, or whose sum cancels out, keeps the normal it had.
    for (size_t i = 0; i < twins.size(); ++i)
        shape.vertices[i].normal = UnitOr(sums[twins[i]], shape.vertices[i].normal);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex mixed{Lerp(a.position, b.position, t), UnitOr(Lerp(a.normal, b.normal, t), a.normal), a.paint};
    // Only the three colour bytes are mixed; the fourth, the paint's source, stays that of `a`.
    for (int i = 0; i < 3; ++i)
        mixed.paint[i] = static_cast<uint8_t>(std::lround(Lerp<float>(a.paint[i], b.paint[i], t)));
    return mixed;
}

/// Adds the part of the triangle that lies between two depths.
void AddSlice(Shape& shape, const std::array<Vertex, 3>& triangle, float from, float to) {
    const auto first = static_cast<uint32_t>(shape.vertices.size());
    for (int i = 0; i < 3; ++i) {
        const Vertex &a = triangle[i], &b = triangle[(i + 1) % 3];
        const float za = a.position.z, zb = b.position.z;
        if (za >= from && za <= to) shape.vertices.push_back(a);
        // An edge may cross both cuts. They are tried in the order the edge meets them, so that
        // the new corners run round the outline in sequence.
        for (float cut : {za < zb ? from : to, za < zb ? to : from}) {
            // The product is negative only when the ends lie strictly on opposite sides, so a
            // corner on the cut is not added twice and zb - za is not zero.
            if ((za - cut) * (zb - cut) < 0) shape.vertices.push_back(Between(a, b, (cut - za) / (zb - za)));
        }
    }
    // The slice is convex, so a fan from its first corner fills it. Corners at z 0, 0 and 3, cut
    // from 0 to 2, leave four points and so two triangles.
    for (uint32_t i = first + 2; i < shape.vertices.size(); ++i)
        shape.indices.insert(shape.indices.end(), {first, i - 1, i});
}

}  // namespace

Shape Shape::Painted(Paint paint) const {
    Shape result = *this;
    const PackedPaint packed = Pack(paint);
    for (Vertex& vertex : result.vertices) vertex.paint = packed;
    return result;
}

Shape Shape::Gradient(Color bottom, Color top) const {
    Shape result = *this;
    const Bounds extent = Extent();
    // The lower limit keeps the division finite for a flat shape, which gets `bottom` throughout.
    const float height = std::max(extent.Size().y, 1e-6f);
    for (Vertex& vertex : result.vertices)
        vertex.paint = Pack(Lerp(bottom, top, (vertex.position.y - extent.min.y) / height));
    return result;
}

Shape Shape::PaintedBy(const std::function<Paint(Vec3, Vec3)>& paint) const {
    constexpr uint32_t kNone = ~0u;
    Shape result;
    result.indices.reserve(indices.size());
    std::vector<uint32_t> latestCopy(vertices.size(), kNone);
    for (size_t i = 0; i < indices.size(); i += 3) {
        Vec3 sum{0};
        for (size_t n = i; n < i + 3; ++n) sum += vertices[indices[n]].position;
        const PackedPaint packed = Pack(paint(sum / 3.0f, UnitOr(AreaNormal(*this, i), kUp)));
        for (size_t n = i; n < i + 3; ++n) {
            uint32_t& copy = latestCopy[indices[n]];
            // A copy is reused while the paint stays the same: triangles painted A, A, B round one
            // vertex make two copies of it. Vertices that no triangle uses are dropped.
            if (copy == kNone || result.vertices[copy].paint != packed) {
                copy = static_cast<uint32_t>(result.vertices.size());
                result.vertices.push_back({vertices[indices[n]].position, vertices[indices[n]].normal, packed});
            }
            result.indices.push_back(copy);
        }
    }
    return result;
}

Shape Shape::Moved(Vec3 offset) const {
    Shape result = *this;
    for (Vertex& vertex : result.vertices) vertex.position += offset;
    return result;
}

Shape Shape::Standing(float height) const {
    return Moved({0, height - Extent().min.y, 0});
}

Shape Shape::Rotated(Vec3 degrees) const {
    return Transformed(glm::mat4_cast(Euler(degrees)));
}

Shape Shape::Scaled(Vec3 factors) const {
    return Transformed(Compose({}, kNoRotation, factors));
}

Shape Shape::Transformed(const Mat4& matrix) const {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]), origin(matrix[3]);
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // The cofactors turn normals as the inverse transpose does, and also exist for a matrix that flattens.
    const float sign = mirrors ? -1 : 1;
    // Scaling by (2, 1, 1) gives nx = (1, 0, 0) and ny = (0, 2, 0), so a normal halfway between x
    // and y leans toward y, as the stretched surface does. The sign undoes the flip that a
    // mirroring matrix gives the cross products.
    const Vec3 nx = glm::cross(y, z) * sign, ny = glm::cross(z, x) * sign, nz = glm::cross(x, y) * sign;
    Shape result = *this;
    for (Vertex& vertex : result.vertices) {
        const Vec3 p = vertex.position, n = vertex.normal;
        vertex.position = x * p.x + y * p.y + z * p.z + origin;
        vertex.normal = UnitOr(nx * n.x + ny * n.y + nz * n.z, n);
    }
    // Mirroring reverses the winding, so the triangles are turned back to face outward.
    if (mirrors) TurnInsideOut(result);
    return result;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
    Shape result = *this;
    for (Vertex& vertex : result.vertices) vertex.position = move(vertex.position);
    // Twins are sought among the unmoved vertices: those that began with one place and one normal
    // stay smooth together, while sharp edges, whose normals differed, stay sharp.
    ShareNormals(result, Twins(vertices, true));
    return result;
}

Shape Shape::Mirrored() const {
    return *this + Scaled({-1, 1, 1});
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += Moved(step * float(i));
    return result;
}

Shape Shape::Around(int count, Vec3 axis) const {
    Shape result;
    // The turn stops one step short of the full circle: a count of 4 gives 0, 90, 180 and 270
    // degrees.
    for (int i = 0; i < count; ++i) result += Transformed(glm::mat4_cast(AngleAxis(360.0f * i / count, axis)));
    return result;
}

// Gives each triangle three vertices of its own, since a shared vertex can hold just one normal.
Shape Shape::Faceted() const {
    Shape result;
    result.vertices.reserve(indices.size());
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 normal = UnitOr(AreaNormal(*this, i), kUp);
        for (size_t n = i; n < i + 3; ++n) {
            result.vertices.push_back({vertices[indices[n]].position, normal, vertices[indices[n]].paint});
        }
    }
    result.indices.resize(indices.size());
    std::iota(result.indices.begin(), result.indices.end(), 0u);
    return result;
}

Shape Shape::Smoothed() const {
    Shape result = *this;
    ShareNormals(result, Twins(vertices, false));
    return result;
}

Shape Shape::TwoSided() const {
    Shape back = *this;
    for (Vertex& vertex : back.vertices) vertex.normal = -vertex.normal;
    TurnInsideOut(back);
    return *this + back;
}

Shape Shape::SlicedAlongZ(float length) const {
    Require(length > 0, "slices need a length");
    constexpr float kSliver = 1e-3f;
    Shape result;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const std::array triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        const auto [low, high] = std::minmax({triangle[0].position.z, triangle[1].position.z, triangle[2].position.z});
        // The cuts lie on one grid, so that neighbouring triangles and shapes bend alike and no crack opens.
        const int first = static_cast<int>(std::floor(low / length + kSliver));
        // kSliver keeps a triangle that barely passes a cut from leaving a thin strip. With length
        // 2, z from 0.5 to 4 gives slices 0 and 1, as 4 / 2 - 0.001 floors to 1. A triangle flat
        // at z = 4 would end before it starts, hence the max.
        const int last = std::max(first, static_cast<int>(std::floor(high / length - kSliver)));
        for (int slice = first; slice <= last; ++slice) {
            // The outer slices reach to the triangle's own ends and not to the grid, so what
            // kSliver passed over is still covered.
            AddSlice(result, triangle, slice == first ? low : slice * length,
                     slice == last ? high : (slice + 1) * length);
        }
    }
    return result;
}

Shape& Shape::operator+=(const Shape& other) {
    // A vector cannot insert its own range, as growing may move the elements, so a copy is
    // appended.
    if (&other == this) return *this += Shape(other);
    // Taken before the insert: with 8 vertices here, index 0 of `other` becomes 8.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    auto added = indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    for (; added != indices.end(); ++added) *added += base;
    return *this;
}

Bounds Shape::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

MeshRef Shape::Build(MeshRef lighter, Lighten lighten) const {
    // Corners that are alike in every part are one vertex, shaded once for all the triangles that meet there: shapes
    // merged or closed along a seam repeat them, a crowd's figure nearly one in two.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec3) + sizeof(Vertex::paint), "a vertex's bytes are all its own");
    Mesh mesh{{}, {}, Extent(), std::move(lighter)};
    // The keys view this shape's own vertices, which stay put during the loop; views into
    // mesh.vertices would dangle once it grew.
    std::unordered_map<std::string_view, uint32_t> known;
    known.reserve(vertices.size());
    std::vector<uint32_t> renumbered(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const std::string_view bytes(reinterpret_cast<const char*>(&vertices[i]), sizeof(Vertex));
        const auto [at, added] = known.try_emplace(bytes, static_cast<uint32_t>(mesh.vertices.size()));
        if (added) mesh.vertices.push_back(vertices[i]);
        renumbered[i] = at->second;
    }
    mesh.indices.reserve(indices.size());
    for (const uint32_t index : indices) mesh.indices.push_back(renumbered[index]);
    mesh.lighten = lighten;
    return std::make_shared<const Mesh>(std::move(mesh));
}

namespace mesh {

namespace {

// References into an unordered_map survive rehashing, so `make` may ask for other keys while its
// caller holds one.
MeshRef& Known(const std::string& key) {
    static std::unordered_map<std::string, MeshRef> meshes;
    return meshes[key];
}

}  // namespace

MeshRef Cached(const std::string& key, const std::function<Shape()>& make) {
    MeshRef& known = Known(key);
    // Null means not built yet; if `make` throws, the next call tries again. Both cached functions
    // share the map, so a key keeps the mesh of whichever asked first.
    if (!known) known = make().Build();
    return known;
}

MeshRef BuildWithFarForm(const std::function<Shape(Finish)>& make) {
    return make(kNear).Build(make(kFar).Build(), Lighten::Far);
}

MeshRef CachedWithFarForm(const std::string& key, const std::function<Shape(Finish)>& make) {
    MeshRef& known = Known(key);
    if (!known) known = BuildWithFarForm(make);
    return known;
}

}  // namespace mesh
}  // namespace throng
