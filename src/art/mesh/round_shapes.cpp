// The primitives that are turned about an axis or swept along a line.
#include "art/mesh/surface.h"
#include "engine/core/random.h"

namespace throng::mesh {
namespace {

// Makes round meshes in two ways. Most shapes describe a profile of radius and height, as rings
// with normals, and Revolve turns it about y; arcs supply their own normals, while Shell works
// them out from the sides of a plain outline and Lathe first closes that outline to the axis. Tube
// instead carries a loop of vertices along a path and caps both ends. Rock starts from a sphere
// and relies on the order in which Revolve lays down its vertices.
constexpr float kCreaseDegrees = 42;

/// A point of a profile, as (radius, y), with its normal.
struct Ring {
    Vec2 point, normal;
};

// Adds `sides` vertices for each ring, in order, so vertex `side` of ring `row` is at row * sides
// + side. Rings must run up the outside of the shape, or its faces turn inward.
Shape Revolve(const std::vector<Ring>& rings, int sides) {
    Require(sides >= 3, "a round shape needs three sides");
    std::vector<Vec3> spokes;
    spokes.reserve(sides);
    for (int i = 0; i < sides; ++i)
        spokes.emplace_back(std::sin(2 * kPi * i / sides), 0, std::cos(2 * kPi * i / sides));
    Shape shape;
    shape.vertices.reserve(rings.size() * sides);
    shape.indices.reserve(rings.size() * sides * 6);
    for (size_t row = 0; row < rings.size(); ++row) {
        const auto [point, normal] = rings[row];
        // Rounding may leave a ring at the axis with a tiny radius; snapping it to 0 closes the
        // pole.
        const float radius = std::abs(point.x) < 1e-6f ? 0 : point.x;
        for (Vec3 spoke : spokes) AddVertex(shape, spoke * radius + kUp * point.y, spoke * normal.x + kUp * normal.y);
        // Two rings at one point with different normals make a hard edge, and no faces are needed
        // between them.
        if (row > 0 && point != rings[row - 1].point) JoinLoops(shape, (row - 1) * sides, row * sides, sides);
    }
    return shape;
}

/// Angles are degrees above the horizontal.
void AddArc(std::vector<Ring>& rings, Vec2 center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float degrees = Lerp(from, to, float(i) / steps);
        // The cosine of 90 degrees in floats is not quite 0, which would tilt the normal at a
        // pole.
        const Vec2 normal{std::abs(degrees) == 90 ? 0 : std::cos(glm::radians(degrees)),
                          std::sin(glm::radians(degrees))};
        rings.push_back({center + normal * radius, normal});
    }
}

// Copies the loop's positions because the cap needs normals of its own. The start cap goes round
// the other way so that it faces back along the tube.
void AddCap(Shape& tube, uint32_t loop, int sides, Vec3 normal, bool atEnd) {
    const auto first = static_cast<uint32_t>(tube.vertices.size());
    for (int i = 0; i < sides; ++i) AddVertex(tube, tube.vertices[loop + (atEnd ? i : sides - 1 - i)].position, normal);
    for (int i = 2; i < sides; ++i) AddTriangle(tube, first, first + i - 1, first + i);
}

}  // namespace

Shape Disc(float radius, int sides) {
    // Running from the rim to the axis makes it face up; the other way round it would face down.
    return Shell({{radius, 0}, {0, 0}}, sides);
}

Shape Sphere(float radius, int sides, int rings) {
    std::vector<Ring> profile;
    AddArc(profile, {}, radius, -90, 90, rings);
    return Revolve(profile, sides);
}

Shape Dome(float radius, int sides, int rings) {
    // The base ends where the arc begins, but with a normal pointing down, so the rim stays sharp.
    std::vector<Ring> profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, {}, radius, 0, 90, rings);
    return Revolve(profile, sides);
}

Shape Capsule(float radius, float height, int sides, int capRings) {
    // `height` includes both caps: radius 0.2 and height 1 leave a straight part from -0.3 to 0.3.
    // When the height is too small the two arcs meet and form a sphere.
    const float half = std::max(height / 2 - radius, 0.0f);
    std::vector<Ring> profile;
    AddArc(profile, {0, -half}, radius, -90, 0, capRings);
    AddArc(profile, {0, half}, radius, 0, 90, capRings);
    return Revolve(profile, sides);
}

Shape Cylinder(float radius, float height, int sides) {
    return Frustum(radius, radius, height, sides);
}

Shape Frustum(float bottomRadius, float topRadius, float height, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, sides);
}

Shape Cone(float radius, float height, int sides) {
    return Frustum(radius, 0, height, sides);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<Ring> profile;
    // `thickness` is the radius of the tube, not its full width. The first and last rings meet at
    // the outermost edge.
    AddArc(profile, {radius, 0}, thickness, 0, 360, tubeSides);
    return Revolve(profile, sides);
}

