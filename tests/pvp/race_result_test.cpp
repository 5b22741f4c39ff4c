// Whole races by touch, from the lobby's find button to the result and back to the lobby.
#include "art/ui/kit.h"
#include "engine/storage/prefs.h"
#include "engine/ui/locale.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "platform/settings.h"
#include "playtest/probe.h"
#include "pvp/lobby/home_pvp.h"
#include "pvp/lobby/popup_not_enough_power.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/match/opponent_data.h"
#include "pvp/record/power_restorer.h"
#include "pvp/record/user_multiplayer_data.h"
#include "pvp/results/popup_results.h"
#include "pvp/results/result_titles.h"
#include "pvp/shop/popup_shop_pvp.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/hero_sensor.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/road/obstacle.h"
#include "runner/traps/trap_base.h"
#include "screens/home/start_unit_upgrade.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace saved = VariableSystem;
using League = UserMultiplayerData::League;

// Fixture whose helpers are called in order: OpenLobby, Race, then LeaveBoard for a win or a draw.
// LeaveBoard compares the recorded matches with `played`, which it alone raises, so a loss, which
// has no board, must not come before a later LeaveBoard in the same test.
class RaceResult : public PlayTest {
protected:
    RaceResult() {
        // With a name set, the lobby opens without the profile over it; the last test empties the
        // name to get the profile.
        UserMultiplayerData::SetPlayerName("Tester");
        saved::currentLevel.Set(10);
        saved::indexFirstBuildHomeStart.Set(1);
    }

    // Takes no picture unless THRONG_SHOTS is set in the environment, so a test must never depend
    // on the file being there.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("THRONG_SHOTS")) game.Shot(std::filesystem::path(folder) / name);
    }

    // Ends with the find button ready for a tap, so a caller may read the lobby's texts at once.
    // Saved values that the lobby shows on opening have to be set before this call.
    void OpenLobby() {
        probe::Watch();
        GoHome();
        game.ClickWhenReady("pvpButton");
        game.UntilTappable("lookingOpponentButton");
    }

    /// From the lobby to the finish, where the opponent is left with `opponent(crowd)` units. On the way it has so
    /// many that the road cannot decide the race.
    void Race(const std::function<int(int crowd)>& opponent) {
        // Set before the search begins, so that the large number already stands for the whole run.
        MultiplayerManager::Instance()->opponentData->SetStartUnitOpp(kOnTheRoad);
        game.ClickWhenReady("lookingOpponentButton");
        game.Until("ReadyToRun", 15);
        game.Until("Run", 6);
        // The bot steers only between the start of the run and the finish; the taps in the menus
        // are the test's own.
        game.SetBot(true);
        auto& crowd = *PlayerManager::Instance()->heroGroup;
        // The wait ends as soon as the crowd's z passes 143, or gives up at the limit of 60 and
        // returns false, which the assertion below reports with the state, place and size of the
        // crowd.
        const bool arrived = game.RunUntil([&] { return crowd.node().Position().z > 143; }, 60);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
        // failure here ends Race but not the test that called it.
        ASSERT_TRUE(arrived) << "the crowd never arrived: " << *probe::State() << " at " << crowd.node().Position().z
                             << " with " << crowd.Count();
        game.SetBot(false);
        // The outcome is chosen here, from the crowd that really arrived, because its size is
        // unknown until the road is behind it. With 20 arriving, a function returning 0 gives a
        // win, 20 a draw and 50 a loss.
        MultiplayerManager::Instance()->opponentData->SetStartUnitOpp(opponent(crowd.Count()));
    }

    static constexpr int kOnTheRoad = 5000;

    /// The popup shows the opponent raced, as the search found it: its name, face and flag.
    static void ExpectRacedOpponent(const std::string& popup) {
        const auto& race = *MultiplayerManager::Instance();
        const OpponentData& opponent = *race.opponentData;
        // Exactly one match is required before front() is used: none would make front() invalid,
        // and two would leave it open which plate is being checked.
        const auto names = Driver::Find(popup + "/.../opponentName");
        ASSERT_EQ(names.size(), 1u) << popup;
        EXPECT_EQ(names.front().text, opponent.name) << popup;
        // The face and the flag are looked up from the name's own parent, so all three are known
        // to belong to the same plate.
        const Node& plate = *names.front().node->Parent();
        EXPECT_EQ(plate.Find("Frame/Face")->Get<ui::Image>().sprite, race.AvatarOf(opponent.avatarID)) << popup;
        EXPECT_EQ(plate.Find("Flag")->Get<ui::Image>().sprite, race.FlagOf(opponent.countryID)) << popup;
    }

    /// Opens the first chest of the popup's board, for free, and leaves the board; returns the race coins just before.
    int LeaveBoard(const std::string& popup) {
        game.ClickWhenReady(popup + "/.../Chest0/GiftBox", 15);
        game.Wait(1);
        // A board that is open but not yet left must not have changed the record. On a test's
        // second board `played` is 1, so exactly one earlier result is expected.
        EXPECT_EQ(Played(), 0 + played) << "recorded only when the board is left";
        // Read after the chest has paid and before the board is left, so the caller's difference
        // holds just what the title pays. For a first win that is 10, whatever the chest gave.
        const int before = Paid();
        game.ClickWhenReady(popup + "/.../BoardBestReward/btnNext");
        game.Wait(2);
        // Raised after the check above, so that the next board expects this result to be in the
        // record.
        ++played;
        return before;
    }
    int played = 0;  ///< As the fixture expects it before each board is left.

    // The saved counter is unsigned; as an int, a difference that went the wrong way shows as a
    // negative number in a failure.
    static int Paid() { return static_cast<int>(saved::currentCoinPvP.Get()); }
    // The sum of all three results, so a match recorded under the wrong heading or twice is
    // noticed as well as a missing one.
    static int Played() {
        return UserMultiplayerData::WinMatch() + UserMultiplayerData::DrawMatch() + UserMultiplayerData::LoseMatch();
    }
};

