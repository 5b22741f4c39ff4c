// The castle fight's state machine, the finger that draws the path, and the two side managers that own the crowds.
// Every change of the fight's phase goes through FightManager::SetState; listeners hear of it on the bus before the
// state's own handler runs, and changes made inside them nest.
#pragma once

#include "building/fight/fight_types.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "framework/core/singleton.h"

namespace throng::fight {

class GroupFriendlyUnit;
class GroupEnemyUnit;

class FightManager : public Singleton<FightManager> {
public:
    int maxRoundNumber = 2;  ///< Attempts before the fight is lost.
    int currentRoundNumber = 1;
    Handle<AudioSource> fightAudioSource;  ///< The melee's loop.

    FightState State() const { return _state; }
    /// Stores, announces, logs, then runs the handler of whatever state is current by then.
    void SetState(FightState value);

    void OnStart() override;

private:
    void RunHandler(FightState state);
    void OnResetRound();
    void OnStarting();
    void OnRetry();
    Routine LoseSequence();
    Routine HideBannerLater();

    FightState _state = FightState::Starting;
};

/// Reads the finger while the board waits, and sends every node under it.
class ControlManager : public Singleton<ControlManager> {
public:
    bool isAvailableToControl = false;

    void OnFrame() override;

private:
    void SendNodesUnder(Vec2 point) const;
};

/// The friendly side: its crowd and the point that the crowd and the heroes are pushed toward.
class PlayerManager : public Singleton<PlayerManager> {
public:
    Handle<GroupFriendlyUnit> groupFriendlyUnit;
    Handle<Node> targetOfFriendlyUnit;
    Handle<Node> playerCanvas;  ///< Over the crowd while the board waits.

    /// The living friendly units.
    int numberFrienly() const;
    void GroupFriendlyUnitReset();
};

/// The enemy side: its crowd, the point it is pushed toward, and where the friendly path ends.
class EnemyManager : public Singleton<EnemyManager> {
public:
    Handle<GroupEnemyUnit> groupEnemyUnit;
    Handle<Node> targetOfEnemyUnit;
    Handle<Node> engagePos;

    int NumberEnemy() const;
    std::vector<Node*> ListEnemy() const;
    void GroundEnemyUnitReset();
    void MoveEnemyInSeconds(int _duration);

private:
    Routine IEDMoveEnemyInSeconds(int _duration);
};

}  // namespace throng::fight
