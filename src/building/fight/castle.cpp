/*
 * Turns hits on the castle into stored health and, from that, into the outcome of the attempt. A
 * friendly unit entering the trigger goes through TakeDamage, which starts the win routine at zero
 * health or the reset routine when no attackers remain. Both routines and the arrow volleys are
 * tied together by the fight state: each volley and the delayed reset check it again after
 * waiting, so a change of state ends them.
 */
#include "building/fight/castle.h"

#include "building/fight/fight_manager.h"
#include "building/fight/fight_ui.h"
#include "building/fight/heroes.h"
#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"

namespace throng::fight {
namespace {

constexpr std::string_view kHealthKey = "PP_KEY_CASTLE_HEALTH";
constexpr float kWinToPopup = 3;       ///< Seconds from the fall to the win screen.
constexpr float kResetWithHeroes = 2;  ///< Seconds before the attempt ends when heroes were spawned.
constexpr float kVolleyGap = 1;
constexpr Vec3 kArrowRise{0, 2, 0};

FightState CurrentState() {
    auto manager = FightManager::Instance();
    return manager ? manager->State() : FightState::Starting;
}

void SetState(FightState state) {
    FightManager::Instance()->SetState(state);
}

}  // namespace

void CastleFlag::TriggerSurrender() {
    if (flagAnimator) flagAnimator->SetTrigger("TriggerSurrender");
}

float Castle::CurrentHealth() const {
    return JRPlayerPrefs::GetFloat(kHealthKey, maxHealth);
}

void Castle::SetCurrentHealth(float value) const {
    JRPlayerPrefs::SetFloat(kHealthKey, value);
}

void Castle::OnCreate() {
    Singleton::OnCreate();
    EventDispatcher::Instance().Subscribe(EventName::OnBeforeFightStateChange, *this, &Castle::ShootHero);
}

void Castle::OnStart() {
    // A castle that fell earlier left zero or less in the store, so the next fight starts it again
    // at full health.
    if (CurrentHealth() <= 0) SetCurrentHealth(maxHealth);
    if (healthSlider) {
        healthSlider->maxValue = maxHealth;
        healthSlider->SetValue(CurrentHealth());
    }
    ChangeCastle(CurrentCastleStyle());
}

void Castle::ChangeCastle(CastleStyle style) {
    for (size_t i = 0; i < styleModels.size(); ++i) {
        // The style's number is the index into the models, so their order must follow the enum.
        if (styleModels[i]) styleModels[i]->SetActive(i == static_cast<size_t>(style));
    }
}

void Castle::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(kTagFriendly) || !other.node().IsActive()) return;
    // Recycled before the damage, so that TakeDamage asks how many friendlies are left after this
    // one has been used up.
    pool::Recycle(other.node());
    TakeDamage(1);
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::Die01);
}

void Castle::TakeDamage(int dmg) {
    // A fallen castle takes no more hits, which keeps the win routine from being started twice.
    if (CurrentHealth() <= 0) return;
    // May go below zero: 2 health less 5 damage stores -3, which the checks here and in OnStart
    // treat as fallen.
    const float left = CurrentHealth() - static_cast<float>(dmg);
    SetCurrentHealth(left);
    if (healthSlider) healthSlider->SetValue(left);
    if (castleAnimator) castleAnimator->Play("Hit");
    // A hit while the clip still plays adds no sound, so a crowd of units does not restart it over
    // and over.
    if (audioSource && !audioSource->IsPlaying() && VariableSystem::isSound.Get()) audioSource->Play();
    if (left <= 0) {
        if (explosiveFX) explosiveFX->SetActive(true);
        StartRoutine(IEDelayShowWin());
        if (castleFlag) castleFlag->TriggerSurrender();
        // Leaves before the check for attackers, so a last unit that brings the castle down wins
        // instead of ending the attempt.
        return;
    }
    auto player = PlayerManager::Instance();
    auto heroes = HeroesManager::Instance();
    const bool friendliesLeft = player && player->numberFrienly() > 0;
    const bool heroLeft = heroes && heroes->IsThereAnyHeroLeft();
    if (!friendliesLeft && !heroLeft) StartRoutine(IEDelayResetRound());
}

Routine Castle::IEDelayShowWin() {
    // Set before the wait, so the arrows stop and a pending reset finds the state changed while
    // the explosion plays.
    SetState(FightState::Win);
    co_await Seconds(kWinToPopup);
    UIManager::Instance()->UIWinShow();
}

Routine Castle::IEDelayResetRound() {
    auto heroes = HeroesManager::Instance();
    // Counts the heroes' child nodes, not the living ones, so fallen heroes whose nodes remain
    // still earn the longer wait.
    if (heroes && heroes->node().ChildCount() > 0) {
        co_await Seconds(kResetWithHeroes);
    } else {
        co_await NextFrame();
    }
    // The state may have moved on during the wait; a win then stands, and a second pending reset
    // does nothing.
    if (CurrentState() == FightState::UnitAttackCastle) SetState(FightState::ResetRound);
}

void Castle::ShootHero(EventName, const std::any& payload) {
    if (std::any_cast<FightState>(payload) == FightState::UnitAttackCastle) StartRoutine(ShootArrow());
}

Routine Castle::ShootArrow() {
    while (true) {
        auto heroes = HeroesManager::Instance();
        // Checked before every volley, so the routine ends by itself within one gap of the attack
        // ending or the last hero falling.
        if (!heroes || !heroes->IsThereAnyHeroLeft() || CurrentState() != FightState::UnitAttackCastle) co_return;
        for (const auto& hero : heroes->aliveHeroes) {
            if (!hero || !projectileArrow) continue;
            Node& arrow = pool::Spawn(projectileArrow, nullptr, node().Position() + kArrowRise);
            // The target belongs to the single arrow, so each one spawned in a volley follows its
            // own hero.
            arrow.Get<Projectile>().target = hero->node();
        }
        auto music = Music::Instance();
        if (music && audioSourceArrow) music->PlaySound(*audioSourceArrow, arrowShotAudioClip);
        co_await Seconds(kVolleyGap);
    }
}

}  // namespace throng::fight
