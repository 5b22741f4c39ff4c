/*
 * Plays races through the real screens and checks what is carried from one state to the next.
 * StartingMulti sets the match up, FindingOpponent takes the picks, ReadyToRun counts down with
 * the traps already at hand, and Run follows. The tests set the first two states through
 * GameManager and leave the next two to time, so the waits are part of what is checked. Picks go
 * from the catalogue's stock into MultiplayerManager's lists, the slots and the throw buttons; the
 * opponent's face, flag and name go from the search to the badge.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "pvp/items/data_booster_trap.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/match/opponent_data.h"
#include "pvp/race/popup_ready_to_run.h"
#include "pvp/record/user_multiplayer_data.h"
#include "pvp/search/popup_finding_oppnent.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

class RaceFlow : public PlayTest {
protected:
    RaceFlow() { UserMultiplayerData::SetPlayerName("Tester"); }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("THRONG_SHOTS")) game.Shot(std::filesystem::path(folder) / name);
    }
};

TEST_F(RaceFlow, FromTheSearchToTheRunTakesSixteenSecondsAndBringsThePickedBoosters) {
    // Items 0 and 1 get a stock of one each, since an item with no stock cannot be picked.
    for (int id : {0, 1}) BoosterTrapCatalogue()[id].SetIndexNumberTrap(1);
    GoHome();
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
    game.Wait(1);
    EXPECT_TRUE(MultiplayerManager::Instance()->isOnMultiMode);
    EXPECT_EQ(MultiplayerManager::Instance()->opponentData->StartUnitOpp(), 1) << "the first match";

    // The group is counted before the search begins, so the difference taken in Run is what the
    // picked boosters brought.
    const int before = PlayerManager::Instance()->heroGroup->node().ChildCount();
    GameManager::Instance()->ChangeState(GameState::FindingOpponent);
    game.Wait(1);
    game.Click("Row0/Item0/btnClick");
    game.Click("Row0/Item1/btnClick");
    game.Wait(0.8);
    // The waits of 1, 0.8 and 10 s make 11.8 s, and the two clicks take the rest. The checks then
    // enclose both changes: at about 12.3 s the search is over, at 16.0 s the countdown still
    // runs, and at 16.4 s the race has begun.
    game.Wait(10);  // 11.9 s since the search began
    EXPECT_EQ(GameManager::Instance()->State(), GameState::FindingOpponent);
    game.Wait(0.4);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::ReadyToRun);
    game.Wait(3.7);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::ReadyToRun);
    game.Wait(0.4);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::Run);
    const int gained = PlayerManager::Instance()->heroGroup->node().ChildCount() - before;
    // The two boosters bring no fixed number of units, so the gain is held to a range.
    EXPECT_GE(gained, 4);
    EXPECT_LE(gained, 9);

    // Going back to Starting has to end the race mode too, or the flag would still be set in an
    // ordinary level.
    GameManager::Instance()->ChangeState(GameState::Starting);
    EXPECT_FALSE(MultiplayerManager::Instance()->isOnMultiMode);
}

// However the cells are split between the rows that give them their IDs, the board shows full lines that start at one
// left edge and keep one pitch.
TEST_F(RaceFlow, TheSearchBoardStandsInFullEvenLines) {
    GoHome();
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
    game.Wait(1);
    GameManager::Instance()->ChangeState(GameState::FindingOpponent);
    game.Wait(1.5);
    std::map<int, std::vector<int>> lines;  // from each cell's middle, its top to its left edge, in pixels
    for (const auto& cell : Driver::Find("PopupFindingOppnent/.../btnClick")) {
        EXPECT_TRUE(cell.tappable) << cell.path;
        const Vec2 middle = cell.area.Center();
        // Cells are grouped by the rounded height of their middle, so those on one line share a
        // key whichever row they belong to. Rounding also absorbs small differences between
        // floats.
        lines[static_cast<int>(std::lround(middle.y))].push_back(static_cast<int>(std::lround(middle.x)));
    }
    ASSERT_EQ(lines.size(), 3u);
    std::vector<int> first;
    for (auto& [y, xs] : lines) {
        // The cells need not be found from left to right, so each line is sorted before it is
        // compared with the first.
        std::sort(xs.begin(), xs.end());
        if (first.empty()) first = xs;
        EXPECT_EQ(xs, first) << "the line at " << y << " px";
    }
    ASSERT_GE(first.size(), 2u);
    for (size_t i = 1; i < first.size(); ++i) EXPECT_EQ(first[i] - first[i - 1], first[1] - first[0]);
    const int middle = (first.front() + first.back()) / 2;
    EXPECT_NEAR(middle, 360, 1) << "the lines are centred on the screen";
}

TEST_F(RaceFlow, PicksAreTakenFromTheStockAndTheirTrapsAreThrownByTouch) {
    for (int id : {2, 10}) BoosterTrapCatalogue()[id].SetIndexNumberTrap(3);
    GoHome();
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
    game.Wait(1);
    GameManager::Instance()->ChangeState(GameState::FindingOpponent);
    game.Wait(1.5);
    Shot("search.png");
    game.Click("Row0/Item2/btnClick");
    game.Click("Row1/Item10/btnClick");
    game.Click("Row0/Item0/btnClick");  // no boosters owned: nothing happens
    game.Wait(0.2);
    // A pick is taken from the stock at once, 3 to 2, and not when the trap is thrown; unpicking
    // below brings item 10 back to 3.
    EXPECT_EQ(BoosterTrapCatalogue()[2].IndexNumberTrap(), 2);
    EXPECT_EQ(BoosterTrapCatalogue()[10].IndexNumberTrap(), 2);
    auto& race = *MultiplayerManager::Instance();
    // The list keeps the order of the picks, which here is also the order of the slots: item 2 is
    // a first-tier trap and item 10 one of the fifth tier.
    EXPECT_EQ(race.lst_EnumTrap,
              (std::vector{MultiplayerManager::TrapTier::tier1, MultiplayerManager::TrapTier::tier5}));
    EXPECT_TRUE(race.lst_ItemFindingAll.empty());
    const auto& slots = UiManager::Instance()->popupFindingOppnent->imgBoosterTrapSPs;
    const auto slotShown = [&](int i) { return slots[i]->node().IsActive(); };
    EXPECT_TRUE(slotShown(0) && slotShown(1)) << "each pick shows its picture in a slot";
    EXPECT_EQ(slots[1]->sprite, BoosterTrapCatalogue()[10].sprite);
    game.Click("Row1/Item10/btnClick");  // unpicked: given back
    game.Wait(0.2);
    EXPECT_EQ(BoosterTrapCatalogue()[10].IndexNumberTrap(), 3);
    // Taking back the second pick removes its trap and empties its slot, while the first keeps its
    // place.
    EXPECT_EQ(race.lst_EnumTrap.size(), 1u);
    EXPECT_TRUE(slotShown(0));
    EXPECT_FALSE(slotShown(1));

    game.Until("ReadyToRun", 15);
    game.Wait(0.5);
    Shot("ready.png");
    // The throw buttons count from 1. One trap is left of the two picked, so the first button can
    // be tapped and the second is not shown.
    EXPECT_TRUE(Driver::CanTap("btnClickItem_1"));
    EXPECT_FALSE(Driver::Shows("btnClickItem_2"));
    // The opponent is made large because a small one can dodge a trap without losing a unit, which
    // would leave the check after the throw to chance.
    race.opponentData->SetStartUnitOpp(400);
    EXPECT_EQ(Driver::TextOf("opponentNumberText"), "400") << "the badge follows the opponent";
    auto& overlay = *UiManager::Instance()->popupReadyToRun;
    // The position is noted before the tap, because the throw moves the button; the next race is
    // compared with it.
    const Vec3 home = overlay.btnClickItem_1->node().LocalPosition();
    game.Click("btnClickItem_1");  // a throw during the countdown counts
    game.Wait(1.3);
    EXPECT_LT(race.opponentData->StartUnitOpp(), 400) << "a first tier always costs a large opponent units";
    game.Until("Run", 5);
    game.Wait(1);
    Shot("race.png");

    // The next race's button stands where it stood, not on the opponent's badge.
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
    game.Wait(1);
    GameManager::Instance()->ChangeState(GameState::FindingOpponent);
    game.Wait(1);
    // Item 2 can be picked again, as two of its three are still in stock.
    game.Click("Row0/Item2/btnClick");
    game.Until("ReadyToRun", 15);
    game.Wait(0.5);
    EXPECT_TRUE(Driver::CanTap("btnClickItem_1")) << "a new race, a new throw";
    // Scale and position are both checked, so nothing of the last throw's movement may remain on
    // the button.
    EXPECT_EQ(overlay.btnClickItem_1->node().LocalScale(), Vec3(1));
    EXPECT_EQ(overlay.btnClickItem_1->node().LocalPosition(), home);
}

TEST_F(RaceFlow, TheOpponentFoundIsTheOneRacedAndARaceWonOnItsEmptyingShowsItsBadgeAtZero) {
    BoosterTrapCatalogue()[2].SetIndexNumberTrap(1);
    GoHome();
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
    game.Wait(1);
    GameManager::Instance()->ChangeState(GameState::FindingOpponent);
    game.Wait(1);
    // A trap is picked so that its button shows during the race; only then does its absence after
    // the win prove anything.
    game.Click("Row0/Item2/btnClick");
    const auto& search = *UiManager::Instance()->popupFindingOppnent;
    const auto& overlay = *UiManager::Instance()->popupReadyToRun;
    const OpponentData& opponent = *MultiplayerManager::Instance()->opponentData;
    // The search's last frame: every face and flag drawn on the opponent's side, the spin's and the found ones alike.
    ASSERT_TRUE(game.RunUntil([&] { return search.isReady; }, 12));
    // The wait stops just short of the end of the search: the state is still FindingOpponent, and
    // ReadyToRun has to come within the next second.
    game.Wait(1.9);
    ASSERT_EQ(GameManager::Instance()->State(), GameState::FindingOpponent);
    const auto drawn = [&](const std::vector<Sprite>& among) {
        std::vector<Sprite> seen;
        // The pictures are gathered from two levels above the spinning image, so the found face
        // and flag are included. Transparent ones do not count. A picture of the spin left visible
        // beside the found one would add a second entry and break the comparison with a list of
        // one.
        for (const ui::Image* picture : search.image->node().Parent()->Parent()->FindAll<ui::Image>()) {
            const bool isOne = std::find(among.begin(), among.end(), picture->sprite) != among.end();
            if (isOne && picture->color.a > 0) seen.push_back(picture->sprite);
        }
        return seen;
    };
    // Both lists are taken while the search is still on the screen, and compared once the badge
    // has appeared.
    const std::vector<Sprite> faces = drawn(search.sprites), flags = drawn(search.spritesFlag);
    game.Until("ReadyToRun", 1);
    game.Wait(0.5);
    EXPECT_EQ(faces, std::vector{overlay.opponentIcon->image->sprite}) << "the face searched is the badge's, once";
    EXPECT_EQ(flags, std::vector{overlay.opponentFlag->sprite}) << "and so is the flag";
    EXPECT_EQ(search.opponentNameText->Shown(), opponent.name);
    // The badge may show more than the bare name, so the name only has to occur in its text.
    EXPECT_NE(overlay.opponentNameText->Shown().find(opponent.name), std::string::npos);
    EXPECT_EQ(overlay.opponentIcon->image->sprite, search.opponentAvatarImage->sprite) << "one face";
    EXPECT_EQ(overlay.opponentFlag->sprite, search.opponentFlagImage->sprite) << "one flag";
    game.Until("Run", 5);
    game.Wait(1);
    // The face is compared again during the run, since a badge that drew a new opponent at the
    // start would pass the earlier checks.
    EXPECT_EQ(overlay.opponentIcon->image->sprite, search.opponentAvatarImage->sprite) << "also as it runs";
    ASSERT_TRUE(Driver::Shows("btnClickItem_1"));

    // Its own gates empty it: the race is won, and its badge stays a moment at 0, with no trap to throw.
    MultiplayerManager::Instance()->opponentData->SetStartUnitOpp(0);
    GameManager::Instance()->ChangeState(GameState::WinMulti);
    game.Wait(0.5);
    ASSERT_EQ(GameManager::Instance()->State(), GameState::WinMulti);
    EXPECT_TRUE(Driver::Shows("opponentNumberText"));
    EXPECT_EQ(Driver::TextOf("opponentNumberText"), "0");
    EXPECT_FALSE(Driver::Shows("btnClickItem_1"));
    // The badge leaves after a time of its own, and the wait is tied to that constant, with a
    // second to spare, so it follows if the constant changes.
    game.Wait(PopupReadyToRun::kOutSeconds + 1);
    EXPECT_FALSE(Driver::Shows("opponentNumberText")) << "gone before the result";
    // The chest has to be opened and the reward board passed before the result with the opponent's
    // name can be read.
    game.ClickWhenReady("PopupWinPvP/.../Chest0/GiftBox", 6);
    game.Wait(1);
    game.ClickWhenReady("PopupWinPvP/.../BoardBestReward/btnNext");
    game.Wait(1);
    EXPECT_EQ(Driver::TextOf("PopupWinPvP/.../opponentName"), opponent.name) << "and the result names it";
}

}  // namespace
}  // namespace throng
