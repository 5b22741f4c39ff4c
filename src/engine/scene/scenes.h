// Scenes by build index, and the objects that outlive them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace throng::scenes {

/// Adds the scene's roots as children of the node it is given.
using Builder = std::function<void(Node& scene)>;

void Register(int index, Builder builder);
bool IsRegistered(int index);

/// Asks for a scene. At the end of the frame the old scene is destroyed, then the new one is built and brought on.
/// A later request replaces one that has not happened yet.
void Load(int index);
/// As Load, but the swap waits for Release.
void LoadHeld(int index);
void Release();
bool IsLoading();
/// -1 before the first scene.
int Current();

/// A new, active root of the current scene.
Node& NewRoot(std::string_view name);
/// Makes `node` a root that scene loads leave alone.
void KeepAcrossScenes(Node& node);

/// Of the kept objects, then of the current scene.
std::vector<Node*> Roots();
/// The first active node with this tag.
Node* FindWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (const Node* root : Roots()) {
        const auto found = root->FindAll<T>(includeInactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
T* Find(bool includeInactive = false) {
    const auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace throng::scenes
