/*
 * Exercises the saved race record directly, with no race or lobby: match counts, points, leagues,
 * promotions and the profile. The fixture activates one UserMultiplayerData; tests seed saved
 * values by key or add results to it, then read them back, mostly through static getters. The
 * league is also held in the object, so points written by key take effect on it only after
 * CurrentLeague is called. A promotion is then found by CheckPromotion, which also moves the saved
 * earlier league forward.
 */
#include <limits>

#include "engine/storage/prefs.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "pvp/match/multiplayer_manager.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using League = UserMultiplayerData::League;
namespace keys = StringSafeAccess;

class Record : public EngineTest {
protected:
    Record() : user(Draft().Add<UserMultiplayerData>()) { user.node().SetActive(true); }

    void SetPoints(int points) {
        // Writing the key alone would leave the object's league as it was. CurrentLeague is called
        // for its effect on `currentLeague`, and its result is dropped.
        prefs::SetInt(keys::PP_PLAYER_MULTI_PVPPOINT, points);
        user.CurrentLeague();
    }

    UserMultiplayerData& user;
};

TEST_F(Record, WinsAndDrawsEarnByTheLeagueAndTheRateCountsDrawsAsNotWon) {
    EXPECT_EQ(UserMultiplayerData::WinRate(), 0);
    int earned = 0;
    user.AddWin(earned);
    EXPECT_EQ(earned, 3);
    EXPECT_EQ(UserMultiplayerData::WinRate(), 100);
    user.AddDraw(earned);
    // The argument is overwritten with what this result earned, not added to: 1 here, while the
    // total becomes 3 + 1 = 4.
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(UserMultiplayerData::PvpPoint(), 4);
    EXPECT_EQ(UserMultiplayerData::WinRate(), 50);
    user.AddLose();
    EXPECT_EQ(UserMultiplayerData::PvpPoint(), 4);
    EXPECT_EQ(VariableSystem::CurrentLevelMulti.Get(), 4) << "every result counts as a match played";

    // Nine of nine is a whole hundred, not a float's 99.99.
    prefs::SetInt(keys::PP_PLAYER_MULTI_WINMATCH, 9);
    prefs::SetInt(keys::PP_PLAYER_MULTI_DRAWMATCH, 0);
    prefs::SetInt(keys::PP_PLAYER_MULTI_LOSEMATCH, 0);
    EXPECT_EQ(UserMultiplayerData::WinRate(), 100.0);
}

TEST_F(Record, LeaguesBeginAtTheirThresholds) {
    struct Case {
        int points;
        League league;
        int win, draw;
    };
    for (const auto& c : {Case{0, League::Beginner, 3, 1},
                          {23, League::Beginner, 3, 1},
                          {24, League::Amateur, 6, 2},
                          {887, League::Pro, 12, 4},
                          {7031, League::Master, 24, 8},
                          {7032, League::God, 48, 16}}) {
        SetPoints(c.points);
        EXPECT_EQ(user.currentLeague, c.league) << c.points;
        int earned = 0;
        user.AddWin(earned);
        EXPECT_EQ(earned, c.win) << c.points;
        // This draw is still paid by the league set above, even when the win has crossed a
        // threshold: 23 + 3 = 26 is past Amateur's 24, yet the draw earns Beginner's 1 and not 2.
        user.AddDraw(earned);
        EXPECT_EQ(earned, c.draw) << c.points;
    }
}

TEST_F(Record, APromotionIsCountedOnceAndTheSnapshotFollows) {
    SetPoints(21);
    int earned = 0;
    // The win lands exactly on the threshold, 21 + 3 = 24, which already belongs to Amateur.
    user.AddWin(earned);
    user.SetPreviousVariablesToCurrent();
    EXPECT_EQ(UserMultiplayerData::PreviousPvpPoint(), 24);
    EXPECT_EQ(UserMultiplayerData::PreviousWinRate(), 100);
    user.CheckPromotion();
    EXPECT_EQ(user.currentLeague, League::Amateur);
    EXPECT_EQ(UserMultiplayerData::PreviousLeague(), League::Amateur);
    EXPECT_EQ(prefs::GetString(keys::PP_PLAYER_MULTI_PRE_LEAGUE), "Amateur");
    // The saved league now equals the current one, so a repeated check must not count another
    // promotion.
    user.CheckPromotion();
    EXPECT_EQ(VariableSystem::IndexRank.Get(), 1);
}

TEST_F(Record, CountsFromADamagedSaveStopAtTheLargestInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const char* key :
         {keys::PP_PLAYER_MULTI_WINMATCH, keys::PP_PLAYER_MULTI_DRAWMATCH, keys::PP_PLAYER_MULTI_LOSEMATCH}) {
        // One more on any of these would overflow a signed int, which is undefined in C++, so
        // adding has to stop at the limit.
        prefs::SetInt(key, kMost);
    }
    SetPoints(kMost);
    int earned = 0;
    user.AddWin(earned);
    user.AddDraw(earned);
    user.AddLose();
    EXPECT_EQ(UserMultiplayerData::WinMatch(), kMost);
    EXPECT_EQ(UserMultiplayerData::LoseMatch(), kMost);
    EXPECT_EQ(UserMultiplayerData::PvpPoint(), kMost);
    EXPECT_EQ(user.CurrentLeague(), League::God);
    // Three equal counts make a third. Their sum is about 6.4 thousand million, so the rate cannot
    // be worked out by adding them as ints.
    EXPECT_DOUBLE_EQ(UserMultiplayerData::WinRate(), 100.0 / 3);
}

TEST_F(Record, TheProfileTellsItsListeners) {
    EXPECT_EQ(UserMultiplayerData::CountryID(), 26);
    EXPECT_EQ(UserMultiplayerData::PlayerName(), "");
    // Letters beyond ASCII, to show that the name comes back from the save unchanged.
    UserMultiplayerData::SetPlayerName("Åsa 千代");
    UserMultiplayerData::SetAvatarID(13);
    UserMultiplayerData::SetCountryID(4);
    EXPECT_EQ(UserMultiplayerData::PlayerName(), "Åsa 千代");
    EXPECT_EQ(UserMultiplayerData::AvatarID(), 13);
    EXPECT_EQ(UserMultiplayerData::CountryID(), 4);
    EXPECT_EQ(UserMultiplayerData::ID().size(), 32u);
}

}  // namespace
}  // namespace throng
