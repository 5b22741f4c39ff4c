// One unit of the player's crowd. It follows the game's state through the bus: which flip-book it plays, what it is
// pulled toward and how hard, and its own walk into the mine or the cannon.
#pragma once

#include "engine/render/particles.h"
#include "runner/flow/game_state.h"
#include "runner/units/unit_base.h"
#include "runner/units/unit_templates.h"

namespace throng {

class PlayerManager;

class ICollisionDie {
public:
    virtual ~ICollisionDie() = default;
    virtual void CollisionDie() = 0;
};

class HeroUnitBase : public UnitBase, public ICollisionDie {
public:
    enum class HeroState { Idle, Run, Die };

    HeroTemplateRef heroUnitBaseScriptTableObject;  ///< Its skin.
    HeroState heroState = HeroState::Idle;          ///< Kept while it rests in the pool, unless it is Die.
    bool isTriggered = false;                       ///< It has fought a melee enemy.
    float centripetalSpeed = 20;                    ///< The strength of the pull while the crowd regroups.
    Handle<SphereCollider> sphereCollider;
    Handle<Node> target;                ///< What it is pulled toward.
    Handle<ParticleSystem> recolourFX;  ///< A burst in the new colour, as the wheel gives the crowd one; made then.

    /// Die throws it backward and lets it fall through the floor; it stays a child of the crowd until it is taken
    /// back to the pool, by the arena's floor or a few seconds later.
    void OnHeroStateChange(HeroState newHeroState);
    /// Makes it a living body again.
    void ResetHero();
    void CollisionDie() override;

    void FixedUpdateMe(EventName key, const std::any& payload) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateState(EventName key, const std::any& payload);
    void ChangeSkin(EventName key, const std::any& payload);
    void ChangeColor(EventName key, const std::any& payload);
    void SlowDownWhenBossStartAttack(EventName key, const std::any& payload);

    void HandleIdleState();
    void HandleRunState();
    void HandleDieState();
    Routine FallAway();
    void PlayOutOfStep(const MeshList& flipBook);
    void Wear(HeroTemplateRef skin);
    void PullToCrowd(float strength);
    void PullToBoss();
    /// Walks to the middle of the road at `z` and leaves the crowd there.
    void WalkOff(float z, float seconds, std::function<void()> onArrival, std::function<void()> onLastGone);

    Handle<PlayerManager> playerManager;
};

}  // namespace throng
