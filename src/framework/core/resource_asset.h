// Resources loaded at first use: an asset from its path, and one live copy of a prefab.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/prefab.h"

namespace throng {

template <class T>
class ResourceAsset {
public:
    /// `load` is how a `T` comes from a path, such as Sprite::Svg.
    ResourceAsset(std::string path, std::function<T(std::string_view)> load)
        : path(std::move(path)), load(std::move(load)) {}

    T& Value() {
        if (!asset) asset = load(path);
        return *asset;
    }

private:
    std::string path;
    std::function<T(std::string_view)> load;
    std::optional<T> asset;
};

/// One live copy of a prefab that carries a `T`.
template <class T>
class ResourceSceneObject : public ResourceAsset<Prefab> {
public:
    using ResourceAsset::ResourceAsset;

    void MakeInstance() {
        if (!instance) instance = Instantiate(Value());
    }
    T& Instance() {
        MakeInstance();
        return instance->Get<T>();
    }

private:
    Handle<Node> instance;
};

}  // namespace throng
