// The campaign as a new player meets it, from a fresh save with no value set, by touch alone: level after level
// through every world and end-game, retrying what is lost; the upgrades and skins that the coins cover; the island
// from its tutorial to a whole nation taken; races until the league rises; and the game closed and opened again along
// the way, with everything kept.
//
// CI plays the first stretch, levels 1 to 12 with the island's tutorial. THRONG_CAMPAIGN=whole plays all of it,
// levels 1 to 40, and prints what each level took; THRONG_CAMPAIGN_SEED picks the game's random seed (1 otherwise).
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "building/build/core/build_values.h"
#include "building/build/core/data_build_object.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "player.h"
#include "pvp/record/user_multiplayer_data.h"
#include "runner/world/world_manager.h"
#include "screens/skins/so_player.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

constexpr int kTriesPerLevel = 4;  ///< More than this, and a level asks for luck rather than play.
constexpr int kRegionsPerNation = 10;

struct Stretch {
    int lastLevel;
    int reopenEvery;        ///< Levels between closing the game and opening it again.
    double awayWhenClosed;  ///< Seconds the game stays closed.
    int islandEvery;        ///< Levels between visits to the island, once its tutorial is done.
    bool takeANation;
    int racesAtATime;  ///< From level 10 on, every third level, until a promotion; 0 for none.
};

/// What the player met: printed after the whole campaign, so that a stall shows where it is.
struct Diary {
    std::map<int, int> tries;  ///< By level.
    std::map<int, std::vector<std::string>> results;
    std::map<int, std::array<uint64_t, 3>> balances;  ///< Coins, gems and the skin shop's price, once it is won.
    std::set<int> themes;
    std::set<std::string> endGames;
    int skins = 0, upgrades = 0, plots = 0, visits = 0, sails = 0, fightsWon = 0, fightsLost = 0, racesWon = 0,
        racesRun = 0, reopened = 0;

    void Print(std::ostream& out, double played) const {
        out << "campaign: " << played << " s of game time\n";
        for (const auto& [level, all] : results) {
            out << "  level " << level << ": " << tries.at(level) << " tries:";
            for (const std::string& result : all) out << ' ' << result;
            if (const auto found = balances.find(level); found != balances.end()) {
                const auto& [coins, gems, skinPrice] = found->second;
                out << "; then " << coins << " coins, " << gems << " gems, a skin at " << skinPrice;
            }
            out << '\n';
        }
        out << "  themes " << themes.size() << ", end-games " << endGames.size() << ", skins bought " << skins
            << ", upgrade levels " << upgrades << ", plots bought " << plots << ", island visits " << visits << " with "
            << sails << " sails, castle fights " << fightsWon << " won " << fightsLost << " lost, races won "
            << racesWon << " of " << racesRun << ", reopened " << reopened << '\n';
    }
};

bool IsWin(std::string_view result) {
    return result.starts_with("WinGame");
}

DriverOptions Seeded() {
    DriverOptions options;
    if (const char* seed = std::getenv("THRONG_CAMPAIGN_SEED")) options.seed = std::strtoull(seed, nullptr, 10);
    return options;
}

class Campaign : public Player {
protected:
    Campaign() : Player(Seeded()) {}