TEST_F(RaceResult, StartingTheGameRecordsNothingAndFindTakesOneEnergyOnce) {
    OpenLobby();
    EXPECT_EQ(Played(), 0);
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(Driver::TextOf("HomePvP/.../txtTitle"), "BEGINNER LEAGUE");
    // The second number is where the next league begins: 24 points for Amateur.
    EXPECT_EQ(Driver::TextOf("txtValueRank"), "0/24");
    EXPECT_EQ(Driver::TextOf("playerNameText"), "Tester");
    Shot("lobby.png");
    EXPECT_TRUE(Driver::Overflowing().empty());

    // Two taps before the lobby has gone, and a press that comes in the same frame as the first: one search, one
    // energy.
    const Vec2 find = Driver::Flip(Driver::Find("lookingOpponentButton").front().area.Center());
    // A plain tap at a point remembered beforehand. The second one lands on the same place even if
    // the button no longer accepts touches, which a helper that waits for the button could not do.
    game.Tap(find);
    UiManager::Instance()->homePvP->OnClickLookingOpponent();
    game.Tap(find);
    game.Wait(0.5);
    // Ten less one: had any of the three presses counted twice, this would read 8 or 7.
    EXPECT_EQ(PowerRestorer::Power(), 9);
    EXPECT_EQ(probe::TimesEntered("FindingOpponent"), 1);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::FindingOpponent);
}

// The bar's energy counter hides on every visit home; hidden, its grant effect stops and rewrites it, which once left
// the number without its "/10" for the next visit to the lobby.
TEST_F(RaceResult, TheEnergyReadsOutOfTenOnEveryVisitToTheLobby) {
    OpenLobby();
    EXPECT_EQ(Driver::TextOf("img_Energy/Value"), "10/10");
    // Goes back home and in again twice. The first opening was visit 1, so the message counts from
    // 2.
    for (int visit = 0; visit < 2; ++visit) {
        game.ClickWhenReady("HomePvP/.../btnBack");
        game.UntilTappable("pvpButton");
        game.Click("pvpButton");
        game.UntilTappable("lookingOpponentButton");
        EXPECT_EQ(Driver::TextOf("img_Energy/Value"), "10/10") << "visit " << visit + 2;
    }
    // Spending one shows that the text is still rewritten after the visits, not merely left over
    // from them.
    game.Click("lookingOpponentButton");
    game.Wait(0.5);
    EXPECT_EQ(Driver::TextOf("img_Energy/Value"), "9/10");
}

