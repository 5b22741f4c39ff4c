/*
 * Checks how power returns with time, both while the game is closed and while it is played.
 * Absence is simulated by writing a stored moment and moving the injected wall clock, while play
 * is simulated by letting game time pass with Wait. Reopen has to set both before the component's
 * node becomes active, because the tests read the credited power right after the first frames.
 */
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "framework/saves/string_safe_access.h"
#include "pvp/record/power_restorer.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using namespace std::chrono_literals;
namespace keys = StringSafeAccess;

class Energy : public EngineTest {
protected:
    Energy() { clock::InjectWall(start); }

    /// The game is closed with `power` left, and opened again `away` later.
    PowerRestorer& Reopen(int power, std::chrono::seconds away) {
        PowerRestorer::SetPower(power);
        // The text and the constant start name the same moment, month first: 01/02/2027 is 2
        // January. The injected clock then differs from it by exactly the time away.
        prefs::SetString(keys::PP_PLAYER_MULTI_LASTTIME, kStartText);
        clock::InjectWall(start + away);
        Node& root = Draft();
        PowerRestorer& restorer = root.Add<PowerRestorer>();
        root.SetActive(true);
        Frames();
        return restorer;
    }

    static constexpr const char* kStartText = "01/02/2027 03:04:05";
    const WallTime start = WallTime(std::chrono::sys_days(std::chrono::year(2027) / 1 / 2) + 3h + 4min + 5s);
};

TEST_F(Energy, TheTimeAwayIsCreditedInWholeIntervalsUpToTen) {
    EXPECT_EQ(PowerRestorer::Power(), 10) << "a fresh install";
    struct Case {
        int power;
        std::chrono::seconds away;
        int after;
    };
    // 25 minutes hold two whole intervals of ten, so 5 becomes 7; 599 s is one second short of an
    // interval, so 3 stays 3; a day would bring far more than one, but 9 stops at 10.
    for (const auto& c : {Case{5, 25min, 7}, {9, 24h, 10}, {10, 24h, 10}, {3, 599s, 3}}) {
        Reopen(c.power, c.away);
        EXPECT_EQ(PowerRestorer::Power(), c.after) << c.power;
    }
}

TEST_F(Energy, AnAbsenceIsCreditedOnlyOnce) {
    PowerRestorer& once = Reopen(5, 25min);
    EXPECT_EQ(PowerRestorer::Power(), 7);
    once.LoadPower();  // as when the main scene loads again
    EXPECT_EQ(PowerRestorer::Power(), 7);
}

TEST_F(Energy, AClockTurnedBackOrAnUnreadableMomentCreditsAndTakesNothing) {
    PowerRestorer& restorer = Reopen(4, -48h);
    EXPECT_EQ(PowerRestorer::Power(), 4);
    for (const char* garbage : {"yesterday", "13/45/2027 99:00:00", "01/02/2027 03:04:05 and more"}) {
        prefs::SetString(keys::PP_PLAYER_MULTI_LASTTIME, garbage);
        restorer.LoadPower();
        EXPECT_EQ(PowerRestorer::Power(), 4) << garbage;
    }
}

TEST_F(Energy, OneComesBackEveryTenMinutesOfPlayBelowTenAndGrantsPassTen) {
    Reopen(8, 0s);
    Wait(600.1);
    EXPECT_EQ(PowerRestorer::Power(), 9);
    // Two intervals pass here, yet only one unit is missing, so 9 ends at 10 and not at 11.
    Wait(1200.1);
    EXPECT_EQ(PowerRestorer::Power(), 10);
    PowerRestorer::IncreasePower(2);
    EXPECT_EQ(PowerRestorer::Power(), 12);
    Wait(600.1);
    EXPECT_EQ(PowerRestorer::Power(), 12);
}

}  // namespace
}  // namespace throng
