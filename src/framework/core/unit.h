// Generic bases for a thing that is shown and reports a result when it goes. resource_asset.h holds the resources
// loaded at first use.
#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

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

}  // namespace throng
