// Bases that give a component type one registered instance. A registration is a weak handle, so it empties itself when
// its object goes. A subclass that overrides OnCreate calls the base first.
#pragma once

#include "engine/scene/scenes.h"

namespace throng {

/// The base of the scene managers. The first object to be created registers; later ones destroy their own node.
template <class T>
class Singleton : public Component {
public:
    bool IsPersistentAcrossScenes = false;

    /// Empty until a `T` has been created: it neither searches nor creates.
    static Handle<T> Instance() { return instance; }

    void OnCreate() override {
        if (instance) return Destroy(node());
        instance = static_cast<T*>(this);
        if (IsPersistentAcrossScenes) scenes::KeepAcrossScenes(node());
    }
    void OnDestroy() override {
        if (IsInstance()) instance = nullptr;
    }

protected:
    /// False for a duplicate, which lives on to the end of the frame.
    bool IsInstance() const { return instance.Get() == this; }

private:
    static inline Handle<T> instance;
};

/// What the three bases below share: an instance that is found, or else created, when it is asked for.
template <class T>
class LazySingleton : public Component {
public:
    /// Never empty.
    static Handle<T> Instance() {
        if (!instance) instance = scenes::Find<T>();
        if (!instance) instance = scenes::NewRoot("Singleton").Add<T>();
        return instance;
    }

protected:
    static inline Handle<T> instance;
};

/// The newest object is the instance; it goes with its scene.
template <class T>
class QSDK_Singleton : public LazySingleton<T> {
public:
    void OnCreate() override { this->instance = static_cast<T*>(this); }
};

/// The first object is the instance and outlives scene loads; later ones destroy their own node.
template <class T>
class QSDK_PersistentSingleton : public LazySingleton<T> {
public:
    void OnCreate() override {
        if (!this->instance) this->instance = static_cast<T*>(this);
        if (this->instance.Get() == this) {
            scenes::KeepAcrossScenes(this->node());
        } else {
            Destroy(this->node());
        }
    }
};

/// Outlives scene loads, and gives way to a copy that is created later.
template <class T>
class QSDK_PersistentHumbleSingleton : public LazySingleton<T> {
public:
    float InitializationTime = kInfinity;  ///< Game time at its creation.

    void OnCreate() override {
        InitializationTime = static_cast<float>(clock::Now());
        scenes::KeepAcrossScenes(this->node());
        for (T* other : scenes::FindAll<T>()) {
            if (other->InitializationTime < InitializationTime) Destroy(other->node());
        }
        if (!this->instance) this->instance = static_cast<T*>(this);
    }
};

}  // namespace throng
