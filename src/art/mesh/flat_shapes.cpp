// The primitives with flat faces: boxes, planes and extruded outlines.
#include <numeric>

#include "art/mesh/surface.h"

namespace throng::mesh {
namespace {

// Builds meshes out of flat faces. Boxes, tapered boxes and wedges share one path: Block lays out
// eight corners and AddFace turns each side into a quad with its own four vertices, so that edges
// stay hard. Outlines pass through Tidied first, because Fill, Inset and the side bands of
// Extrusion all count on at least three points running from +x toward +y. RoundedBox works apart
// from both, by joining rows of a stretched sphere, and the star and saw functions only produce
// outlines to feed in.
constexpr float kCreaseDegrees = 33;

// The corners must go round so that the cross product of the diagonals points out of the solid.
// Diagonals still give a normal when two corners coincide, as at the ends of a wedge; a face with
// no area is dropped, since its normal could not be normalised.
void AddFace(Shape& shape, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 area = glm::cross(c - a, d - b);
    if (glm::length(area) < 1e-12f) return;
    const auto first = static_cast<uint32_t>(shape.vertices.size());
    for (Vec3 corner : {a, b, c, d}) AddVertex(shape, corner, glm::normalize(area));
    AddQuad(shape, first, first + 1, first + 2, first + 3);
}

/// The solid between a floor of `size` and a top of `topSize` that is shifted by `topShift` along z.
Shape Block(Vec3 size, Vec2 topSize, float topShift) {
    constexpr std::array<Vec2, 4> kCorners{{{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}};
    std::array<Vec3, 4> low, high;
    for (int i = 0; i < 4; ++i) {
        low[i] = Vec3(kCorners[i].x, -0.5f, kCorners[i].y) * size;
        high[i] = {kCorners[i].x * topSize.x, size.y / 2, kCorners[i].y * topSize.y + topShift};
    }
    Shape shape;
    // Each side takes two floor corners and then the two above them in reverse, which keeps its
    // normal outward. The floor below is listed backwards for the same reason.
    for (int i = 0; i < 4; ++i) AddFace(shape, low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]);
    AddFace(shape, high[0], high[1], high[2], high[3]);
    AddFace(shape, low[3], low[2], low[1], low[0]);
    return shape;
}

// Twice the signed area of the triangle: positive when a, b, c turn from +x toward +y, zero when
// they lie on one line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The outline without repeated points, running from +x toward +y.
std::vector<Vec2> Tidied(const std::vector<Vec2>& outline) {
    std::vector<Vec2> points = WithoutRepeats(outline);
    // A caller may close the outline by repeating its first point; the copy would make a side of
    // no length.
    if (points.size() > 1 && glm::distance(points.front(), points.back()) < 1e-6f) points.pop_back();
    Require(points.size() >= 3, "an outline needs three points");
    float area = 0;
    // A fan from the first point adds up to twice the signed area even for a hollow outline, as
    // the parts outside it cancel.
    for (size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

/// Cuts off one ear after another: a convex corner whose triangle holds no other point.
Shape Fill(const std::vector<Vec2>& points) {
    Shape shape;
    for (Vec2 point : points) AddVertex(shape, {point, 0}, kForward);
    std::vector<uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0u);
    // A square shows the course: at 0 cuts corner 1 and leaves 0, 2, 3; at 1 then cuts corner 3
    // and leaves two points, which ends the loop after two triangles.
    for (size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        const uint32_t a = left[at % left.size()], b = left[(at + 1) % left.size()], c = left[(at + 2) % left.size()];
        const auto inside = [&](uint32_t n) {
            constexpr float kOnEdge = -1e-7f;
            const Vec2 p = points[n];
            // Points are compared by position, not index, so a point that merely coincides with a
            // corner does not block the ear. One that lies on an edge does.
            return p != points[a] && p != points[b] && p != points[c] && Turn(points[a], points[b], p) >= kOnEdge &&
                   Turn(points[b], points[c], p) >= kOnEdge && Turn(points[c], points[a], p) >= kOnEdge;
        };
        const bool ear = Turn(points[a], points[b], points[c]) > 1e-9f && std::ranges::none_of(left, inside);
        // An outline that crosses itself runs out of ears; cutting anyway ends the loop.
        if (!ear && ++misses <= left.size()) continue;
        AddTriangle(shape, a, b, c);
        std::erase(left, b);
        misses = 0;
    }
    return shape;
}

/// The outline with each side moved inward by `distance`; the shift of a sharp corner is limited.
std::vector<Vec2> Inset(const std::vector<Vec2>& points, float distance) {
    std::vector<Vec2> inset;
    for (size_t i = 0, count = points.size(); i < count; ++i) {
        const Vec2 before = SideNormal(points[(i + count - 1) % count], points[i]);
        const Vec2 after = SideNormal(points[i], points[(i + 1) % count]);
        // Dividing by 1 + dot moves both sides by exactly `distance`: at a right angle the dot is
        // 0 and the corner shifts by one distance along each normal. The floor of 0.25 holds the
        // shift to about 2.8 distances.
        inset.push_back(points[i] - (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.25f)));
    }
    return inset;
}

}  // namespace

Shape Box(Vec3 size) {
    return Block(size, {size.x, size.z}, 0);
}

Shape TaperedBox(Vec3 size, Vec2 topSize) {
    return Block(size, topSize, 0);
}

// The top shrinks to a line above the +z edge, so the back stands upright, the slope faces -z, and
// AddFace drops the empty top.
Shape Wedge(Vec3 size) {
    return Block(size, {size.x, 0}, size.z / 2);
}

Shape RoundedBox(Vec3 size, float radius, int segments) {
    // A larger radius would make `core` negative and push the corners past each other.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    if (radius <= 0 || segments < 1) return Box(size);
    // A sphere whose eight octants are pulled apart to the corners.
    constexpr std::array<Vec2, 4> kQuadrants{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    const Vec3 core = size / 2.0f - radius;
    // Both halves keep a row at the equator, and joining those two makes the upright walls. With 2
    // segments there are 3 points a quarter, 12 a loop and 6 rows.
    const uint32_t points = segments + 1, loop = 4 * points, rows = 2 * points;
    const float step = kPi / 2 / segments;
    Shape shape;
    for (uint32_t row = 0; row < rows; ++row) {
        const bool upper = row >= points;
        // Subtracting `upper` repeats pitch 0: with 2 segments, rows 2 and 3 both lie at the
        // equator.
        const float pitch = (row - upper) * step - kPi / 2;
        // An exact 0 at the poles draws each quarter together into one point, which the closing
        // quads at the end use as a corner.
        const float reach = row == 0 || row == rows - 1 ? 0 : std::cos(pitch);
        for (uint32_t i = 0; i < loop; ++i) {
            // Each quarter sweeps 90 degrees about its own corner, starting at the yaw where the one before ended.
            const uint32_t quarter = i / points;
            const float yaw = float(i - quarter) * step;
            const Vec3 normal{reach * std::sin(yaw), std::sin(pitch), reach * std::cos(yaw)};
            const Vec2 quadrant = kQuadrants[quarter];
            AddVertex(shape, core * Vec3(quadrant.x, upper ? 1 : -1, quadrant.y) + normal * radius, normal);
        }
        if (row > 0) JoinLoops(shape, (row - 1) * loop, row * loop, loop);
    }
    const uint32_t top = (rows - 1) * loop;
    AddQuad(shape, 3 * points, 2 * points, points, 0);
    AddQuad(shape, top, top + points, top + 2 * points, top + 3 * points);
    return shape;
}

// Both cell counts must be at least 1, since the positions divide by them. A row holds cellsX + 1
// vertices, which is why the quad reaches back that far for its neighbours.
Shape Plane(Vec2 size, int cellsX, int cellsZ) {
    Shape shape;
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            const uint32_t at =
                AddVertex(shape, {size.x * (float(x) / cellsX - 0.5f), 0, size.y * (float(z) / cellsZ - 0.5f)});
            if (x > 0 && z > 0) AddQuad(shape, at - 1, at, at - cellsX - 1, at - cellsX - 2);
        }
    }
    return shape;
}

