// What every road hazard is assembled from. A trap's root carries a TrapBase, which counts its kills; each deadly part
// carries a kill sensor or a pit's drop volume that credits it; a pass sensor behind it judges a clean pass for the
// race. None of these moves anything: a trap's parts move by the motions of their templates (trap_motion.h).
//
// Every contact is a trigger contact with a crowd unit, recognised by its tag.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/visuals.h"
#include "engine/scene/prefab.h"
#include "runner/crowd/hero_sensor.h"

namespace throng {

class Music;
class PlayerManager;
class Vibration;

/// The record of one trap's kills. In a race it makes the opponent lose units in proportion to what it cost the player.
class TrapBase : public Component {
public:
    int killedHeroes = 0;  ///< Only grows.
    bool isStartedKillHero = false;

    /// Credits `value` kills. The first call of a race starts the opponent's loss, which counts what this trap has
    /// killed half a second later: later kills are recorded, and cost the opponent nothing.
    void UpdateKilledHero(int value);
    /// A crowd that passed unharmed may cost the opponent a few units.
    void CheckWhenPlayerPassTrap();

private:
    Routine IEOpponentLoses();
};

/// Something that a floor button makes harmless.
class ITrapInteractable {
public:
    virtual ~ITrapInteractable() = default;
    virtual void Interact() = 0;
};

/// What the kill sensor and the pit share: who they credit, and the crowd's label that follows their kills.
class TrapSensor : public Component {
public:
    Handle<TrapBase> trapBase;  ///< May be empty: the sensor still kills.
    bool isCollision = false;   ///< A label refresh is pending.

    void OnEnable() override;

protected:
    /// Refreshes the crowd's label 0.3 s from now, unless a refresh is pending already. True if it was not.
    bool RefreshLabelSoon();
    void Credit();

    Handle<PlayerManager> playerManager;
    Handle<Vibration> vibration;
    Handle<Music> music;

private:
    Routine IERefreshLabel();
};

/// On a deadly part: every unit that touches it dies at once.
class TrapNormalCollision : public TrapSensor {
public:
    bool isTriggered = false;  ///< The die cue and the buzz have been played, once for the sensor's life.

    void OnTriggerEnter(Collider& other) override;
};

/// The drop volume of a hole: a unit that enters it leaves the crowd and falls out of the level.
class TrapPitCollision : public TrapSensor {
public:
    float downTime = 1;    ///< Seconds of the fall, after which the unit goes back to the pool.
    float downHeigt = -5;  ///< The world height that it falls to.
    float downFar = 2;     ///< How far beyond the pit, along the road, it drifts.
    bool isVibTriggered = false;
    Handle<AudioSource> audioSource;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine IEReturnToPool(Handle<Node> unit, unsigned generation);
};

/// Behind a trap, across the road: a crowd that passes without loss may cost the opponent.
class CheckPlayerPassedTrap : public HeroSensor {
public:
    Handle<TrapBase> trapBase;

private:
    void OnFirstHero(Collider& hero) override;
};

/// A floor button: the first unit to step on it makes a trap harmless, and the knob sinks.
class ButtonActiveTrap : public HeroSensor {
public:
    static constexpr float kSunkHeight = -0.17f;  ///< The knob's world height once pressed.
    static constexpr float kSinkSeconds = 1;

    Handle<Node> GoNeedToActive;  ///< Carries the ITrapInteractable.
    Handle<MeshRenderer> nippleRenderer;
    Handle<Node> beckon;  ///< The light and the arrow that show the way to it; they go once it is pressed.

private:
    void OnFirstHero(Collider& hero) override;
};

/// Shows an effect again and again: first after `delay`, then every `duration` seconds, with its sound.
class PlayFXDelay : public Component {
public:
    Handle<Node> fx;
    float delay = 0;     ///< Seconds.
    float duration = 1;  ///< Seconds of one showing.
    bool isDoneDelay = false;
    Handle<AudioSource> audioSource;

    void OnStart() override;
    void OnFrame() override;

private:
    float currentDelay = 0, currentDuration = 0;
};

/// In a race: when the crowd comes, one of these traps drops from the sky onto the road in front of it.
class FakeTrap : public HeroSensor {
public:
    static constexpr Vec3 kDropFrom{0, 10, 5};  ///< Local; it lands at height 0 below.
    static constexpr float kDropSeconds = 2;

    std::vector<Prefab> traps;
    Handle<Node> warning;  ///< Shown on the road where the trap will land, while it falls.

private:
    void OnFirstHero(Collider& hero) override;
};

/// Links the kill sensors of a copy to the trap that it was made in, at its start: a disk or a thorn row's layout
/// does not, so their templates carry this.
class LinkToTrap : public Component {
public:
    void OnStart() override;
};

}  // namespace throng
