// The GPU's copies of meshes: made when a mesh is first drawn, freed once the mesh is gone.
#pragma once

#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace throng {

struct GpuMesh {
    /// Attributes from this one on are left to whoever draws it.
    static constexpr GLuint kFirstFreeAttribute = 3;

    explicit GpuMesh(const MeshRef& mesh);

    std::weak_ptr<const Mesh> source;
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    bool isRound = false;  ///< A good part of its area is curved.
};

class MeshCache {
public:
    const GpuMesh& CopyOf(const MeshRef& mesh);
    /// Call ahead of each frame: a new mesh may have the address of a dead one.
    void DropDead();

private:
    std::unordered_map<const Mesh*, GpuMesh> entries;
};

}  // namespace throng
