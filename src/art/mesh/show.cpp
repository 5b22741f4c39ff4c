/*
 * Hangs a new child node under the parent and returns the renderer added to it.
 */
#include "art/mesh/shape.h"

namespace throng::mesh {

MeshRenderer& Show(Node& parent, std::string_view name, MeshRef mesh, Vec3 position, MaterialRef material) {
    return parent.AddChild(name, position).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace throng::mesh