TEST_F(RaceResult, WithNoEnergyFindOpensTheEnergyPopupAndAnAdvertGivesTwo) {
    // Emptied before the lobby opens, so that find has nothing to spend from its first press.
    PowerRestorer::SetPower(0);
    OpenLobby();
    game.ClickWhenReady("lookingOpponentButton");
    game.UntilTappable("watchAdsButton");
    game.Wait(0.6);
    // Still in the lobby's state: the press opened the popup instead of starting a search.
    EXPECT_EQ(GameManager::Instance()->State(), GameState::StartingMulti);
    Shot("no_energy.png");
    EXPECT_TRUE(Driver::Overflowing().empty());

    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    game.ClickWhenReady("watchAdsButton");
    game.Wait(4);
    EXPECT_EQ(PowerRestorer::Power(), 2);
    // The grant is checked first and the closing afterwards, since the popup stays a while after
    // the energy has arrived.
    game.Wait(2);
    EXPECT_FALSE(Driver::Shows("watchAdsButton")) << "it closes itself after the grant";
    EXPECT_EQ(Driver::TextOf("img_Energy/Value"), "2/10") << "counted up as the bar writes it";
    // This advert adds to the saved advert count; the one on the loss popup, tested further down,
    // does not.
    EXPECT_EQ(saved::IndexOpenRewardTrue.Get(), 1);
}

TEST_F(RaceResult, AWinIsRecordedAndPaidOnceWhenTheBoardIsLeft) {
    OpenLobby();
    Race([](int) { return 0; });
    game.Until("WinMulti", 10);
    // A late contact must not end the race a second time.
    GameManager::Instance()->ChangeState(GameState::LoseMulti);
    game.Wait(4.5);
    Shot("win_board.png");
    ExpectRacedOpponent("PopupWinPvP");
    const int beforeTitle = LeaveBoard("PopupWinPvP");
    Shot("win_title.png");
    ExpectRacedOpponent("PopupWinPvP");
    EXPECT_EQ(UserMultiplayerData::WinMatch(), 1);
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../Score/Before"), "0p");
    // A Beginner win is worth 3 points, so 0 becomes 3, and the league line reads 3 of the 24
    // needed for Amateur.
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../Score/After"), "3p");
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../WinRate/After"), "100%");
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../txtLeagueBeginner"), "LEAGUE BEGINNER: 3/24");
    EXPECT_TRUE(Driver::Overflowing().empty());
    EXPECT_EQ(Paid() - beforeTitle, 10);
    // Taken once the title has paid. Pressing its next button and returning to the lobby must
    // leave both this amount and the match count as they are.
    const int paid = Paid();

    game.ClickWhenReady("PopupWinPvP/.../title/btnNext");
    game.UntilTappable("lookingOpponentButton");
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(Paid(), paid);
    EXPECT_EQ(Driver::TextOf("txtValueRank"), "3/24");
}

