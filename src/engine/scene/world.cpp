/*
 * Switches nodes and components on and off, drives their hooks through the frame, and swaps
 * scenes. Changes of activity go through Reconcile, which compares the wanted state with the
 * present one and acts only on a difference. Components that come on join the rosters for the
 * hooks they override, and RunStarts gives them OnStart before RunHook visits them. Destroyed
 * objects lose their handles at once but stay in remains until ReleaseMemory, so pointers still in
 * use up the call stack hold.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"

namespace throng {

World::World() {
    kept.active = scene.active = true;
}

World& World::Get() {
    return PerRun<World>();
}

void World::SetActivity(Node& node, bool active, std::vector<Component*>& affected) {
    node.active = active;
    if (!active) ++node.deactivations;
    for (const auto& component : node.components) affected.push_back(component.get());
    for (const auto& child : node.children) {
        // Turning on passes by a child whose own switch is off, with all that lies under it;
        // turning off passes by one that is off already.
        if (active ? child->activeSelf && !child->dying : child->active) SetActivity(*child, active, affected);
    }
}

void World::ForEachNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children) ForEachNode(*child, visit);
}

// Every flag is settled before the first hook runs, and each hook's own condition is tested just before it does.
// That is what lets a hook switch any part of the same tree on or off.
void World::Reconcile(Node& node) {
    const bool wanted = node.activeSelf && !node.dying && (!node.parent || node.parent->active);
    if (wanted == node.active) return;
    std::vector<Component*> affected;
    SetActivity(node, wanted, affected);
    // If an OnCreate here switches a child off, the nested call clears that child's flags, and
    // Create then skips its components because their host is no longer active.
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) Reconcile(*component);
}

void World::Create(Component& component) {
    if (component.created || component.dying || !component.host->active) return;
    // Set ahead of the hook, so that a hook that leads back here does not run OnCreate twice. The
    // component's own switch is not asked: a disabled one is created too.
    component.created = true;
    Guarded([&] { component.OnCreate(); });
}

void World::Reconcile(Component& component) {
    Create(component);
    const bool wanted = component.enabled && !component.dying && component.host->active;
    if (wanted == component.running) return;
    component.running = wanted;
    if (wanted) {
        if (!component.HasHook(Component::kStartHook)) component.started = true;
        if (!component.started) unstarted.emplace_back(component);
        if (component.HasHook(Component::kStepHook)) stepping.Join(component, component.stepSlot);
        if (component.HasHook(Component::kFrameHook)) updating.Join(component, component.frameSlot);
        if (component.HasHook(Component::kLateFrameHook)) lateUpdating.Join(component, component.lateFrameSlot);
        Guarded([&] { component.OnEnable(); });
    } else {
        stepping.Leave(component.stepSlot);
        updating.Leave(component.frameSlot);
        lateUpdating.Leave(component.lateFrameSlot);
        Guarded([&] { component.OnDisable(); });
    }
}

bool World::IsLoaded(const Node& node) const {
    return !quitting && (!unloading || node.IsWithin(kept));
}

void World::Finish(Component& component) {
    component.dying = true;
    // Clearing the flag makes OnDestroy run once at most; dying, set just before, keeps Create
    // from setting it again.
    if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
}

void World::DestroyNow(Node& node) {
    if (node.dying || !node.IsAlive()) return;
    node.dying = true;
    Reconcile(node);

    std::vector<Component*> components;
    // Marked only after the disable hooks ran, with the components gathered next, so whatever
    // those hooks added to the subtree is destroyed too.
    ForEachNode(node, [](Node& part) { part.dying = true; });
    node.Visit(true, [&](Component& component) { components.push_back(&component); });
    for (Component* component : components) Finish(*component);

    // The handles empty only after the OnDestroy hooks, so those can still reach one another's
    // objects.
    ForEachNode(node, [](Node& part) {
        for (const auto& component : part.components) component->Expire();
        part.Expire();
    });
    remains.push_back(node.Detach());
}

void World::DestroyNow(Component& component) {
    if (component.dying) return;
    component.dying = true;
    Reconcile(component);
    Finish(component);
    component.Expire();

    auto& siblings = component.host->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    remains.push_back(std::move(*place));
    siblings.erase(place);
}

void World::DestroyDoomed() {
    // Hooks may doom more, hence the outer loop; a handle that reads as empty went already, for
    // instance with its parent.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& node : std::exchange(doomedNodes, {})) {
            if (node) DestroyNow(*node);
        }
    }
}

void World::DestroyChildren(Node& hidden) {
    while (hidden.ChildCount() > 0) {
        for (Node* root : hidden.Children()) {
            // An earlier root's hooks may have moved or destroyed this one; its parent then
            // differs.
            if (root->parent == &hidden) DestroyNow(*root);
        }
    }
}

void World::RunStarts() {
    while (!unstarted.empty()) {
        auto batch = std::exchange(unstarted, {});
        std::erase_if(batch, [](const auto& component) { return !component; });
        std::ranges::stable_sort(batch, {}, [](const auto& component) { return component->startOrder; });
        for (const auto& component : batch) {
            // One disabled before its start stays unstarted and is queued again when it is
            // enabled; one queued twice starts once.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunHook(Roster<Component>& roster, void (Component::*hook)()) {
    roster.ForEach([hook](Component& component) {
        // A component with an OnStart that came on during this pass waits until RunStarts has
        // called it.
        if (component.started) Guarded([&] { (component.*hook)(); });
    });
}

void World::RunSteps() {
    RunStarts();
    RunHook(stepping, &Component::OnStep);
}

void World::RunFrames() {
    RunStarts();
    RunHook(updating, &Component::OnFrame);
}

void World::RunLateFrames() {
    RunStarts();
    RunHook(lateUpdating, &Component::OnLateFrame);
}

void World::EndFrame() {
    DestroyDoomed();
    // The request is emptied before the swap, so a Load made by one of its hooks survives to the
    // next frame.
    if (nextScene && !nextSceneHeld) SwapScene(*std::exchange(nextScene, std::nullopt));
    ReleaseMemory();
}

void World::SwapScene(int index) {
    // The whole scene is disabled before any of it is destroyed, so disable hooks still find their neighbours.
    unloading = true;
    scene.SetActive(false);
    DestroyChildren(scene);
    DestroyChildren(resting);
    DestroyDoomed();
    unloading = false;

    currentScene = index;
    // The scene node is still inactive, so building runs no hooks; SetActive then brings the whole
    // tree on together.
    Guarded([&] { builders.at(index)(scene); });
    scene.SetActive(true);
    DestroyDoomed();
}

void World::ReleaseMemory() {
    DestroyChildren(workshop);  // Whatever a fault left half built.
    remains.clear();
}

void World::NotifyPause(bool paused) {
    for (Component* component : scenes::FindAll<Component>()) {
        if (component->running) Guarded([&] { component->OnPause(paused); });
    }
}

void World::Quit() {
    for (Component* component : scenes::FindAll<Component>()) {
        if (component->running) Guarded([&] { component->OnQuit(); });
    }
    // Set before the teardown, so disable and destroy hooks see IsSceneLoaded as false.
    quitting = true;
    scene.SetActive(false);
    kept.SetActive(false);
    for (Node* hidden : {&scene, &resting, &kept}) DestroyChildren(*hidden);
    ReleaseMemory();
}

namespace scenes {

void Register(int index, Builder builder) {
    World::Get().builders[index] = std::move(builder);
}

bool IsRegistered(int index) {
    return World::Get().builders.contains(index);
}

void Load(int index) {
    LoadHeld(index);
    Release();
}

void LoadHeld(int index) {
    World& world = World::Get();
    if (!world.builders.contains(index)) Fail(fmt::format("there is no scene {}", index));
    world.nextScene = index;
    world.nextSceneHeld = true;
}

void Release() {
    World::Get().nextSceneHeld = false;
}

bool IsLoading() {
    return World::Get().nextScene.has_value();
}

int Current() {
    return World::Get().currentScene;
}

Node& NewRoot(std::string_view name) {
    return World::Get().scene.AddChild(name);
}

void KeepAcrossScenes(Node& node) {
    node.SetParent(&World::Get().kept);
}

std::vector<Node*> Roots() {
    std::vector<Node*> roots = World::Get().kept.Children();
    std::ranges::copy(World::Get().scene.Children(), std::back_inserter(roots));
    return roots;
}

Node* FindWithTag(std::string_view tag) {
    std::vector<Node*> queue = Roots();
    // Breadth first, and by index because the queue grows: a tagged root is found before the
    // tagged child of an earlier root.
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (!node->IsActive()) continue;
        if (node->HasTag(tag)) return node;
        std::ranges::copy(node->Children(), std::back_inserter(queue));
    }
    return nullptr;
}

}  // namespace scenes
}  // namespace throng
