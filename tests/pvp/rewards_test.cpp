// The chest boards and the promotion popup, played by touch.
#include "art/ui/kit.h"
#include "engine/storage/prefs.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "pvp/boards/board_best_reward.h"
#include "pvp/items/data_booster_trap.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/promotion/popup_congratulation_pvp.h"
#include "pvp/record/power_restorer.h"
#include "screens/currency/popup_ingame.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace keys = StringSafeAccess;

class Rewards : public PlayTest {
protected:
    // The placeholder mode outlives a test, so it is put back here, even after a failed assertion;
    // otherwise an answer chosen in one test would carry over into the next.
    ~Rewards() override { ads::SetPlaceholderMode(ads::PlaceholderMode::Manual); }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("THRONG_SHOTS")) game.Shot(std::filesystem::path(folder) / name);
    }
    static UiManager& Ui() { return *UiManager::Instance(); }
    static const DataBoosterTrap& Item(int id) { return BoosterTrapCatalogue()[id]; }
    static uint64_t CoinPvP() { return VariableSystem::currentCoinPvP.Get(); }
    static uint64_t Coins() { return VariableSystem::currentCoin.Get(); }

    /// A board on a screen of its own, as a result popup holds one.
    template <class Board>
    Board& ShowBoard(Board& (*build)(Node&)) {
        // Gives the board a root and canvas of its own, so it can be played without a race or a
        // result popup around it.
        Node& root = scenes::NewRoot("Host");
        auto canvas = kit::ScreenCanvas(root, "Canvas", 400);
        auto ground = kit::Backdrop(canvas, "Backdrop", Tone::Violet);
        Board& board = build(kit::AdvertSafeArea(ground));
        // Activation comes after the board is fully built, and is also what readies its chests:
        // switching it off and on again closes them.
        board.node().SetActive(true);
        game.Wait(0.5);
        return board;
    }

    /// The free chest, then the other two through adverts, each answered.
    void OpenAll() {
        ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
        // The first chest opened is free whichever it is; the middle one is taken so that the free
        // one is not tied to the first place.
        game.Click("Chest1/GiftBox");
        game.Wait(0.5);
        game.Click("Chest0/btnOpen");
        // The advert has to be answered and its chest opened before the next one is asked for.
        game.Wait(4);
        game.Click("Chest2/GiftBox");  // a closed chest asks for an advert too
        game.Wait(4);
    }
};

// Opening all three chests makes the order of the outcomes irrelevant: the totals are fixed by the
// league and the result. At 0 points a win's chests hold 10 race coins and 200 coins together.
TEST_F(Rewards, ThreeChestsHoldEachOutcomeOnceByTheLeaguesTable) {
    struct Case {
        bool win;
        int points;  ///< Where the league begins.
        uint64_t coinPvP, coins;
    };
    GoHome();
    for (const Case& c : {Case{true, 0, 10, 200},
                          {true, 888, 34, 500},
                          {true, 7032, 42, 600},
                          {false, 24, 6, 150},
                          {false, 7032, 18, 400}}) {
        // Set before the board is built, so that its chests are filled for this league.
        prefs::SetInt(keys::PP_PLAYER_MULTI_PVPPOINT, c.points);
        // Amounts are compared with those before the board, since the rewards of earlier cases are
        // not taken away between rounds.
        const uint64_t pvpBefore = CoinPvP(), coinsBefore = Coins();
        const int advertsBefore = VariableSystem::IndexOpenRewardTrue.Get();
        if (c.win) {
            ShowBoard(&BuildBoardBestReward);
        } else {
            ShowBoard(&BuildBoardBestRewardDraw);
        }
        OpenAll();
        EXPECT_EQ(CoinPvP() - pvpBefore, c.coinPvP) << c.win << " " << c.points;
        EXPECT_EQ(Coins() - coinsBefore, c.coins) << c.win << " " << c.points;
        EXPECT_EQ(VariableSystem::IndexOpenRewardTrue.Get() - advertsBefore, c.win ? 2 : 0)
            << "only the win board counts its adverts";
        if (c.points == 888) Shot("pvp-chests-open.png");
        // Starts the next case on a fresh scene, without the host and the opened board of this
        // one.
        game.Restart();
        game.UntilScene(1);
        game.Wait(1.2);
    }
}