// Each case seeds the points, wins one race and reads the title. From 22 a Beginner win adds 3,
// giving 25: past 24, so the line, the 20 coins and the promotion are Amateur's. From 7100 a God
// win adds 48, giving 7148 with no league left to reach.
TEST_F(RaceResult, AWinIsPaidByTheLeagueItReaches) {
    struct Case {
        int points;
        const char* line;
        int coins;
        // The race coins announced for the next board, by the league reached: "+42" is what the
        // three chests of a God win hold together.
        const char* nextBoard;
        int promotions;
    };
    OpenLobby();
    for (const Case c : {Case{22, "LEAGUE AMATEUR: 25/120", 20, "+18", 1}, {7100, "LEAGUE GOD: 7148", 50, "+42", 0}}) {
        namespace keys = StringSafeAccess;
        prefs::SetInt(keys::PP_PLAYER_MULTI_PVPPOINT, c.points);
        // The earlier points and the earlier league are seeded to match the current ones, so that
        // the only change the title and the promotion check can see is the one this race makes.
        prefs::SetInt(keys::PP_PLAYER_MULTI_PRE_PVPPOINT, c.points);
        prefs::SetString(keys::PP_PLAYER_MULTI_PRE_LEAGUE, NameOf(UserMultiplayerData::LeagueOf(c.points)));
        // Reset for each case, so that the second one expects 0 promotions and not the one left by
        // the first.
        saved::IndexRank.Set(0);
        MultiplayerManager::Instance()->userData->CurrentLeague();  // as the lobby's opening reads it
        Race([](int) { return 0; });
        const int paid = LeaveBoard("PopupWinPvP");
        EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../Score/Before"), fmt::format("{}p", c.points));
        EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../txtLeagueBeginner"), c.line);
        EXPECT_EQ(Paid() - paid, c.coins);
        EXPECT_EQ(UiManager::Instance()->winPvP->title->txtUpto->Shown(), c.nextBoard);
        EXPECT_EQ(saved::IndexRank.Get(), c.promotions);
        EXPECT_EQ(Driver::Shows("btnClaim"), c.promotions > 0) << "the promotion opens over the title";
        // The promotion covers the title, so it has to be claimed before the title's next button
        // can be pressed.
        if (c.promotions > 0) game.ClickWhenReady("btnClaim");
        game.ClickWhenReady("PopupWinPvP/.../title/btnNext");
        game.UntilTappable("lookingOpponentButton");
    }
}

// A win is owed to the record once its popup opens: a game closed on the chest board keeps it, with its points, and
// records it once.
TEST_F(RaceResult, AGameClosedOnTheChestBoardKeepsTheWin) {
    OpenLobby();
    Race([](int) { return 0; });
    game.Until("WinMulti", 10);
    game.UntilTappable("PopupWinPvP/.../Chest0/GiftBox", 15);
    // The board is up with no chest opened, and the win is still only owed, not recorded.
    EXPECT_EQ(Played(), 0);
    game.Restart();
    game.UntilScene(1);
    game.Wait(2);
    // The restart has turned the owed win into a recorded one, without the board ever being left.
    EXPECT_EQ(UserMultiplayerData::WinMatch(), 1);
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(UserMultiplayerData::PvpPoint(), UserMultiplayerData::WinPoints(League::Beginner));
    // A second restart shows that the debt was cleared when it was settled; otherwise the count
    // would now be 2.
    game.Restart();
    game.UntilScene(1);
    game.Wait(2);
    EXPECT_EQ(Played(), 1);
}

// The race's crowd waits at the start line inside the zone of the first obstacle: nothing senses it, and the opponent
// loses nothing, however long the lobby and the countdown last; the zone fires once the race runs.
TEST_F(RaceResult, NothingOnTheRoadActsOnTheCrowdBeforeTheRaceRuns) {
    OpenLobby();
    // Collects the sensors under the trap manager that have fired. It is asked twice: the empty
    // answer before the run proves something only because the later one is not empty.
    const auto sensed = [] {
        std::vector<const HeroSensor*> found;
        for (const HeroSensor* sensor : TrapManager::Instance()->node().FindAll<HeroSensor>())
            if (sensor->isTriggered) found.push_back(sensor);
        return found;
    };
    auto& opponent = *MultiplayerManager::Instance()->opponentData;
    // The number as it stands before the long wait and the countdown; any trap acting early would
    // have lowered it.
    const int generated = opponent.StartUnitOpp();
    game.Wait(10);  // past an enemy's report of its population
    game.ClickWhenReady("lookingOpponentButton");
    game.Until("ReadyToRun", 15);
    EXPECT_TRUE(sensed().empty());
    EXPECT_EQ(opponent.StartUnitOpp(), generated);
    game.Until("Run", 6);
    game.Wait(0.1);
    EXPECT_FALSE(sensed().empty()) << "the crowd starts inside no zone: the case is not played";
}

