#include "pvp/match/multiplayer_manager.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

using RaceFlow = PlayTest;

TEST_F(RaceFlow, FromTheSearchToTheRunTakesSixteenSecondsAndBringsThePickedBoosters) {
    GoHome();
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
    game.Wait(1);
    EXPECT_TRUE(MultiplayerManager::Instance()->isOnMultiMode);
    EXPECT_EQ(MultiplayerManager::Instance()->opponentData->StartUnitOpp(), 1) << "the first match";

    MultiplayerManager::Instance()->lst_ItemFindingAll = {MultiplayerManager::kSmallBoosterCell,
                                                          MultiplayerManager::kBigBoosterCell};
    const int before = PlayerManager::Instance()->heroGroup->node().ChildCount();
    GameManager::Instance()->ChangeState(GameState::FindingOpponent);
    game.Wait(11.8);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::FindingOpponent);
    game.Wait(0.4);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::ReadyToRun);
    game.Wait(3.7);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::ReadyToRun);
    game.Wait(0.4);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::Run);
    game.Wait(0.5);
    const int gained = PlayerManager::Instance()->heroGroup->node().ChildCount() - before;
    EXPECT_GE(gained, 4);
    EXPECT_LE(gained, 9);

    GameManager::Instance()->ChangeState(GameState::Starting);
    EXPECT_FALSE(MultiplayerManager::Instance()->isOnMultiMode);
}

}  // namespace
}  // namespace throng
