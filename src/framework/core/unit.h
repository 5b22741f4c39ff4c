// Generic bases for a thing that is shown and reports a result when it goes, and for resources loaded at first use.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/prefab.h"

namespace throng {

template <class T>
class Unit : public Component {
public:
    virtual void Show(Callback<T> hided = {}, Action showed = {}) {
        onHided = std::move(hided);
        onShowed = std::move(showed);
    }
    virtual void Hided(T result) { onHided(result); }
    virtual void Showed() { onShowed(); }

private:
    Callback<T> onHided;
    Action onShowed;
};

/// A unit whose node is active while it is shown.
template <class T>
class UIUnit : public Unit<T> {
public:
    void Show(Callback<T> hided = {}, Action showed = {}) override {
        Unit<T>::Show(std::move(hided), std::move(showed));
        this->node().SetActive(true);
    }
    void Hided(T result) override {
        this->node().SetActive(false);
        Unit<T>::Hided(result);
    }
    /// Without calling back.
    virtual void Hide(T /*result*/) { this->node().SetActive(false); }
};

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