TEST_F(RaceResult, ADrawAndALossAreEachRecordedAndPaidOnce) {
    OpenLobby();
    // An opponent equal to the crowd: the two sides wear each other down to nothing, which is a
    // draw.
    Race([](int crowd) { return crowd; });
    game.Until("EngageBattlefield", 5);
    Shot("battle.png");
    game.Until("DrawMulti", 30);
    game.UntilTappable("PopupDrawPvP/.../Chest0/GiftBox", 15);
    ExpectRacedOpponent("PopupDrawPvP");
    const int beforeTitle = LeaveBoard("PopupDrawPvP");
    Shot("draw_title.png");
    ExpectRacedOpponent("PopupDrawPvP");
    EXPECT_EQ(UserMultiplayerData::DrawMatch(), 1);
    // The title's pay for a Beginner draw, without what the chest gave, as LeaveBoard reads the
    // coins after the chest.
    EXPECT_EQ(Paid() - beforeTitle, 3);
    const int paid = Paid();
    game.ClickWhenReady("PopupDrawPvP/.../title/btnNext");
    game.UntilTappable("lookingOpponentButton");

    // Thirty more than the crowd, so the opponent still has units when the crowd has none.
    Race([](int crowd) { return crowd + 30; });
    game.Until("LoseMulti", 40);
    game.UntilTappable("btnTryAgain", 10);
    game.Wait(0.6);
    Shot("lose.png");
    ExpectRacedOpponent("PopupLosePvP");
    EXPECT_TRUE(Driver::Overflowing().empty());
    // A loss is recorded by the time its popup can be tapped, as there is no board to leave first.
    EXPECT_EQ(UserMultiplayerData::LoseMatch(), 1);
    EXPECT_EQ(Played(), 2);
    EXPECT_EQ(Driver::TextOf("PopupLosePvP/.../WinRate/After"), "0%");
    EXPECT_EQ(Driver::TextOf("PopupLosePvP/.../WinRate/Note"), "(0W/1D/1L)");

    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    game.ClickWhenReady("PopupLosePvP/.../btnNext");
    game.Wait(4);
    // Counted from the end of the draw, so it also shows that the loss itself paid nothing.
    EXPECT_EQ(Paid() - paid, 1) << "the advert's one coin of the first league";
    EXPECT_EQ(saved::IndexOpenRewardTrue.Get(), 0) << "this advert is not counted";
    game.UntilTappable("lookingOpponentButton");
    EXPECT_EQ(Played(), 2);
    // Two races from a full ten: each search took one energy, and the advert gave none back.
    EXPECT_EQ(PowerRestorer::Power(), 8);
}

TEST_F(RaceResult, AResultWithNoRaceBehindItNamesNoOne) {
    OpenLobby();
    // The popup is opened directly, with the opponent's name emptied, so it has no one to show and
    // must hide the whole plate.
    MultiplayerManager::Instance()->opponentData->name.clear();
    UiManager::Instance()->ShowLosePvP(0);
    game.UntilTappable("btnTryAgain");
    EXPECT_FALSE(Driver::Shows("PopupLosePvP/.../Versus")) << "no empty plate";
    EXPECT_TRUE(Driver::Overflowing().empty());
}

// Units cancel one for one. If 20 arrive against 19, the battle is fought and 1 is left; against 0
// the race is won without entering the battle at all.
TEST_F(RaceResult, TheFinishFightsItOutUnitForUnit) {
    struct Case {
        int fewer;  ///< The opponent's units: the crowd's less this many, or none.
        bool summons;
    };
    OpenLobby();
    probe::Watch();
    for (const Case c : {Case{1, true}, {-1, false}}) {
        int arriving = 0;
        // The probe's count runs on over both races, so the number from before this race is needed
        // to tell whether this one had a battle.
        const int engaged = probe::TimesEntered("EngageBattlefield");
        // A negative `fewer` stands for no opponent at all and leaves `arriving` at 0; otherwise
        // the arriving crowd is remembered for the failure message.
        Race([&](int crowd) { return c.fewer < 0 ? 0 : (arriving = crowd) - c.fewer; });
        game.Until("WinMulti", 40);
        EXPECT_EQ(probe::TimesEntered("EngageBattlefield") > engaged, c.summons);
        if (c.summons) {
            EXPECT_EQ(PlayerManager::Instance()->heroGroup->Count(), 1) << "of " << arriving;
        }
        // The returned coins are not needed, but the board must be left this way to get the win
        // recorded and to keep `played` in step for the second race.
        LeaveBoard("PopupWinPvP");
        game.ClickWhenReady("PopupWinPvP/.../title/btnNext");
        game.UntilTappable("lookingOpponentButton");
    }
    EXPECT_EQ(UserMultiplayerData::WinMatch(), 2);
}

