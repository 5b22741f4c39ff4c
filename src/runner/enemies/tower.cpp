/*
 * Runs the fight at a tower in two steps, each started once by its own flag. The foot's trigger
 * switches the game to FightEnemy and slides the crowd in; the crowd's contact with the body then
 * starts the exchange and the vibration as parallel routines. Both read the garrison's
 * numberEnemy, which the exchange counts down. It ends in CheckLose or in Fall, which sets the
 * game running again.
 */
#include "runner/enemies/tower.h"

#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "runner/crowd/hero_sensor.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

// Seconds.
constexpr float kExchange = 1.5f;
constexpr float kVibraDelay = 0.5f;
constexpr float kVibraEvery = 0.2f;
constexpr float kRegroup = 1;

PlayerManager& Player() {
    return *PlayerManager::Instance();
}

}  // namespace

void TrapTower::UpdateNumber() {
    if (textNumber) textNumber->SetNumber(numberEnemy);
}

void TrapTower::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsHeroInPlay(other)) return;
    isTriggered = true;
    GameManager::Instance()->ChangeState(GameState::FightEnemy);
    const Vec3 foot = node().Position();
    // The mover and the crowd's own node slide together over the same time, the mover along z
    // alone.
    tween::MoveZ(Player().PlayerMoveForward->node(), foot.z, collapeTime);
    tween::Move(Player().heroGroup->node(), foot, collapeTime);
    Music::Instance()->CallbackSound(MusicState::Charge);
}

void Tower::OnCollisionEnter(const Collision& collision) {
    if (isTriggered || !IsHeroInPlay(collision.other)) return;
    isTriggered = true;
    StartRoutine(delay());
    for (const auto& fx : fxFight) {
        if (fx) fx->SetActive(true);
    }
    Music::Instance()->CallbackSound(MusicState::TowerAtk);
    StartRoutine(delayVibra());
}

Routine Tower::delay() {
    TrapTower& garrison = *trapTower;
    HeroGroup& crowd = *Player().heroGroup;
    // A garrison of none would leave the crowd standing at the foot for ever.
    if (garrison.numberEnemy <= 0) co_return Fall();

    const int ticks = garrison.numberEnemy;
    // The exchange is spread over 1.5 seconds whatever the garrison: 30 enemies trade every 0.05
    // seconds, 3 every half second.
    const float tick = kExchange / static_cast<float>(ticks);
    const float standing = node().LocalPosition().y;
    for (int i = 1; i <= ticks; ++i) {
        co_await Seconds(tick);
        --garrison.numberEnemy;
        Vec3 place = node().LocalPosition();
        // Measured from the starting height: with downIndex 0.4, the tenth tick puts the tower 4
        // below it.
        place.y = standing - downIndex * static_cast<float>(i);
        node().SetLocalPosition(place);
        garrison.UpdateNumber();
        // The crowd can shrink between ticks by other means, so a first child is not taken for
        // granted.
        if (crowd.Count() > 0) {
            pool::Recycle(crowd.node().Child(0));
            garrison.UpdateKilledHero(1);
        }
        crowd.UpdateTextCanvas(true);
        // Checked before the garrison: when both sides run out on the same tick, the crowd's end
        // counts and the tower does not fall.
        if (crowd.Count() == 0) co_return Player().CheckLose();
        if (garrison.numberEnemy == 0) co_return Fall();
    }
}

void Tower::Fall() {
    Node& obstacle = trapTower->node();
    for (const auto& fx : fxFight) {
        if (fx) fx->SetActive(false);
    }
    // On the road where the tower stood, behind the crowd at its foot.
    Vec3 stood = node().Position();
    // The tower has sunk by now, so its own height would put the effect too low.
    stood.y = obstacle.Position().y;
    if (collapseEffect) pool::Spawn(collapseEffect, nullptr, stood);
    Music::Instance()->CallbackSound(MusicState::Die01);
    obstacle.SetActive(false);
    GameManager::Instance()->ChangeState(GameState::Run);
    Player().ReinformCentreInTime(0, kRegroup);
}

Routine Tower::delayVibra() {
    co_await Seconds(kVibraDelay);
    // Ends once the exchange has brought the garrison to zero.
    while (trapTower && trapTower->numberEnemy > 0) {
        Vibration::Instance()->CallbackVibration();
        co_await Seconds(kVibraEvery);
    }
}

}  // namespace throng
