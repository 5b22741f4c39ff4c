// The castle of the fight scene. Friendly units that reach it are used up and cost it a point each, heroes and shells
// wound it, and while the attack on it lasts it looses an arrow at every standing hero once a second. Its health is
// stored, so damage lasts across attempts, retries and visits until it falls; its fall wins the fight.
#pragma once

#include <any>

#include "building/fight/fight_types.h"
#include "engine/audio/audio.h"
#include "engine/render/visuals.h"
#include "engine/scene/prefab.h"
#include "engine/time/animator.h"
#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/events/event_name.h"

namespace throng::fight {

class CastleFlag : public Component {
public:
    Handle<Animator> flagAnimator;

    void TriggerSurrender();
};

class Castle : public Singleton<Castle>, public IDamageable {
public:
    float maxHealth = 60;
    Handle<ui::Slider> healthSlider;
    /// One shape per style, in the order of CastleStyle; the one of the current nation is shown.
    std::vector<Handle<Node>> styleModels;
    Handle<AudioSource> audioSource;
    Handle<AudioSource> audioSourceArrow;
    AudioClip arrowShotAudioClip{"castle_arrows"};
    Handle<Animator> castleAnimator;
    Prefab projectileArrow;
    Handle<Node> explosiveFX;
    Handle<CastleFlag> castleFlag;

    float CurrentHealth() const;
    void SetCurrentHealth(float value) const;

    void TakeDamage(int dmg) override;
    void ChangeCastle(CastleStyle style);

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ShootHero(EventName key, const std::any& payload);
    Routine ShootArrow();
    Routine IEDelayShowWin();
    Routine IEDelayResetRound();
};

}  // namespace throng::fight