Shape Polygon(const std::vector<Vec2>& outline) {
    return Fill(Tidied(outline));
}

Shape Extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
    const std::vector<Vec2> rim = Tidied(outline);
    // At depth 0.2 and bevel 0.03 the wall runs from z -0.07 to 0.07 and the face lies at 0.1. A
    // bevel of half the depth leaves no wall at all.
    bevel = std::clamp(bevel, 0.0f, depth / 2);
    const std::vector<Vec2> face = Inset(rim, bevel);
    const float half = depth / 2, wall = half - bevel;
    const size_t count = rim.size();
    const auto side = [&](size_t i) { return SideNormal(rim[i % count], rim[(i + 1) % count]); };

    Shape front = Fill(face).Moved({0, 0, half}), walls;
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        const Vec3 start{CornerNormal(side(i), side(i + count - 1), kCreaseDegrees), 0};
        const Vec3 end{CornerNormal(side(i), side(next), kCreaseDegrees), 0};
        // Every side gets four vertices of its own, so that the two normals at a corner may
        // differ. The bevel goes in as far as it goes forward, a 45 degree slope, hence a lean of
        // one whole kForward on a unit normal.
        const auto addBand = [&](Shape& shape, float fromZ, const std::vector<Vec2>& to, float toZ, Vec3 lean) {
            const uint32_t first = AddVertex(shape, {rim[i], fromZ}, glm::normalize(start + lean));
            AddVertex(shape, {rim[next], fromZ}, glm::normalize(end + lean));
            AddVertex(shape, {to[next], toZ}, glm::normalize(end + lean));
            AddVertex(shape, {to[i], toZ}, glm::normalize(start + lean));
            AddQuad(shape, first, first + 1, first + 2, first + 3);
        };
        if (wall > 0) addBand(walls, -wall, rim, wall, {});
        if (bevel > 0) addBand(front, wall, face, half, kForward);
    }
    // Only the front is mirrored to make the back; the walls already span both halves.
    return front + front.Scaled({1, 1, -1}) + walls;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // The first tip points to +y and tips alternate with inner corners. Five points give ten
        // corners, 36 degrees apart.
        const float angle = kPi * i / points;
        outline.push_back(Vec2(-std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

std::vector<Vec2> SawOutline(int teeth, float outerRadius, float innerRadius) {
    constexpr float kUndercut = 0.12f;  // The share of a tooth taken by its steep edge.
    std::vector<Vec2> outline;
    for (int i = 0; i < teeth; ++i) {
        // With 10 teeth a tip at 0 degrees drops to its root at 4.3, then climbs slowly to the
        // next tip at 36.
        const float tip = 2 * kPi * i / teeth, root = 2 * kPi * (i + kUndercut) / teeth;
        outline.push_back(Vec2(std::cos(tip), std::sin(tip)) * outerRadius);
        outline.push_back(Vec2(std::cos(root), std::sin(root)) * innerRadius);
    }
    return outline;
}

}  // namespace throng::mesh
