/*
 * Plays the boss fight from arena to result. The first living unit to enter the zone changes the
 * state to EngageBoss; once StartBossFight is called the boss walks at the crowd, and the first
 * contact turns the walk into the attack. From then on two things race: his health drains while
 * units touch him, and his blows kill the units nearest to him. Whichever ends first decides the
 * game, and both sides test IsDecided so that the loser cannot overturn it.
 */
#include "runner/endgames/boss/boss.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/time/tween.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/events/event_dispatcher.h"
#include "runner/crowd/hero_unit_base.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/road/road_manager.h"
#include "screens/ui_manager.h"
#include "services/ads/show_ads.h"

namespace throng {
namespace {

constexpr float kLoseToPopup = 3;  ///< Seconds.

using HeroState = HeroUnitBase::HeroState;

void Kill(Node& unit) {
    unit.Get<HeroUnitBase>().OnHeroStateChange(HeroState::Die);
}

/// Armour is modelled a hundredth of its size: each piece is scaled up by 100 on its slot.
void Attach(const Prefab& piece, Handle<Node> slot, Vec3 degrees, bool atSlot = false) {
    if (!piece || !slot) return;
    Node& copy = Instantiate(piece, slot.Get());
    copy.SetLocalEuler(degrees).SetLocalScale(100);
    if (atSlot) copy.SetLocalPosition({});
}

}  // namespace

void BossAnamationControl::Send(std::string_view trigger, AnimationStatus newStatus) {
    bossAnimator->SetTrigger(trigger);
    status = newStatus;
}

// ---- The boss.

void Boss::OnEnable() {
    sliderBoss->maxValue = health;
    sliderBoss->SetValue(health);
    gameManager = GameManager::Instance();
    music = Music::Instance();
    playerManager = PlayerManager::Instance();
    vibration = Vibration::Instance();
}

void Boss::OnStart() {
    isSurroundedBy = 0;
    LoadBossItem();
}

void Boss::LoadBossItem() {
    if (bossItemList.empty()) return;
    bossItemScriptTableObject = bossItemList[static_cast<size_t>(rng::Int(0, static_cast<int>(bossItemList.size())))];
    const BossItemScriptTableObject& set = bossItemScriptTableObject;
    Attach(set.chestItem, chestSlot, {-90, 90, 0});
    Attach(set.helmetItem, helmetSlot, {90, 0, 90}, true);
    Attach(set.shoulderLeftItem, shoulderLeftSlot, {0, 0, 0});
    Attach(set.shoulderRightItem, shoulderRightSlot, {0, 180, 0});
    Attach(set.weaponLeftItem, weaponLeftSlot, {0, 0, 0});
    Attach(set.weaponRightItem, weaponRightSlot, {-180, 0, 0});
}

void Boss::StartBossFight() {
    bossAnamationControl->TriggerRun();
    // The crowd's position is read once, here; the boss walks to that point and does not follow
    // the crowd if it moves.
    tween::Move(node(), playerManager->heroGroup->node().Position(), walkSeconds).SetEase(Ease::Linear);
}

void Boss::OnCollisionEnter(const Collision& collision) {
    if (isDeath || !IsHero(collision.other)) return;
    // Every contact is counted, but only the first goes on to stop the walk, start the attack and
    // switch the music. Without that split each new unit would restart the fight track.
    ++isSurroundedBy;
    if (std::exchange(isTriggered, true)) return;
    tween::Kill(node());
    bossAnamationControl->TriggerAttack();
    fxFight->SetActive(true);
    music->CallbackSound(MusicState::BossFight);
    audioSource->clip = fightMusic;
    audioSource->loop = true;
    // His fight is a layer over home's song, which plays on under it.
    audioSource->inTimeWith = music->audioSrc_BG;
    music->PlayMusic(*audioSource);
    EventDispatcher::Instance().Dispatch(EventName::OnBossStartAttack);
}

void Boss::OnCollisionExit(const Collision& collision) {
    if (isDeath || !IsHero(collision.other)) return;
    isSurroundedBy = std::max(isSurroundedBy - 1, 0);
}

void Boss::OnFrame() {
    if (isSurroundedBy > 0) {
        // The number of units touching him is only tested, not multiplied in: one drains him as
        // fast as fifty.
        health -= healthSpeedDrain * clock::Delta();
        sliderBoss->SetValue(health);
    }
    // The crowd wiped out is the boss's result: the bodies still touching it cannot turn it into a defeat.
    if (health <= 0 && !isDeath && !gameManager->IsDecided()) Die();
}

void Boss::Die() {
    isDeath = true;
    isSurroundedBy = 0;
    bossAnamationControl->TriggerDie();
    bossAnamationControl->AnimatorSpeedAlign(1);
    gameManager->ChangeState(GameState::WinGame3Boss);
    fxFight->SetActive(false);
    music->audioSrc_Btn_click->Pause();
    music->CallbackSound(MusicState::Cheer01);
    vibration->CallbackVibration();
    // The looping fight track and the death sound share this source, so the loop ends before the
    // sound is played.
    audioSource->Stop();
    music->PlaySound(*audioSource, bossDieSound);
}

void Boss::AreaDamage() {
    if (gameManager->IsDecided()) return;  // It dances.
    Node& crowd = playerManager->heroGroup->node();
    std::vector<Node*> units = crowd.Children();
    const Vec3 at = node().Position();
    // Squared distance sorts the same as distance and saves a root. The stable sort keeps units
    // equally far away in child order.
    std::ranges::stable_sort(units, {}, [at](const Node* unit) {
        const Vec3 gap = unit->Position() - at;
        return glm::dot(gap, gap);
    });

    // With a damagePerHit of 10, a crowd of 9 dies and loses here. A crowd of exactly 10 dies in
    // the other branch, and the loss waits for a blow that finds fewer than 10 children.
    if (std::ssize(units) < damagePerHit) {
        for (Node* unit : units) Kill(*unit);
        gameManager->DecideWithoutState();
        bossAnamationControl->TriggerDance();
        music->CallbackSound(MusicState::BossWin);
        StartRoutine(DelayTime());
    } else {
        for (int i = 0; i < damagePerHit; ++i) Kill(*units[static_cast<size_t>(i)]);
    }
    vibration->CallbackVibration();
    music->PlaySound(*audioSource, bossAtkSound);
}

Routine Boss::DelayTime() {
    if (auto ads = ShowAds::Instance()) ads->CheckShowInterAds("_BossLose");
    co_await Seconds(kLoseToPopup);
    UiManager::Instance()->ShowBossLose();
}

void WeaponCollision::OnTriggerEnter(Collider& other) {
    // A body is skipped, as killing it again would throw it a second time and start its death book
    // over.
    if (IsLivingHero(other)) Kill(other.node());
}

// ---- The arena.

void BossZone::OnEnable() {
    RoadManager::Instance()->finalDestination = node();
    if (castleList.empty()) return;
    Instantiate(castleList[static_cast<size_t>(rng::Int(0, static_cast<int>(castleList.size())))], castlePos.Get());
}

void BossZone::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsHeroInPlay(other)) return;
    // Set before the state changes, so the rest of the crowd following through the zone cannot
    // engage the boss again.
    isTriggered = true;
    GameManager::Instance()->ChangeState(GameState::EngageBoss);
}

}  // namespace throng
