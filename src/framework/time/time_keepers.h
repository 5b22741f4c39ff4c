// The clocks that run from the loading scene to the end of the game.
#pragma once

#include "framework/core/singleton.h"
#include "framework/saves/saved_value.h"

namespace throng {

/// Raises OnFixedUpdate on the bus at every physics step; all walking units animate or move on it.
class KeepUpdateAnimationUnit : public Singleton<KeepUpdateAnimationUnit> {
public:
    KeepUpdateAnimationUnit() { IsPersistentAcrossScenes = true; }
    void OnStep() override;
};

/// Counts the seconds, played or away, since the houses were last emptied. It drives the home screen's building badge.
class TimeConfig : public Singleton<TimeConfig> {
public:
    static constexpr SavedNumber<float> timerConfig{"timerConfig"};

    TimeConfig() { IsPersistentAcrossScenes = true; }
    void OnEnable() override;
    void OnFrame() override;
};

/// Stamps the save with the last start or quit.
class TimeManager : public Component {
public:
    void OnStart() override { Stamp(); }
    void OnQuit() override { Stamp(); }

private:
    static void Stamp();
};

/// Adds the three of them; they outlive `scene`.
void BuildTimeKeepers(Node& scene);

}  // namespace throng
