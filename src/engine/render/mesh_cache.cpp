/*
 * Copies a mesh to the GPU when it is first asked for and returns that same copy afterwards. On
 * the way each vertex gains a roundness, by which the whole mesh is then judged round or not.
 * Entries refer to their mesh weakly, so they do not keep it alive.
 */
#include "engine/render/mesh_cache.h"

#include "engine/core/frame_costs.h"

namespace throng {
namespace {

// Roundness must follow the normal without a gap: the constructor feeds the two as one attribute
// of four floats.
struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    float roundness;
    std::array<uint8_t, 4> paint;
};

/// A vertex is round unless its normal is that of a triangle it belongs to. Only round surfaces get rim light, which
/// would smear across a flat face and change its colour with the angle of view.
std::vector<GpuVertex> WithRoundness(const Mesh& mesh) {
    constexpr float kFlatCosine = 0.9995f;
    std::vector<GpuVertex> result;
    result.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) result.push_back({vertex.position, vertex.normal, 1, vertex.paint});

    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        GpuVertex& a = result.at(mesh.indices[i]);
        GpuVertex& b = result.at(mesh.indices[i + 1]);
        GpuVertex& c = result.at(mesh.indices[i + 2]);
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        for (GpuVertex* corner : {&a, &b, &c}) {
            // The face vector is not normalised, hence its length on the right; the test passes
            // within about 1.8 degrees of a unit normal. A triangle without area compares 0 > 0
            // and leaves its corners round.
            if (glm::dot(corner->normal, face) > kFlatCosine * glm::length(face)) corner->roundness = 0;
        }
    }
    return result;
}

// Weighs roundness by area. The size is twice a triangle's area, which cancels out in the
// comparison; a mesh without triangles is not round.
bool IsRound(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices) {
    constexpr float kLeastRoundShare = 0.35f;
    float area = 0, roundArea = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const GpuVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const float size = glm::length(glm::cross(b.position - a.position, c.position - a.position));
        area += size;
        roundArea += size * (a.roundness + b.roundness + c.roundness) / 3;
    }
    return roundArea > area * kLeastRoundShare;
}

}  // namespace

GpuMesh::GpuMesh(const MeshRef& mesh) : source(mesh) {
    const frame_costs::Span copied(frame_costs::Kind::Mesh);
    const std::vector<GpuVertex> corners = WithRoundness(*mesh);
    isRound = IsRound(corners, mesh->indices);
    // Bound before the uploads because a vertex array records the index buffer and the attributes
    // set while it is bound.
    layout.Bind();
    vertices.Upload(GL_ARRAY_BUFFER, corners);
    indices.Upload(GL_ELEMENT_ARRAY_BUFFER, mesh->indices);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, position));
    gl::Attribute(1, 4, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, normal));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, paint));
}

// References into an unordered map survive its growth, so the result holds until DropDead removes
// the entry.
const GpuMesh& MeshCache::CopyOf(const MeshRef& mesh) {
    return entries.try_emplace(mesh.get(), mesh).first->second;
}

void MeshCache::DropDead() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace throng
