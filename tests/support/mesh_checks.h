// Checks on built meshes that a picture shows only where it looks: faces of two paints laid in one plane are drawn
// in stripes, each winning the depth test by turns along the face.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/mesh.h"
#include "engine/render/visuals.h"
#include "engine/scene/node.h"

namespace throng::test {

/// The pairs of a mesh's triangles that face one way in one plane, overlap over more than a sliver and differ in
/// paint, but for those facing down, as a mesh's feet on the ground do. Each is described by where the first lies.
inline std::vector<std::string> FacesLaidOverOthers(const Mesh& mesh) {
    constexpr float kSamePlane = 2e-3f, kSameFacing = 0.9995f, kSliver = 0.01f;
    struct Face {
        Vec3 normal;
        float offset;
        std::array<Vec3, 3> corners;
        std::array<uint8_t, 4> paint;
    };
    std::vector<Face> faces;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 across = glm::cross(b.position - a.position, c.position - a.position);
        const float area = glm::length(across);
        if (area < 1e-7f || across.y / area < -0.7f) continue;
        const Vec3 normal = across / area;
        faces.push_back({normal, glm::dot(normal, a.position), {a.position, b.position, c.position}, a.paint});
    }

    // How deep two triangles in one plane overlap: the least of their overlaps along each edge's normal in the plane.
    const auto overlap = [](const Face& first, const Face& second) {
        const Vec3 dropped = glm::abs(first.normal);
        const int axis = dropped.x > dropped.y && dropped.x > dropped.z ? 0 : dropped.y > dropped.z ? 1 : 2;
        const auto flat = [axis](const Face& face) {
            std::array<Vec2, 3> corners;
            for (int i = 0; i < 3; ++i) {
                const Vec3 p = face.corners[i];
                corners[i] = axis == 0 ? Vec2(p.y, p.z) : axis == 1 ? Vec2(p.x, p.z) : Vec2(p.x, p.y);
            }
            return corners;
        };
        const std::array<Vec2, 3> one = flat(first), other = flat(second);
        float least = kInfinity;
        for (const auto* edges : {&one, &other}) {
            for (int i = 0; i < 3; ++i) {
                const Vec2 edge = (*edges)[(i + 1) % 3] - (*edges)[i];
                if (glm::length(edge) < 1e-6f) return 0.0f;
                const Vec2 across = glm::normalize(Vec2(-edge.y, edge.x));
                const auto [oneLow, oneHigh] =
                    std::minmax({glm::dot(one[0], across), glm::dot(one[1], across), glm::dot(one[2], across)});
                const auto [otherLow, otherHigh] =
                    std::minmax({glm::dot(other[0], across), glm::dot(other[1], across), glm::dot(other[2], across)});
                least = std::min(least, std::min(oneHigh, otherHigh) - std::max(oneLow, otherLow));
            }
        }
        return least;
    };

    std::vector<std::string> found;
    for (size_t i = 0; i < faces.size(); ++i) {
        for (size_t j = i + 1; j < faces.size(); ++j) {
            const Face &one = faces[i], &other = faces[j];
            if (one.paint == other.paint || glm::dot(one.normal, other.normal) < kSameFacing ||
                std::abs(one.offset - other.offset) > kSamePlane || overlap(one, other) <= kSliver) {
                continue;
            }
            const Vec3 at = (one.corners[0] + one.corners[1] + one.corners[2]) / 3.0f;
            found.push_back(fmt::format("({:.2f}, {:.2f}, {:.2f}) facing ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z,
                                        one.normal.x, one.normal.y, one.normal.z));
        }
    }
    return found;
}

/// The meshes of these renderers as one, where they stand in the world, so that the faces of one part can be checked
/// against another's.
inline Mesh InWorld(const std::vector<const MeshRenderer*>& renderers) {
    Mesh whole;
    for (const MeshRenderer* renderer : renderers) {
        const Mat4& world = renderer->node().WorldMatrix();
        const auto first = static_cast<uint32_t>(whole.vertices.size());
        for (Vertex vertex : renderer->mesh->vertices) {
            vertex.position = Vec3(world * Vec4(vertex.position, 1));
            whole.vertices.push_back(vertex);
        }
        for (const uint32_t index : renderer->mesh->indices) whole.indices.push_back(first + index);
    }
    return whole;
}

}  // namespace throng::test
