/*
 * Keeps the tree of nodes, with its ownership and transforms. A parent owns its children, and a
 * move is Detach followed by Adopt. The local position, rotation and scale are what is stored; a
 * change marks the subtree stale, and Refresh rebuilds a world matrix when it is next read.
 * Changes of activity and destruction are handed to World, which runs the hooks.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace throng {
namespace {

/// A parent that is scaled to nothing has no inverse; what lies under it then keeps its local value.
bool IsFlat(Vec3 scale) {
    constexpr float kTiny = 1e-7f;
    // One collapsed axis is enough: a scale of (1, 0, 1) is flat, because dividing by it or
    // inverting it would fail on y.
    return glm::any(glm::lessThan(glm::abs(scale), Vec3(kTiny)));
}

}  // namespace

Node::Node(std::string_view name) : name(name) {}

Node::~Node() = default;

void Node::SetLayerRecursively(int value) {
    layer = value;
    for (const auto& child : children) child->SetLayerRecursively(value);
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

Node& Node::AddChild(std::string_view childName, Vec3 position) {
    Node& child = Adopt(std::make_unique<Node>(childName));
    child.layer = layer;
    child.localPosition = position;
    // The flag is copied without a Reconcile because a new child has no components, so there is no
    // hook to run; Attach looks after those added later.
    child.active = active;
    return child;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // A miss goes on to the next sibling, since names may repeat: for "Panel/Title", a first
        // Panel without a Title does not end the search.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    child->MarkStale();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    // Erases the emptied slot and leaves this node without a parent; the caller must keep the
    // returned pointer, or the whole subtree is freed.
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

void Node::SetParent(Node* newParent, bool keepWorldPose) {
    Node& target = newParent ? *newParent : World::Get().scene;
    if (dying || &target == parent) return;
    Require(!target.IsWithin(*this), "a node cannot be put under itself");

    // With a target at x 4, scaled by 2 and not rotated, a node at x 10 with scale 1 gets local x
    // (10 - 4) / 2 = 3 and scale 0.5. The fields are written directly, as Adopt marks the node
    // stale afterwards.
    if (keepWorldPose && !IsFlat(target.WorldScale())) {
        const Vec3 position = target.ToLocal(Position());
        const Quat rotation = glm::inverse(target.Rotation()) * Rotation();
        localScale = WorldScale() / target.WorldScale();
        localPosition = position;
        localRotation = rotation;
    }
    target.Adopt(Detach());
    // Runs hooks only if the move changes whether the node is active; between two active parents
    // nothing fires.
    World::Get().Reconcile(*this);
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    // From the back: crowds and the pool mostly give up their newest.
    int index = parent->ChildCount() - 1;
    while (parent->children[index].get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    Node& home = *parent;
    auto self = Detach();
    parent = &home;
    // The count no longer includes this node, so with three children index 2 clamps to 2, the end.
    // The parent is the same, so nothing goes stale.
    home.children.insert(home.children.begin() + std::clamp(index, 0, home.ChildCount()), std::move(self));
}

Node& Node::SetActive(bool value) {
    activeSelf = value;
    World::Get().Reconcile(*this);
    return *this;
}

bool Node::IsSceneLoaded() const {
    return World::Get().IsLoaded(*this);
}

Component& Node::Attach(std::unique_ptr<Component> component, unsigned hooks) {
    Component& added = *components.emplace_back(std::move(component));
    // Set before Reconcile, so node() works in OnCreate; in the component's constructor it does
    // not yet.
    added.host = this;
    added.hooks = hooks;
    if (active) World::Get().Reconcile(added);
    return added;
}

void Node::Visit(bool includeInactive, const std::function<void(Component&)>& visit) const {
    if (!active && !includeInactive) return;
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->Visit(includeInactive, visit);
}

void Node::FailMissing(const std::type_info& type) const {
    Fail(fmt::format("{} has no {}", Path(), TypeName(type)));
}

// A stale node's descendants are all stale, so marking stops at the first that is.
void Node::MarkStale() {
    if (std::exchange(stale, true)) return;
    for (const auto& child : children) child->MarkStale();
}

void Node::Refresh() const {
    const bool onlyMoved = localRotation == kNoRotation && localScale == Vec3(1);
    if (parent && onlyMoved) {
        // A node that is only moved shares its parent's axes, so just the last column changes:
        // local x 1 under an unrotated parent at x 10 with scale 2 gives 12.
        world = parent->WorldMatrix();
        world[3] = world * Vec4(localPosition, 1);
    } else {
        world = Compose(localPosition, localRotation, localScale);
        if (parent) world = parent->WorldMatrix() * world;
    }
    stale = false;
    ++poseStamp;
}

Node& Node::SetLocalPosition(Vec3 value) {
    // An equal value leaves the subtree's matrices and pose stamps alone.
    if (std::exchange(localPosition, value) != value) MarkStale();
    return *this;
}

Node& Node::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) MarkStale();
    return *this;
}

Node& Node::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkStale();
    return *this;
}

Quat Node::Rotation() const {
    // Multiplies the quaternions down the tree, because the matrix axes also carry scale.
    return Parent() ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Node::WorldScale() const {
    return Parent() ? parent->WorldScale() * localScale : localScale;
}

Node& Node::SetPosition(Vec3 value) {
    if (!Parent()) return SetLocalPosition(value);
    return IsFlat(parent->WorldScale()) ? *this : SetLocalPosition(parent->ToLocal(value));
}

Node& Node::SetRotation(Quat value) {
    return SetLocalRotation(Parent() ? glm::inverse(parent->Rotation()) * value : value);
}

void Node::LookAt(Vec3 worldPoint) {
    const Vec3 direction = Normalized(worldPoint - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

void Destroy(Node& node, float delay) {
    if (delay > 0) {
        CallLater(delay, {node, [&node] { Destroy(node); }});
    } else {
        World::Get().DestroyLater(node);
    }
}

void Destroy(Component& component) {
    World::Get().DestroyLater(component);
}

void DestroyNow(Node& node) {
    World::Get().DestroyNow(node);
}

}  // namespace throng