    /// Levels from the current one to `stretch.lastLevel`, with all that comes between them.
    void Play(const Stretch& stretch) {
        GoHome();
        for (int level = saved::currentLevel.Get(); level <= stretch.lastLevel; level = saved::currentLevel.Get()) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            WinLevel(level);
            if (HasFailure()) return;
            const int upgrades = saved::LevelBonusPlayer.Get() + saved::LevelBonusCoin.Get();
            diary.skins += Spend();
            diary.upgrades += saved::LevelBonusPlayer.Get() + saved::LevelBonusCoin.Get() - upgrades;

            const int next = saved::currentLevel.Get();
            if (!UIBuildFlags::isFirstAttack.Get() && Driver::CanTap("btn_build")) {
                IslandTutorial();
            } else if (UIBuildFlags::isFirstAttack.Get() && stretch.takeANation && !NationTaken() &&
                       next % stretch.islandEvery == 0) {
                VisitIsland();
            }
            if (stretch.racesAtATime > 0 && next > 10 && saved::IndexRank.Get() == 0 && Driver::CanTap("pvpButton") &&
                next % 3 == 0) {
                const int run = RacesRun();
                diary.racesWon += RaceToPromotion(stretch.racesAtATime);
                diary.racesRun += RacesRun() - run;
            }
            if (next % stretch.reopenEvery == 0) ReopenKeepsProgress(stretch.awayWhenClosed);
            if (HasFailure()) return;
        }
    }

    /// Plays the level until it is won, as a player retries it.
    void WinLevel(int level) {
        if (auto world = WorldManager::Instance()) diary.themes.insert(world->CurrentTheme());
        for (int tries = 1; tries <= kTriesPerLevel; ++tries) {
            const std::string result = PlayOneLevel();
            diary.tries[level] = tries;
            diary.results[level].push_back(result);
            if (HasFailure()) return;
            if (saved::currentLevel.Get() > level) {
                diary.endGames.insert(result);
                diary.balances[level] = {saved::currentCoin.Get(), saved::currentGem.Get(),
                                         static_cast<uint64_t>(saved::ValueCoinBuySkin.Get())};
                return;
            }
            EXPECT_FALSE(IsWin(result)) << "a win that passed nothing";
        }
        ADD_FAILURE() << "level " << level << " was not won in " << kTriesPerLevel << " tries";
    }

    /// The home screen points at the building button once level 7 is reached: the island's tutorial, its castle, and
    /// home again.
    void IslandTutorial() {
        OpenIsland();
        diary.plots += BuyPlots();
        ASSERT_TRUE(FillShip()) << "the tutorial's house fills the ship";
        Sail();
        Note(TakeRegion());
        IslandToHome();
        EXPECT_TRUE(UIBuildFlags::isFirstAttack.Get());
    }

    /// Between levels: buys what the gems cover, sends what the houses made, and attacks when the ship is full.
    void VisitIsland() {
        OpenIsland();
        ++diary.visits;
        diary.plots += BuyPlots();
        if (FillShip()) {
            ++diary.sails;
            Sail();
            Note(TakeRegion());
            diary.plots += BuyPlots();
            FillShip();  // What the houses hold goes toward the next attack.
        }
        IslandToHome();
    }

    static int RacesRun() {
        using Record = UserMultiplayerData;
        return Record::WinMatch() + Record::DrawMatch() + Record::LoseMatch();
    }

    void Note(FightEnd end) { ++(end == FightEnd::Won ? diary.fightsWon : diary.fightsLost); }

    /// Read from the save, as the nations' manager comes only with the island's scenes.
    static bool NationTaken() {
        const std::string nation = prefs::GetString(StringSafeAccess::PP_CURRENT_NATION, "CHINA");
        return nation != "CHINA" || prefs::GetInt(StringSafeAccess::PP_NATION_PROGESS) >= kRegionsPerNation;
    }

    /// Closes the game, lets time pass, and finds every balance and step as it was.
    void ReopenKeepsProgress(double away) {
        const uint64_t coins = saved::currentCoin.Get(), gems = saved::currentGem.Get();
        const int level = saved::currentLevel.Get(), skin = saved::IDCurrentSkin.Get();
        const int upgrades = saved::LevelBonusPlayer.Get() + saved::LevelBonusCoin.Get();
        const int plots = Variabletest::indexOpenHome.Get(), wins = saved::IndexWinFight.Get();
        Reopen(away);
        ++diary.reopened;
        EXPECT_EQ(saved::currentLevel.Get(), level);
        EXPECT_EQ(saved::currentCoin.Get(), coins);
        EXPECT_GE(saved::currentGem.Get(), gems) << "the home screen may give gems, never take them";
        EXPECT_EQ(saved::IDCurrentSkin.Get(), skin);
        EXPECT_EQ(saved::LevelBonusPlayer.Get() + saved::LevelBonusCoin.Get(), upgrades);
        EXPECT_EQ(Variabletest::indexOpenHome.Get(), plots);
        EXPECT_EQ(saved::IndexWinFight.Get(), wins);
    }

    Diary diary;
};

TEST_F(Campaign, TheFirstStretchFromAFreshSaveToLevelThirteen) {
    ASSERT_TRUE(prefs::All().empty()) << "a fresh save holds no value";
    Play({.lastLevel = 12,
          .reopenEvery = 5,
          .awayWhenClosed = 600,
          .islandEvery = 3,
          .takeANation = false,
          .racesAtATime = 1});
    EXPECT_EQ(saved::currentLevel.Get(), 13);
    EXPECT_THAT(diary.endGames,
                testing::IsSupersetOf({"WinGame2Stair", "WinGame1MineShaft", "WinGame3Boss", "WinGame4Pinball"}));
    EXPECT_EQ(diary.themes.size(), 2u);
    EXPECT_GE(diary.upgrades, 3) << "the coins of a dozen levels buy upgrades";
    EXPECT_EQ(diary.fightsWon, 1) << "the island's tutorial took its castle";
    EXPECT_GE(diary.reopened, 2);
    EXPECT_EQ(diary.racesRun, 1) << "the race opens at level 10, once the first house stands";
    for (const auto& [level, tries] : diary.tries) EXPECT_LE(tries, 2) << "level " << level << " is early";
    EXPECT_THAT(overflowing, testing::IsEmpty());
    if (HasFailure()) diary.Print(std::cout, game.Played());
}

TEST_F(Campaign, TheWholeCampaignToLevelFortyOne) {
    const char* wanted = std::getenv("THRONG_CAMPAIGN");
    if (!wanted || std::string_view(wanted) != "whole") GTEST_SKIP() << "set THRONG_CAMPAIGN=whole to play it all";
    Play({.lastLevel = 40,
          .reopenEvery = 4,
          .awayWhenClosed = 2 * 3600,
          .islandEvery = 2,
          .takeANation = true,
          .racesAtATime = 6});
    diary.Print(std::cout, game.Played());
    EXPECT_EQ(saved::currentLevel.Get(), 41);
    EXPECT_EQ(diary.themes.size(), static_cast<size_t>(WorldManager::kThemeCount));
    EXPECT_GE(diary.endGames.size(), 5u);
    EXPECT_GE(diary.skins, 1);
    EXPECT_TRUE(NationTaken()) << "castle fights won: " << diary.fightsWon;
    EXPECT_GE(saved::IndexRank.Get(), 1) << "races won: " << diary.racesWon;
    EXPECT_THAT(overflowing, testing::IsEmpty());
}

}  // namespace
}  // namespace throng
