/*
 * Plays the Die01 sound for a hero that enters the trigger, then recycles its node; other
 * colliders are ignored.
 */
#include "runner/road/markers.h"

#include "framework/audio/music.h"
#include "runner/crowd/hero_sensor.h"

namespace throng {

void BattleFloor::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    Music::Instance()->CallbackSound(MusicState::Die01);
    pool::Recycle(other.node());
}

}  // namespace throng
