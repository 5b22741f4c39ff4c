// Whole races by touch, from the lobby's find button to the result and back to the lobby.
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/record/power_restorer.h"
#include "pvp/record/user_multiplayer_data.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace saved = VariableSystem;
using League = UserMultiplayerData::League;

class RaceResult : public PlayTest {
protected:
    RaceResult() {
        UserMultiplayerData::SetPlayerName("Tester");
        saved::currentLevel.Set(10);
        saved::indexFirstBuildHomeStart.Set(1);
    }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("THRONG_SHOTS")) game.Shot(std::filesystem::path(folder) / name);
    }

    void OpenLobby() {
        GoHome();
        game.ClickWhenReady("pvpButton");
        game.UntilTappable("lookingOpponentButton");
    }

    /// From the lobby to the finish, where the opponent is left with `opponent(crowd)` units.
    void Race(const std::function<int(int crowd)>& opponent) {
        game.ClickWhenReady("lookingOpponentButton");
        game.Until("ReadyToRun", 15);
        game.Until("Run", 6);
        game.SetBot(true);
        auto& crowd = *PlayerManager::Instance()->heroGroup;
        ASSERT_TRUE(game.RunUntil([&] { return crowd.node().Position().z > 143; }, 60)) << "the crowd never arrived";
        game.SetBot(false);
        MultiplayerManager::Instance()->opponentData->SetStartUnitOpp(opponent(crowd.Count()));
    }

    static int Paid() { return static_cast<int>(saved::currentCoinPvP.Get()); }
    static int Played() {
        return UserMultiplayerData::WinMatch() + UserMultiplayerData::DrawMatch() + UserMultiplayerData::LoseMatch();
    }
};

TEST_F(RaceResult, StartingTheGameRecordsNothingAndFindTakesOneEnergyOnce) {
    OpenLobby();
    EXPECT_EQ(Played(), 0);
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(Driver::TextOf("HomePvP/.../txtTitle"), "BEGINNER LEAGUE");
    EXPECT_EQ(Driver::TextOf("txtValueRank"), "0/24");
    EXPECT_EQ(Driver::TextOf("playerNameText"), "Tester");
    Shot("lobby.png");
    EXPECT_TRUE(Driver::Overflowing().empty());

    // Two taps before the lobby has gone: one search, one energy.
    const Vec2 find = Driver::Flip(Driver::Find("lookingOpponentButton").front().area.Center());
    game.Tap(find);
    game.Tap(find);
    game.Wait(0.5);
    EXPECT_EQ(PowerRestorer::Power(), 9);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::FindingOpponent);
}

TEST_F(RaceResult, WithNoEnergyFindOpensTheEnergyPopupAndAnAdvertGivesTwo) {
    PowerRestorer::SetPower(0);
    OpenLobby();
    game.ClickWhenReady("lookingOpponentButton");
    game.UntilTappable("watchAdsButton");
    game.Wait(0.6);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::StartingMulti);
    Shot("no_energy.png");
    EXPECT_TRUE(Driver::Overflowing().empty());

    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    game.ClickWhenReady("watchAdsButton");
    game.Wait(4);
    EXPECT_EQ(PowerRestorer::Power(), 2);
    game.Wait(2);
    EXPECT_FALSE(Driver::Shows("watchAdsButton")) << "it closes itself after the grant";
    EXPECT_EQ(saved::IndexOpenRewardTrue.Get(), 1);
}

TEST_F(RaceResult, AWinIsRecordedAndPaidOnceWhenTheBoardIsLeft) {
    OpenLobby();
    Race([](int) { return 0; });
    game.Until("WinMulti", 10);
    // A late contact must not end the race a second time.
    GameManager::Instance()->ChangeStateUnlessDecided(GameState::LoseMulti);
    game.UntilTappable("btnNextBoard", 10);
    game.Wait(0.6);
    EXPECT_EQ(Played(), 0) << "recorded only when the board is left";
    Shot("win_board.png");
    game.ClickWhenReady("btnNextBoard");
    game.Wait(1);
    Shot("win_title.png");
    EXPECT_EQ(UserMultiplayerData::WinMatch(), 1);
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../Score/Before"), "0p");
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../Score/After"), "3p");
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../WinRate/After"), "100%");
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../txtLeagueBeginner"), "LEAGUE BEGINNER: 3/24");
    EXPECT_TRUE(Driver::Overflowing().empty());
    game.Wait(2);
    EXPECT_EQ(Paid(), 10);

    game.ClickWhenReady("PopupWinPvP/.../btnNext");
    game.UntilTappable("lookingOpponentButton");
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(Paid(), 10);
    EXPECT_EQ(Driver::TextOf("txtValueRank"), "3/24");
}

TEST_F(RaceResult, ADrawAndALossAreEachRecordedAndPaidOnce) {
    OpenLobby();
    Race([](int crowd) { return crowd; });
    game.Until("EngageBattlefield", 5);
    Shot("battle.png");
    game.Until("DrawMulti", 30);
    game.UntilTappable("btnNextBoard", 10);
    game.ClickWhenReady("btnNextBoard");
    game.Wait(2);
    Shot("draw_title.png");
    EXPECT_EQ(UserMultiplayerData::DrawMatch(), 1);
    EXPECT_EQ(Paid(), 3);
    game.ClickWhenReady("PopupDrawPvP/.../btnNext");
    game.UntilTappable("lookingOpponentButton");

    Race([](int crowd) { return crowd + 30; });
    game.Until("LoseMulti", 40);
    game.UntilTappable("btnTryAgain", 10);
    game.Wait(0.6);
    Shot("lose.png");
    EXPECT_TRUE(Driver::Overflowing().empty());
    EXPECT_EQ(UserMultiplayerData::LoseMatch(), 1);
    EXPECT_EQ(Played(), 2);
    EXPECT_EQ(Driver::TextOf("PopupLosePvP/.../WinRate/After"), "0%");
    EXPECT_EQ(Driver::TextOf("PopupLosePvP/.../WinRate/Note"), "(0W/1D/1L)");

    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    game.ClickWhenReady("PopupLosePvP/.../btnNext");
    game.Wait(4);
    EXPECT_EQ(Paid(), 4) << "the advert's one coin of the first league";
    EXPECT_EQ(saved::IndexOpenRewardTrue.Get(), 0) << "this advert is not counted";
    game.UntilTappable("lookingOpponentButton");
    EXPECT_EQ(Played(), 2);
    EXPECT_EQ(PowerRestorer::Power(), 8);
}

TEST_F(RaceResult, TheBotFinishesRacesByTouchFromTheLobby) {
    UserMultiplayerData::SetPlayerName("");  // the profile opens over the lobby
    GoHome();
    game.ClickWhenReady("pvpButton");
    game.SetBot(true);
    ASSERT_TRUE(game.RunUntil([] { return Played() >= 3; }, 400)) << "played " << Played();
    EXPECT_TRUE(game.RunUntil([] { return Driver::CanTap("lookingOpponentButton"); }, 30)) << "back in the lobby";
    EXPECT_FALSE(UserMultiplayerData::PlayerName().empty()) << "the proposed name was taken";
}

}  // namespace
}  // namespace throng
