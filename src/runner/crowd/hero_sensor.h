// The base of the zones that fire once, for the first unit of the crowd to enter their trigger.
//
// Nothing on the road acts on the crowd before it runs: a crowd built or waiting at the start line (on the home
// screen, in the lobby, through the countdown) may stand inside a zone, and is sensed when the run begins. Nor does
// anything act on a unit that is already dead: the boss's victims fall back along the road as bodies.
#pragma once

#include "engine/physics/physics.h"
#include "framework/saves/string_safe_access.h"

namespace throng {

inline bool IsHero(const Collider& collider) {
    return collider.HasTag(StringSafeAccess::tagHero);
}

/// A crowd unit that is alive.
bool IsLivingHero(const Collider& collider);
/// False while a level or a race is built and until its run begins.
bool CrowdIsOnTheRoad();
/// What every sensor of the road and its end-games reacts to: a living unit, once the run has begun.
inline bool IsHeroInPlay(const Collider& collider) {
    return IsLivingHero(collider) && CrowdIsOnTheRoad();
}

class HeroSensor : public Component {
public:
    bool isTriggered = false;

    void OnTriggerEnter(Collider& other) override { Sense(other); }
    /// For a crowd that was already inside when the run began.
    void OnTriggerStay(Collider& other) override { Sense(other); }

protected:
    virtual void OnFirstHero(Collider& hero) = 0;

private:
    void Sense(Collider& other) {
        if (isTriggered || !IsHeroInPlay(other)) return;
        isTriggered = true;
        OnFirstHero(other);
    }
};

}  // namespace throng