TEST_F(RaceResult, TheLobbySellsTheHomeScreensStartUnitUpgrade) {
    // Exactly the first price. The purchase leaves 0 coins while the next level costs 200, so the
    // same press also shows the card turning unaffordable.
    saved::currentCoin.Set(100);
    OpenLobby();
    game.ClickWhenReady("HomePvP/.../btn_UpdatePlayer");
    game.Wait(0.2);
    EXPECT_EQ(saved::currentCoin.Get(), 0u) << "exactly the price is enough";
    EXPECT_EQ(saved::LevelBonusPlayer.Get(), 2);
    EXPECT_EQ(saved::ValueCoinUpdatePlayer.Get(), 200);
    EXPECT_EQ(Driver::TextOf("HomePvP/.../btn_UpdatePlayer/.../Level"), "2");
    const auto& card = *UiManager::Instance()->homePvP->startUnits;
    EXPECT_EQ(card.img_FacePlayer->color, palette::kGrey) << "unaffordable now: its picture is dimmed, not hidden";
    EXPECT_EQ(kit::Face(card.btn_UpdatePlayer->node()).sprite, card.spr_btnUpdatePlayerOff);

    game.ClickWhenReady("btnBack");
    game.UntilTappable("PopupHome/.../btn_UpdatePlayer");
    // Home's own card has to show the level and price bought in the lobby, since both sell the
    // same upgrade.
    EXPECT_EQ(Driver::TextOf("PopupHome/.../btn_UpdatePlayer/.../Level"), "2");
    EXPECT_EQ(Driver::TextOf("PopupHome/.../btn_UpdatePlayer/.../Value"), "200");
}

TEST_F(RaceResult, AboveTheFourthPromotionTheRankBarShowsThePointsAlone) {
    // Both values are set before the lobby opens, so that its first drawing already has them.
    saved::IndexRank.Set(4);
    prefs::SetInt(StringSafeAccess::PP_PLAYER_MULTI_PVPPOINT, 7100);
    OpenLobby();
    EXPECT_EQ(Driver::TextOf("txtValueRank"), "7100");
    EXPECT_EQ(Driver::TextOf("HomePvP/.../txtTitle"), "GOD LEAGUE");
    const auto& rank = *UiManager::Instance()->homePvP->node().FindAll<TopTitleSliderRank>(true).front();
    // The picture for the top rank takes the place of the slider and its left picture; they must
    // not show together.
    EXPECT_TRUE(rank.imgRankMax->node().IsActive());
    EXPECT_FALSE(rank.imgRankLeft->node().IsActive());
    EXPECT_FALSE(rank.sliderRank->node().IsActive());
}

TEST_F(RaceResult, TheEnergyPopupLeadsToTheShopOnlyAboveSixRaceCoins) {
    // The two sides of the limit: with 6 coins the button leads to the coin purchase popup, with 7
    // to the shop.
    for (const uint64_t coins : {6u, 7u}) {
        saved::currentCoinPvP.Set(coins);
        PopupNotEnoughPower::SetIsShowShopPvP(!PopupNotEnoughPower::IsShowShopPvP());
        PowerRestorer::SetPower(0);
        // The lobby is opened once. Closing the first round's popup leads back to it, and the
        // second round goes on from there.
        if (coins == 6) OpenLobby();
        game.ClickWhenReady("lookingOpponentButton");
        game.ClickWhenReady("btnShopCoinPvP");
        game.Wait(1);
        EXPECT_EQ(PopupNotEnoughPower::IsShowShopPvP(), coins > 6);
        EXPECT_FALSE(Driver::Shows("watchAdsButton"));
        EXPECT_TRUE(Driver::Shows(coins > 6 ? "PopupShopPvP/.../btnBack" : "PopupCoinIapPvP/.../btnClose"));
        if (coins > 6) {
            EXPECT_EQ(UiManager::Instance()->shopPvP->snap->CenteredPage(), 1) << "the energy page";
        }
        game.ClickWhenReady(coins > 6 ? "PopupShopPvP/.../btnBack" : "PopupCoinIapPvP/.../btnClose");
    }
    // With no advert to show, the popup must stay open with its button usable and grant nothing.
    ads::SetPlaceholderMode(ads::PlaceholderMode::None);
    game.ClickWhenReady("lookingOpponentButton");
    game.ClickWhenReady("watchAdsButton");
    game.Wait(2);
    EXPECT_TRUE(Driver::CanTap("watchAdsButton")) << "no advert: nothing changes";
    EXPECT_EQ(PowerRestorer::Power(), 0);
}

