// A road with nothing on it but the enemies that a test places, and the player's crowd at its start.
#pragma once

#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "runner/crowd/player_manager.h"
#include "runner/enemies/enemy_group.h"
#include "runner/enemies/tower.h"
#include "runner/enemies/update_zone.h"
#include "runner/flow/game_manager.h"
#include "runner/road/catalogue.h"
#include "runner/road/level_manager.h"
#include "support/play_test.h"

namespace throng {

class EnemyStage : public PlayTest {
protected:
    /// The home screen of the first level, with `crowd` units and the level's own obstacles taken away.
    /// Each time after the first, the game starts again on the same save.
    void Enter(int crowd) {
        VariableSystem::index_Start_Player.Set(crowd);
        if (entered++ == 0) {
            GoHome();
        } else {
            game.Restart();
            game.UntilScene(1);
            game.Wait(1.2);
        }
        Node& level = LevelManager::Instance()->node().Child(0);
        for (Node* part : level.Children()) {
            if (part->name != "Floors") DestroyNow(*part);
        }
        road = &level.AddChild("Obstacles");
    }

    /// An enemy obstacle of a hand-made road, `z` ahead of the start, and the gate behind it unless `gate` is false.
    Node& Place(std::string_view piece, float z, int population, bool gate = true) {
        Node& obstacle = Instantiate(PieceNamed(piece).AsPrefab(), road, {0, 0, z});
        if (!gate) DestroyNow(*obstacle.Find("Gate"));
        obstacle.Find("UpdateZone")->Get<UpdateZone>().populationInTutorial = population;
        if (auto* tower = obstacle.TryGet<TrapTower>()) tower->numberEnemy = population;
        return obstacle;
    }

    void Run() { GameManager::Instance()->ChangeState(GameState::Run); }
    /// Until a fight has begun and ended; the crowd has not gone on from where it ended.
    void UntilFought(double seconds = 20) {
        ASSERT_TRUE(game.RunUntil(
            [] { return State() == GameState::FightEnemy || State() == GameState::FightOpponent; }, seconds));
        ASSERT_TRUE(game.RunUntil(
            [] { return State() != GameState::FightEnemy && State() != GameState::FightOpponent; }, seconds));
    }

    static HeroGroup& Crowd() { return *PlayerManager::Instance()->heroGroup; }
    static GameState State() { return GameManager::Instance()->State(); }

    Node* road = nullptr;
    int entered = 0;
};

}  // namespace throng
