/*
 * Checks how strong the simulated opponent is made for a match and what a thrown trap does to it.
 * CalculateOpponentData reads the match number, the player's start count and the saved record, and
 * leaves its result in OpponentData, where ThrowTrapToOpponent later changes the count. Much of
 * this is random, so the tests repeat a draw hundreds of times and check the bounds or the set of
 * values seen. The fixture wires the components together by hand, with no scene loaded.
 */
#include <set>

#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/match/opponent_tables.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using Tier = MultiplayerManager::TrapTier;
namespace keys = StringSafeAccess;

class Opponent : public EngineTest {
protected:
    Opponent() {
        Node& root = Draft();
        // The manager's references are filled in before the root becomes active, so they are in
        // place when its components start.
        race = &root.Add<MultiplayerManager>();
        race->opponentData = root.Add<OpponentData>();
        race->userData = root.Add<UserMultiplayerData>();
        race->txtThrow = root.AddChild("Throw").Add<ui::Text>();
        root.SetActive(true);
    }

    OpponentData& opponent() { return *race->opponentData; }

    MultiplayerManager* race = nullptr;
};

TEST_F(Opponent, TheFirstTwoMatchesAreScripted) {
    // The start count of 7 has no effect on the first match, whose opponent starts with 1; the
    // second match copies it, which shows that the two are scripted differently.
    VariableSystem::index_Start_Player.Set(7);
    race->CalculateOpponentData();
    EXPECT_EQ(opponent().StartUnitOpp(), 1);
    EXPECT_EQ(opponent().countUseTraps, 0);
    EXPECT_EQ(opponent().probUseTrap, 0);

    VariableSystem::CurrentLevelMulti.Set(2);
    race->CalculateOpponentData();
    EXPECT_EQ(opponent().StartUnitOpp(), 7);
    EXPECT_EQ(opponent().countUseTraps, 1);
    EXPECT_EQ(opponent().probUseTrap, 100);
    EXPECT_EQ(opponent().ProbBetterPlusGate(), 1.0f);
}

TEST_F(Opponent, LaterOnesComeFromTheRowOfTheLeagueAndTheWinRate) {
    VariableSystem::index_Start_Player.Set(3);
    VariableSystem::CurrentLevelMulti.Set(3);
    prefs::SetInt(keys::PP_PLAYER_MULTI_LOSEMATCH, 2);  // Beginner, no wins: c-5 .. c-1 is -2 .. 2
    std::set<int> counts, traps;
    // The sets are compared for equality, so each expected value has to turn up at least once; 300
    // draws make a miss practically impossible.
    for (int i = 0; i < 300; ++i) {
        race->CalculateOpponentData();
        counts.insert(opponent().StartUnitOpp());
        traps.insert(opponent().countUseTraps);
        EXPECT_GE(opponent().probUseTrap, 30);
        EXPECT_LE(opponent().probUseTrap, 40);
    }
    EXPECT_EQ(counts, (std::set{1, 2})) << "every draw below 1 becomes 1";
    EXPECT_EQ(traps, (std::set{1, 2}));
    EXPECT_EQ(opponent().lostUnitTrapRatioMin, 0.95f);
    EXPECT_EQ(opponent().lostUnitTrapRatioMax, 1.3f);

    prefs::SetInt(keys::PP_PLAYER_MULTI_PVPPOINT, 7032);  // God, a win rate of 75
    // With the 2 losses saved above, 6 wins in 8 matches give the rate of 75, which falls into the
    // best band, as that begins at 74.
    prefs::SetInt(keys::PP_PLAYER_MULTI_WINMATCH, 6);
    std::set<int> godCounts;
    for (int i = 0; i < 500; ++i) {
        race->CalculateOpponentData();
        godCounts.insert(opponent().StartUnitOpp());
    }
    EXPECT_EQ(*godCounts.begin(), 1);
    EXPECT_EQ(*godCounts.rbegin(), 12);
}

TEST_F(Opponent, AThrownTrapHitsOrIsDodgedButNeverEndsTheRace) {
    struct Outcome {
        int count;
        std::string text;
    };
    const auto throwAt = [&](int count, Tier tier) {
        // The count is set anew before each throw, so no result depends on the throws before it.
        opponent().SetStartUnitOpp(count);
        race->ThrowTrapToOpponent(tier);
        return Outcome{opponent().StartUnitOpp(), race->txtThrow->Shown()};
    };

    int dodges = 0, hits = 0;
    for (int i = 0; i < 200; ++i) {
        // A dodged fifth tier still brings a large opponent down to 150.
        const auto large = throwAt(400, Tier::tier5);
        EXPECT_GE(large.count, 150);
        EXPECT_LE(large.count, 200);
        // The text tells what was taken: 400 brought down to 150 is shown as 250.
        if (large.count == 150 && large.text == "OPPONENT - 250") ++dodges;

        const auto small = throwAt(120, Tier::tier5);
        // 120 already lies below 150, so a dodge has nothing to bring down and leaves the count as
        // it was. That makes an unchanged count the sign of a dodge; a hit leaves at least half,
        // 60.
        if (small.count == 120) {
            EXPECT_EQ(small.text, "THE OPPONENT SUCCESSFULLY DODGED");
        } else {
            ++hits;
            EXPECT_GE(small.count, 60);
        }
    }
    EXPECT_GT(dodges, 0);
    EXPECT_GT(hits, 0);

    // A fraction of a unit is shown rounded and never taken: 12.7 shows as 13 while 12 units go.
    for (int i = 0; i < 100; ++i) {
        const auto hit = throwAt(30, Tier::tier2);
        // An unchanged count is passed over as a dodge, whose text ends in a word, and std::stoi
        // would throw on it.
        if (hit.count == 30) continue;
        // The number shown stands after the last space of the text.
        const int shown = std::stoi(hit.text.substr(hit.text.rfind(' ') + 1));
        EXPECT_GE(30 - hit.count, shown - 1) << hit.text;
        EXPECT_LE(30 - hit.count, shown) << hit.text;
    }

    for (int i = 0; i < 50; ++i) EXPECT_GE(throwAt(30, Tier::tier3).count, 0);
    EXPECT_EQ(throwAt(30, Tier::None).count, 30);
    // A value outside the named tiers has to behave like None and take nothing.
    EXPECT_EQ(throwAt(30, static_cast<Tier>(9)).count, 30);
    Wait(0.6);
    EXPECT_FALSE(race->txtThrow->node().IsActiveSelf());
}

TEST_F(Opponent, TheDodgeTableKeepsItsOddEntry) {
    using League = UserMultiplayerData::League;
    EXPECT_EQ(opponent::DodgeChance(5, League::Master, 3), 65);
    EXPECT_EQ(opponent::DodgeChance(1, League::Beginner, 0), 40);
    EXPECT_EQ(opponent::DodgeChance(3, League::God, 3), 75);
    // Bands run from the best rate down to the worst, and a lower limit belongs to its band: 74 is
    // in band 0, 73.9 in band 1, and 49 in band 2.
    EXPECT_EQ(opponent::WinRateBand(74), 0);
    EXPECT_EQ(opponent::WinRateBand(73.9), 1);
    EXPECT_EQ(opponent::WinRateBand(49), 2);
    EXPECT_EQ(opponent::WinRateBand(0), 3);
}

}  // namespace
}  // namespace throng
