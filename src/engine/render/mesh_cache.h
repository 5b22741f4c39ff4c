// The GPU's copies of meshes: made when a mesh is first drawn, freed once the mesh is gone.
#pragma once

#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace throng {

class MeshCache {
public:
    /// Attributes from this one on are left to the caller.
    static constexpr GLuint kFirstFreeAttribute = 3;

    /// Binds the mesh's vertex array.
    void Bind(const MeshRef& mesh);
    /// Call before each frame's first Bind: a new mesh may have the address of a dead one.
    void DropDead();

private:
    struct Entry {
        explicit Entry(const MeshRef& mesh);

        std::weak_ptr<const Mesh> source;
        gl::VertexArray layout;
        gl::Buffer vertices, indices;
    };

    std::unordered_map<const Mesh*, Entry> entries;
};

}  // namespace throng