TEST_F(Rewards, AnOpenedChestPaysOnceAndTheBoardClosesAgainWhenShownAgain) {
    GoHome();
    auto& board = ShowBoard(&BuildBoardBestReward);
    Shot("pvp-chests.png");
    EXPECT_FALSE(Driver::Shows("btnNext"));
    game.Click("Chest0/GiftBox");
    // Read straight after the tap: the free chest has already paid, without waiting for its
    // opening to play out.
    const uint64_t pvp = CoinPvP(), coins = Coins();
    EXPECT_TRUE(Driver::Shows("btnNext"));
    EXPECT_FALSE(Driver::Shows("Chest0/btnOpen"));
    EXPECT_TRUE(Driver::Shows("Chest1/btnOpen"));
    game.Wait(0.5);
    Shot("pvp-chests-first.png");

    // Taps on the open chest, and an advert answer for it, pay nothing more.
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    board._OnlickBox(0);
    // Poses as an advert watched for the chest that is already open. The answer must be refused by
    // the chest's state, not just by its hidden button.
    board.indexFake = 0;
    board.Callback(true);
    game.Wait(4);
    EXPECT_EQ(CoinPvP(), pvp);
    EXPECT_EQ(Coins(), coins);
    // Counts opened chests, so the refused answers must not have raised it.
    EXPECT_EQ(board.indexClickBox, 1);

    // A skipped advert opens nothing, and Next waits.
    ads::SetPlaceholderMode(ads::PlaceholderMode::Skip);
    game.Click("Chest2/btnOpen");
    game.Wait(1);
    EXPECT_TRUE(Driver::Shows("Chest2/btnOpen"));
    EXPECT_FALSE(Driver::CanTap("btnNext"));
    // Next is visible from the first chest on but stays locked for a time; only after this wait
    // may it be tapped.
    game.Wait(RewardBoard<BoardBestReward>::kNextLock);
    EXPECT_TRUE(Driver::CanTap("btnNext"));

    // The same board is used again by hiding and showing it, which must reset the chests, the
    // count and the next button, but not the announced amount.
    board.node().SetActive(false);
    board.node().SetActive(true);
    game.Wait(0.2);
    EXPECT_FALSE(Driver::Shows("btnNext"));
    EXPECT_EQ(board.indexClickBox, 0);
    EXPECT_FALSE(Driver::Shows("Chest0/btnOpen")) << "three closed chests again";
    EXPECT_EQ(Driver::TextOf("Upto/Value"), "+10") << "left as the result wrote it";
}

class Promotion : public Rewards {
protected:
    /// A match has just lifted the points from the league before into this one.
    void Promote(int points, const char* before) {
        // Sets up the gap that CheckPromotion looks for: points of the new league beside the name
        // of the old one. At 120 points with "Amateur" saved, the league above has just been
        // reached.
        prefs::SetInt(keys::PP_PLAYER_MULTI_PVPPOINT, points);
        prefs::SetString(keys::PP_PLAYER_MULTI_PRE_LEAGUE, before);
        MultiplayerManager::Instance()->userData->CheckPromotion();
        game.Wait(1);
    }
};

TEST_F(Promotion, ClaimGrantsTheLeaguesRewardsOnceAndCloses) {
    GoHome();
    Promote(120, "Amateur");
    EXPECT_EQ(VariableSystem::IndexRank.Get(), 1);
    Shot("pvp-promotion.png");
    const uint64_t coins = CoinPvP();
    game.Click("btnClaim");
    game.Frames(2);
    // The popup may still be closing two frames later, so a second tap is made only if the button
    // is there to take it.
    if (Driver::Shows("btnClaim")) game.Click("btnClaim");
    game.Wait(1);
    // Calls the handler without its button, to show that the claim itself is spent: the items stay
    // at 2 each and the coins at 40.
    Ui().congratulationPvP->_OnclickClaim();  // however it is reached again
    for (int id : {5, 8, 1}) EXPECT_EQ(Item(id).IndexNumberTrap(), 2) << id;
    EXPECT_EQ(CoinPvP() - coins, 40u);
    EXPECT_FALSE(Driver::Shows("btnClaim"));
}

TEST_F(Promotion, ClaimX2DoublesShowsTheDoubleAndClosesItself) {
    GoHome();
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    Promote(120, "Amateur");
    const uint64_t coins = CoinPvP();
    game.Click("btnClaimx2");
    // The shown number climbs to its new value, so the test waits for the final text, 2 × 40 = 80,
    // before reading the rest.
    EXPECT_TRUE(game.RunUntil([] { return Driver::TextOf("Item3/txtValueNumer") == "80"; }, 5));
    for (int i : {0, 1, 2}) EXPECT_EQ(Driver::TextOf(fmt::format("Item{}/txtValueNumer", i)), "4");
    for (int id : {5, 8, 1}) EXPECT_EQ(Item(id).IndexNumberTrap(), 4) << id;
    EXPECT_EQ(CoinPvP() - coins, 80u);
    // An advert watched to double a promotion does not add to the saved advert count.
    EXPECT_EQ(VariableSystem::IndexOpenRewardTrue.Get(), 0);
    game.Wait(1.2);
    EXPECT_FALSE(Driver::Shows("btnClaim"));
}

TEST_F(Promotion, GodAddsTenEnergyBeyondTheMaximum) {
    GoHome();
    PopupIngame::instance->LoadImageInGamePvP();
    Promote(7032, "Master");
    EXPECT_EQ(Driver::TextOf("Item2/txtValueNumer"), "10");
    Shot("pvp-promotion-god.png");
    game.Click("btnClaim");
    game.Wait(1);
    // Ten from a full start plus ten granted. The maximum of 10 does not cut a reward, and the bar
    // shows the surplus as "20/10".
    EXPECT_EQ(PowerRestorer::Power(), 20);
    EXPECT_EQ(Driver::TextOf(PopupIngame::instance->txt_Energy->node().Path()), "20/10");
}

}  // namespace
}  // namespace throng
