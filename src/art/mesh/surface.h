// What the kit's primitives are assembled with.
#pragma once

#include "art/mesh/shape.h"

namespace throng::mesh {

/// In the material's colour. Gives the new vertex's index.
inline uint32_t AddVertex(Shape& shape, Vec3 position, Vec3 normal = kUp) {
    shape.vertices.push_back({position, normal, {255, 255, 255, Paint::kTint}});
    return static_cast<uint32_t>(shape.vertices.size() - 1);
}

/// A triangle without area is left out, so a grid may pinch to a pole or a ridge.
inline void AddTriangle(Shape& shape, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 ab = shape.vertices[b].position - shape.vertices[a].position;
    const Vec3 ac = shape.vertices[c].position - shape.vertices[a].position;
    const Vec3 area = glm::cross(ab, ac);
    const float longest = std::max(glm::dot(ab, ab), glm::dot(ac, ac));
    if (glm::dot(area, area) > 1e-11f * longest * longest) shape.indices.insert(shape.indices.end(), {a, b, c});
}

inline void AddQuad(Shape& shape, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

/// Joins two loops of `count` vertices, given by their first. Both run from +z toward +x as seen from `upper`.
inline void JoinLoops(Shape& shape, uint32_t lower, uint32_t upper, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        AddQuad(shape, lower + i, lower + next, upper + next, upper + i);
    }
}

/// The normal of a line's segment, to the right of its direction in the (x, y) plane.
inline Vec2 SideNormal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

/// The normal that a side shows at the corner with its neighbour: its own if they part by more than `degrees`.
inline Vec2 CornerNormal(Vec2 own, Vec2 neighbour, float degrees) {
    return glm::dot(own, neighbour) > std::cos(glm::radians(degrees)) ? glm::normalize(own + neighbour) : own;
}

/// The points, without any that repeats the one before.
template <class Point>
std::vector<Point> WithoutRepeats(std::vector<Point> points) {
    const auto same = [](Point a, Point b) { return glm::distance(a, b) < 1e-6f; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    return points;
}

}  // namespace throng::mesh
