/*
 * Drives one castle fight as a state machine whose handlers may set the next state themselves, so
 * ResetRound or Retry can run on through Starting to Idle within one call. Once Starting has
 * opened the board, a touch moves the fight to ChoosingNode, the nodes under the finger go out on
 * the event bus, and lifting it asks the board to check the path. Run shuts the finger out again.
 * Both crowds are refilled before a new attempt, while the banner, the enemy push and the lose
 * popup are timed by routines that outlast the handler that began them.
 */
#include "building/fight/fight_manager.h"

#include "building/fight/castle.h"
#include "building/fight/fight_ui.h"
#include "building/fight/heroes.h"
#include "building/fight/math_node.h"
#include "building/fight/traps.h"
#include "building/fight/troops.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/visuals.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"
#include "services/ads/show_ads.h"

namespace throng::fight {
namespace {

constexpr int kQualityLevel = 4;
constexpr int kRegroupSeconds = 2;
constexpr float kBannerSeconds = 1;
constexpr float kLoseToPopup = 2.5f;
constexpr int kMostWins = 6;  ///< The campaign step stops here.

EventDispatcher& Bus() {
    return EventDispatcher::Instance();
}

void ShowAttempt(int round) {
    if (auto ui = UIManager::Instance(); ui->uiFight) ui->UIFightUpdateProgess(round);
}

}  // namespace

// ---- The state machine.

void FightManager::OnStart() {
    currentRoundNumber = 1;
    quality::SetLevel(kQualityLevel);
    // The field already holds Starting, but only a call to SetState runs the handler that sets up
    // the board.
    SetState(FightState::Starting);
}

void FightManager::SetState(FightState value) {
    _state = value;
    Bus().Dispatch(EventName::OnBeforeFightStateChange, _state);
    log::Info("FightState: {}", NameOf(_state));
    // Reads _state again, since a listener may have changed it. Handlers nest too: when Starting
    // sets Idle, the inner call finishes first, and the outer one then names Idle in its own
    // after-event.
    RunHandler(_state);
    Bus().Dispatch(EventName::OnAfterFightStateChange, _state);
}

void FightManager::RunHandler(FightState state) {
    auto player = PlayerManager::Instance();
    switch (state) {
        case FightState::ResetRound: OnResetRound(); break;
        case FightState::Starting: OnStarting(); break;
        case FightState::Idle:
            if (player && player->playerCanvas) player->playerCanvas->SetActive(true);
            break;
        case FightState::Run:
            // Keeps the path from being redrawn while the crowd runs; Starting opens the finger
            // again.
            ControlManager::Instance()->isAvailableToControl = false;
            if (player && player->playerCanvas) player->playerCanvas->SetActive(false);
            break;
        case FightState::UnitFight:
            if (fightAudioSource) fightAudioSource->Play();
            break;
        case FightState::UnitAttackCastle:
            if (fightAudioSource) fightAudioSource->Stop();
            break;
        case FightState::Lose: StartRoutine(LoseSequence()); break;
        case FightState::Win:
            VariableSystem::CurrentFightLevel.Add(1);
            // A stored 5 becomes 6, and a stored 6 stays 6, while the other two counters keep
            // growing.
            VariableSystem::IndexWin.Set(std::min(VariableSystem::IndexWin.Get() + 1, kMostWins));
            VariableSystem::IndexWinFight.Add(1);
            ConquerRegion();
            break;
        case FightState::Retry: OnRetry(); break;
        case FightState::ChoosingNode:
        case FightState::HeroFight: break;
    }
}

void FightManager::OnResetRound() {
    ++currentRoundNumber;
    ShowAttempt(currentRoundNumber);
    // With maxRoundNumber at 2, the first reset makes attempt 2, which is played, and the second
    // makes 3, which loses.
    if (currentRoundNumber > maxRoundNumber) {
        SetState(FightState::Lose);
    } else {
        // Both crowds are refilled before Starting, because Starting already sets the enemies
        // moving and hands the board to the player.
        PlayerManager::Instance()->GroupFriendlyUnitReset();
        EnemyManager::Instance()->GroundEnemyUnitReset();
        SetState(FightState::Starting);
        if (auto ui = UIManager::Instance(); ui->uINextAttempt) {
            ui->UINextAttempShow();
            StartRoutine(HideBannerLater());
        }
    }
    if (fightAudioSource) fightAudioSource->Stop();
}

Routine FightManager::HideBannerLater() {
    co_await Seconds(kBannerSeconds);
    // The UI is looked up afresh after the wait instead of being held across it.
    if (auto ui = UIManager::Instance(); ui->uINextAttempt) ui->UINextAttempHide();
}

void FightManager::OnStarting() {
    if (auto board = MathNodeManager::Instance()) {
        // The old path is dropped before new nodes are generated, so no choice carries over from
        // the last board.
        board->ClearChosenNode();
        if (board->mathNodeGenerator) board->mathNodeGenerator->MathNodeGenerate();
    }
    SetState(FightState::Idle);
    // Comes after Idle is set, because from here a touch may move the state on to ChoosingNode.
    ControlManager::Instance()->isAvailableToControl = true;
    ShowAttempt(currentRoundNumber);
    if (auto traps = TrapManager::Instance()) {
        // A trap that is already chosen is shown again on the next attempt; one is drawn only when
        // there is none.
        traps->currentTrap ? traps->ShowTrap() : traps->RandomTrap();
    }
    EnemyManager::Instance()->MoveEnemyInSeconds(kRegroupSeconds);
    HeroesManager::Instance()->SpawnHero();
}

void FightManager::OnRetry() {
    currentRoundNumber = 1;
    ShowAttempt(currentRoundNumber);
    PlayerManager::Instance()->GroupFriendlyUnitReset();
    EnemyManager::Instance()->GroundEnemyUnitReset();
    SetState(FightState::Starting);
    // Starting shows the kept trap again, so the new draw has to follow it for a retry to change
    // the trap.
    TrapManager::Instance()->RandomTrap();
}

Routine FightManager::LoseSequence() {
    if (auto ads = ShowAds::Instance()) ads->CheckShowInterAds("_LoseBossBuild");
    co_await Seconds(kLoseToPopup);
    if (auto ui = UIManager::Instance(); ui->uILose) ui->UILoseShow();
}

// ---- The finger.

void ControlManager::OnFrame() {
    if (!isAvailableToControl) return;
    const std::optional<Touch> touch = input::FirstTouch();
    if (!touch) return;
    switch (touch->phase) {
        case TouchPhase::Began:
            // The state changes before the first node is sent, so whoever hears OnChooseNode
            // already finds ChoosingNode.
            FightManager::Instance()->SetState(FightState::ChoosingNode);
            SendNodesUnder(touch->position);
            break;
        case TouchPhase::Moved: SendNodesUnder(touch->position); break;
        case TouchPhase::Ended: MathNodeManager::Instance()->CheckLegitChooseNode(); break;
        default: break;
    }
}

void ControlManager::SendNodesUnder(Vec2 point) const {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Goes through every hit, not just the nearest, so a collider in front of a node does not hide
    // it. A finger moving over one node sends it again each time, so listeners must expect
    // repeats.
    for (const RayHit& hit : physics::RaycastAll(camera->ScreenPointToRay(point))) {
        if (!hit.collider || !hit.collider->HasTag(kTagNode)) continue;
        // The MathNode must sit on the same node as its tagged collider, or the hit is passed
        // over.
        if (auto* node = hit.collider->node().TryGet<MathNode>()) Bus().Dispatch(EventName::OnChooseNode, node);
    }
}

// ---- The sides.

int PlayerManager::numberFrienly() const {
    return groupFriendlyUnit ? groupFriendlyUnit->node().ChildCount() : 0;
}

void PlayerManager::GroupFriendlyUnitReset() {
    // Asks for the full unitNumber, whereas the enemy side subtracts those still present.
    if (groupFriendlyUnit) groupFriendlyUnit->SpawnInGroup(groupFriendlyUnit->unitNumber, node().Position());
}

int EnemyManager::NumberEnemy() const {
    return groupEnemyUnit ? groupEnemyUnit->node().ChildCount() : 0;
}

std::vector<Node*> EnemyManager::ListEnemy() const {
    return groupEnemyUnit ? groupEnemyUnit->node().Children() : std::vector<Node*>{};
}

// With a configured size of 20 and 12 still present, 8 are asked for. They appear at the castle,
// or at the crowd's own position when there is no castle.
void EnemyManager::GroundEnemyUnitReset() {
    if (!groupEnemyUnit) return;
    auto castle = Castle::Instance();
    const Vec3 at = castle ? castle->node().Position() : groupEnemyUnit->node().Position();
    // Tops the crowd up to its configured size; a crowd already that large gets none.
    groupEnemyUnit->SpawnInGroup(groupEnemyUnit->unitNumber - NumberEnemy(), at);
}

void EnemyManager::MoveEnemyInSeconds(int _duration) {
    StartRoutine(IEDMoveEnemyInSeconds(_duration));
}

Routine EnemyManager::IEDMoveEnemyInSeconds(int _duration) {
    Bus().Dispatch(EventName::OnMoveEnemy, true);
    // The true and false events form a pair; listeners get no duration and must wait for the
    // second one to stop.
    co_await Seconds(static_cast<float>(_duration));
    Bus().Dispatch(EventName::OnMoveEnemy, false);
}

}  // namespace throng::fight
