/*
 * Starts the closing fight of a race when the first hero touches the finish trigger. The
 * opponent's remaining units decide the path: none means an immediate win, otherwise the game
 * enters the battlefield state and that many enemies are spawned. Each spawned unit picks its
 * material as it is enabled.
 */
#include "pvp/finish/battlefield.h"

#include "engine/core/random.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/crowd/hero_sensor.h"
#include "runner/crowd/player_manager.h"
#include "runner/enemies/enemy_group.h"
#include "runner/flow/game_manager.h"
#include "runner/road/road_manager.h"

namespace throng {
namespace {

void SwitchOn(const Handle<Node>& effect) {
    if (effect) effect->SetActive(true);
}

}  // namespace

void Battlefield::OnEnable() {
    RoadManager::Instance()->finalDestination = node();
}

void Battlefield::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsHeroInPlay(other)) return;
    // Set before anything else, because a crowd brings many heroes through the trigger and each
    // contact calls this again.
    isTriggered = true;
    GameManager& game = *GameManager::Instance();
    const int count = MultiplayerManager::Instance()->opponentData->StartUnitOpp();
    if (count <= 0) return game.ChangeState(GameState::WinMulti);
    game.ChangeState(GameState::EngageBattlefield);
    // The group's parent was built switched off, so it comes on before the units are spawned under
    // it.
    opponentGroup->node().Parent()->SetActive(true);
    opponentGroup->SpawnEnemyInGroup(count);
    SwitchOn(summonFX);
}

void Battlefield::PlayEffectWin() {
    SwitchOn(winFX);
}

void Battlefield::PlayEffectLose() {
    SwitchOn(loseFX);
}

OppenentEnemy::OppenentEnemy() {
    centripetalSpeed = 30;
    fps = 30;
    isLoopingMesh = true;
    isSpawnDieFX = true;
}

void OppenentEnemy::OnEnable() {
    MeleeEnemy::OnEnable();
    const auto& colours = PlayerManager::Instance()->PrizeMaterial;
    // With no colours, or no renderer, the unit keeps the material it has.
    if (!colours.empty() && rendererUnit) {
        rendererUnit->material = colours[rng::Int(0, static_cast<int>(colours.size()))];
    }
}

}  // namespace throng
