// The engine's own view of the scene tree: it owns every node, runs the hooks and swaps the scenes.
// Game code goes through node.h, prefab.h and scenes.h.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace throng {

class World {
public:
    World();
    static World& Get();

    // The hidden nodes whose children are roots.
    Node kept{"kept"};
    Node scene{"scene"};
    Node resting{"pool"};       ///< Never active: the pool's copies, which go with the scene.
    Node workshop{"workshop"};  ///< Never active: prefabs while they are built.

    std::map<int, scenes::Builder> builders;
    int currentScene = -1;
    std::optional<int> nextScene;
    bool nextSceneHeld = false;

    /// Brings a subtree's activity in line with its switches and its parent, and runs the hooks that this calls for.
    void Reconcile(Node& node);
    void Reconcile(Component& component);
    bool IsLoaded(const Node& node) const;

    void DestroyLater(Node& node) { doomedNodes.emplace_back(node); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyNow(Node& node);

    void RunStarts();
    void RunSteps();
    void RunFrames();
    void RunLateFrames();
    /// Deferred destruction, the scene swap, then the release of memory.
    void EndFrame();
    void NotifyPause(bool paused);
    void Quit();

private:
    static void SetActivity(Node& node, bool active, std::vector<Component*>& affected);
    static void ForEachNode(Node& node, const std::function<void(Node&)>& visit);
    static void Create(Component& component);
    static void Finish(Component& component);
    static void RunHook(Roster<Component>& roster, void (Component::*hook)());

    void DestroyNow(Component& component);
    void DestroyDoomed();
    void DestroyChildren(Node& hidden);
    void SwapScene(int index);
    void ReleaseMemory();

    std::vector<Handle<Component>> unstarted;
    Roster<Component> stepping, updating, lateUpdating;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> remains;
    bool unloading = false;
    bool quitting = false;
};

}  // namespace throng