TEST_F(RaceResult, TheLobbyAndItsPopupsFitInEveryLanguage) {
    PowerRestorer::SetPower(0);
    OpenLobby();
    UiManager& ui = *UiManager::Instance();
    for (const locale::LanguageInfo& language : locale::Languages()) {
        // Stops at a language that cannot be set, since the checks below would otherwise measure
        // the one before it.
        ASSERT_TRUE(locale::SetLanguage(language.name));
        ui.ShowNotEnoughPower();
        game.Wait(1);
        ui.homePvP->SwitchTextRank();
        ui.LosePvP->titleyouLose->SwitchRankInit();
        EXPECT_THAT(Driver::Overflowing(), testing::IsEmpty()) << language.name;
        ui.HideNotEnoughPower();
        ui.ShowLosePvP(0);
        game.Wait(1);
        EXPECT_THAT(Driver::Overflowing(), testing::IsEmpty()) << language.name;
        // Hidden, with time to go, before the next language, so that the popups of one round are
        // not measured in the next.
        ui.HideLosePvP();
        game.Wait(1);
    }
}

TEST_F(RaceResult, AfterALossTheCurrencyBarStandsUnderTheRibbonUnlessARectangleAdvertTakesThePlace) {
    OpenLobby();
    UiManager& ui = *UiManager::Instance();
    /// The bar's lower edge, in pixels from the top; the screen is of the reference size.
    const auto barBottom = [] { return Driver::Flip(Driver::Find("PopupIngame/img_Energy/Value").front().area.min).y; };
    ui.ShowLosePvP(0);
    game.Wait(1.5);
    // The y grows downwards here, so greater means that the bar's lower edge lies below that of
    // the title.
    EXPECT_GT(barBottom(), Driver::Flip(Driver::Find("PopupLosePvP/.../Ribbon/Title").front().area.min).y);
    ui.HideLosePvP();
    game.Wait(1);

    // Added only after the first half, which needs the place under the ribbon to be free of an
    // advert.
    CurrentSettings().mediation.fill.insert(AdFormat::Rectangle);
    ui.ShowLosePvP(0);
    game.Wait(1.5);
    // Without the rectangle on screen, the comparison below would say nothing about making way for
    // it.
    ASSERT_TRUE(ads::AdvertCard::Instance().ShowsRectangle());
    EXPECT_LT(barBottom(), ads::kRectangleTop) << "above the advert, not behind it";
}

TEST_F(RaceResult, TheBotFinishesRacesByTouchFromTheLobby) {
    UserMultiplayerData::SetPlayerName("");  // the profile opens over the lobby
    GoHome();
    game.ClickWhenReady("pvpButton");
    // Here the bot plays the menus as well as the road: the profile, the lobby, the boards and the
    // titles.
    game.SetBot(true);
    ASSERT_TRUE(game.RunUntil([] { return Played() >= 3; }, 400)) << "played " << Played();
    // Three results could still end on a stuck popup; another search shows that the bot got out of
    // the last one.
    EXPECT_TRUE(game.RunUntil([] { return probe::State() == "FindingOpponent"; }, 60)) << "on to the next race";
    EXPECT_FALSE(UserMultiplayerData::PlayerName().empty()) << "the proposed name was taken";
}

}  // namespace
}  // namespace throng
