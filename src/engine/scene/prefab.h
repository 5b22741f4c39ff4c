// Templates of scene objects, and the pool that reuses their copies.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace throng {

/// A name and the function that builds the object on an empty node. The pool tells prefabs apart by name.
struct Prefab {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return bool(build); }
};

/// Builds a copy, places it under `parent` (or as a root) and brings it on. Position and rotation are local.
Node& Instantiate(const Prefab& prefab, Node* parent = nullptr, Vec3 position = {}, Quat rotation = kNoRotation);

/// Pooled copies belong to the scene and go with it.
namespace pool {

/// As Instantiate, but reuses a resting copy when there is one. The copy has its prefab's scale again.
Node& Spawn(const Prefab& prefab, Node* parent = nullptr, Vec3 position = {}, Quat rotation = kNoRotation);
/// Takes the copy from its parent, keeping its world position, deactivates it and ends its tweens. A second return
/// does nothing; a node that the pool never handed out is destroyed.
void Recycle(Node& copy);
void RecycleAll(const Prefab& prefab);
void RecycleAll();
/// Builds resting copies ahead of need until there are `count`, in use or not.
void Reserve(const Prefab& prefab, int count);

}  // namespace pool
}  // namespace throng
