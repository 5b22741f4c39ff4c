// The base of the zones that fire once, for the first unit of the crowd to enter their trigger.
#pragma once

#include "engine/physics/physics.h"
#include "framework/saves/string_safe_access.h"

namespace throng {

inline bool IsHero(const Collider& collider) {
    return collider.HasTag(StringSafeAccess::tagHero);
}

class HeroSensor : public Component {
public:
    bool isTriggered = false;

    void OnTriggerEnter(Collider& other) override {
        if (isTriggered || !IsHero(other)) return;
        isTriggered = true;
        OnFirstHero(other);
    }

protected:
    virtual void OnFirstHero(Collider& hero) = 0;
};

}  // namespace throng
