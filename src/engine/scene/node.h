// A scene object: a name, a place in the tree, a transform and its components. Scenes and prefabs are built by adding
// children and components to a node that is not live yet; no hook runs until the whole tree comes on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace throng {

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
inline constexpr int kUiLayer = 5;
constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

class Node final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;  ///< A new child starts on its parent's layer.

    explicit Node(std::string_view name);
    ~Node() override;

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetLayerRecursively(int value);
    /// The names from the root down to this node, joined by '/'.
    std::string Path() const;

    // ---- The tree. Order and count change at once.

    /// None for a root.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    Node& AddChild(std::string_view childName, Vec3 position = {});
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// An index out of range is a fault.
    Node& Child(int index) const;
    /// A snapshot: safe to walk while children come and go in the same frame.
    std::vector<Node*> Children() const;
    /// A descendant by its path from here, as in "Panel/Title".
    Node* Find(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;
    /// Makes this the last child of `newParent`, or a root of the current scene.
    void SetParent(Node* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // ---- Activation.

    /// The node's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// On, with all its ancestors, in a live scene.
    bool IsActive() const { return active; }
    /// Runs the hooks of the whole subtree before it returns.
    Node& SetActive(bool value);
    /// False while the node's scene is being unloaded or the game is quitting.
    bool IsSceneLoaded() const;
    /// Rises each time the node goes back to the pool; tells a reused object from the one that was remembered.
    unsigned Generation() const { return generation; }

    // ---- Components.

    /// On an active node the component's OnCreate and OnEnable run before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::HooksOf<T>()));
    }
    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// As TryGet, but its absence is a fault.
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) FailMissing(typeid(T));
        return *found;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        for (const Node* n = this; n; n = n->parent) {
            if (T* found = n->TryGet<T>()) return found;
        }
        return nullptr;
    }
    /// On this node and its descendants, parents first.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> all;
        Visit(includeInactive, [&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    // ---- The transform, relative to the parent.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    Node& SetLocalPosition(Vec3 value);
    Node& SetLocalRotation(Quat value);
    Node& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Node& SetLocalScale(Vec3 value);
    Node& SetLocalScale(float value) { return SetLocalScale(Vec3(value)); }

    // ---- The transform, in the world. Under a screen canvas the world is the screen: pixels from the bottom left.

    const Mat4& WorldMatrix() const {
        if (stale) Refresh();
        return world;
    }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// The product of the scales down the tree.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Node& SetPosition(Vec3 value);
    Node& SetRotation(Quat value);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(Vec3 worldPoint);
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world transform may have; lets a cache see cheaply that it is still good.
    unsigned PoseStamp() const {
        if (stale) Refresh();
        return poseStamp;
    }

private:
    friend class World;
    friend class Pool;
    friend class RoutineScheduler;

    Component& Attach(std::unique_ptr<Component> component, unsigned hooks);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void Visit(bool includeInactive, const std::function<void(Component&)>& visit) const;
    void MarkStale();
    void Refresh() const;
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    Node* parent = nullptr;  ///< A root's parent is one of the world's hidden nodes.
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable unsigned poseStamp = 0;
    mutable bool stale = true;

    bool activeSelf = true;
    bool active = false;
    bool dying = false;
    unsigned generation = 0;
    unsigned deactivations = 0;  ///< A routine ends when its host's count is no longer the one it started with.
};

/// At the end of the frame, or after `delay` seconds of game time.
void Destroy(Node& node, float delay = 0);
void Destroy(Component& component);
/// Runs the hooks, leaves the tree and empties the handles now. The memory still lasts to the frame's end.
void DestroyNow(Node& node);

}  // namespace throng