Shape Shell(const std::vector<Vec2>& profile, int sides) {
    const std::vector<Vec2> points = WithoutRepeats(profile);
    const auto side = [&](size_t i) { return SideNormal(points[i], points[i + 1]); };
    // At the axis a side meets its own mirror image.
    const auto beyond = [](Vec2 point, Vec2 own) { return point.x == 0 ? Vec2(-own.x, own.y) : own; };
    std::vector<Ring> rings;
    // Each side adds a ring at its end, and one at its start only when the normal there differs
    // from the last ring's. Smooth corners thus share a ring and sharp ones get two. Fewer than
    // two points give an empty shape.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 own = side(i);
        const Vec2 start = CornerNormal(own, i > 0 ? side(i - 1) : beyond(points[i], own), kCreaseDegrees);
        const Vec2 end =
            CornerNormal(own, i + 2 < points.size() ? side(i + 1) : beyond(points[i + 1], own), kCreaseDegrees);
        if (rings.empty() || rings.back().normal != start) rings.push_back({points[i], start});
        rings.push_back({points[i + 1], end});
    }
    return Revolve(rings, sides);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    // A profile that ends where it starts is already closed, like the section of a ring, and needs
    // no caps. It is not turned round here, so it must come in the right direction.
    if (profile.empty() || profile.front() == profile.back()) return Shell(profile, sides);
    std::vector<Vec2> closed{{0, profile.front().y}};
    closed.insert(closed.end(), profile.begin(), profile.end());
    closed.emplace_back(0, profile.back().y);
    // A profile given top first would come out inside out.
    float area = 0;
    for (size_t i = 1; i < closed.size(); ++i)
        area += (closed[i].x + closed[i - 1].x) * (closed[i].y - closed[i - 1].y);
    if (area < 0) std::ranges::reverse(closed);
    return Shell(closed, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube({from, to}, radius, radius, sides);
}

Shape Tube(const std::vector<Vec3>& points, float startRadius, float endRadius, int sides) {
    const std::vector<Vec3> path = WithoutRepeats(points);
    // Without two distinct points there is no direction to follow, so a rod of no length is empty.
    if (path.size() < 2) return {};
    const size_t last = path.size() - 1;
    const auto stretch = [&](size_t i) { return glm::normalize(path[i + 1] - path[i]); };
    float length = 0;
    for (size_t i = 0; i < last; ++i) length += glm::distance(path[i], path[i + 1]);
    // Tilts the normals to match the slope: a radius that shrinks by 0.1 over a length of 1 leans
    // them forward by 0.1.
    const float taper = (startRadius - endRadius) / length;

    Shape shape;
    // Any start will do that is not nearly parallel to the path, since the cross product below
    // would vanish.
    Vec3 front = std::abs(stretch(0).z) < 0.9f ? kForward : kUp;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 before = stretch(i > 0 ? i - 1 : 0), after = stretch(std::min(i, last - 1));
        // At a hairpin the two directions almost cancel and their sum has no usable direction, so
        // the earlier one stands.
        const Vec3 along = glm::dot(before, after) > -0.99f ? glm::normalize(before + after) : before;
        // Each loop is turned as little as possible from the one before, so the tube does not twist.
        const Vec3 right = glm::normalize(glm::cross(along, front));
        front = glm::cross(right, along);
        // The radius follows the point's index, not the distance covered, so uneven points give an
        // uneven taper.
        const float radius = Lerp(startRadius, endRadius, float(i) / last);
        for (int n = 0; n < sides; ++n) {
            const Vec3 spoke = right * std::sin(2 * kPi * n / sides) + front * std::cos(2 * kPi * n / sides);
            AddVertex(shape, path[i] + spoke * radius, glm::normalize(spoke + along * taper));
        }
        if (i > 0) JoinLoops(shape, (i - 1) * sides, i * sides, sides);
    }
    AddCap(shape, 0, sides, -stretch(0), false);
    AddCap(shape, last * sides, sides, stretch(last - 1), true);
    return shape;
}

Shape Rock(Vec3 size, int seed) {
    constexpr int kSides = 6, kRings = 4;
    Random random(seed);
    Shape rock = Sphere(1, kSides, kRings);
    for (int ring = 0; ring <= kRings; ++ring) {
        const bool pole = ring == 0 || ring == kRings;
        Vec3 shift;
        for (int side = 0; side < kSides; ++side) {
            // All vertices of a pole ring lie at one point and must share one shift, or the rock
            // would tear open there.
            if (side == 0 || !pole) shift = random.InsideUnitSphere() * 0.24f;
            Vec3& position = rock.vertices[ring * kSides + side].position;
            // Each ring turns 25 degrees further than the one below, which breaks up the sphere's
            // straight columns.
            position = AngleAxis(-25.0f * ring, kUp) * position * (pole ? 0.85f : 1) + shift;
        }
    }
    const Bounds extent = rock.Extent();
    // The shifts change the extent, so the rock is centred and scaled to exactly `size`
    // afterwards.
    return rock.Moved(-extent.Center()).Scaled(size / extent.Size()).Faceted();
}

}  // namespace throng::mesh
