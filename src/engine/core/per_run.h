// State that lasts for one run of the game. Tests start the game many times in one process, so mutable state that
// belongs to no object lives here and never in a static variable.
#pragma once

#include <functional>
#include <memory>

namespace throng {

/// Runs `cleanUp` when the engine shuts down, after every object is gone; the last one added runs first.
void AtEndOfRun(std::function<void()> cleanUp);
/// Called by the engine.
void EndRun();

/// This run's one `T`, made at first use.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        auto owned = std::make_shared<T>();
        instance = owned.get();
        AtEndOfRun([owned]() mutable {
            owned.reset();
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace throng
