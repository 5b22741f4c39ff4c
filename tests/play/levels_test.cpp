// Whole levels, played by the bot from the home screen by touch alone.
#include <gtest/gtest.h>

#include "playtest/sweep.h"

namespace throng {
namespace {

using Kind = LevelOutcome::Kind;

TEST(Levels, TheFirstLevelPlaysToItsEndByTouch) {
    const LevelOutcome outcome = PlayLevel({.level = 1});
    EXPECT_EQ(outcome.kind, Kind::Won) << outcome.how;
    EXPECT_GT(outcome.survivors, 1);
}

TEST(Levels, EveryEndGameOfTheCyclePlaysToAResult) {
    // The first six levels end in each end-game of the cycle of six; level 11 on, the road is generated.
    for (int level : {2, 3, 5, 6, 11, 12, 14, 15}) {
        SCOPED_TRACE(level);
        const LevelOutcome outcome = PlayLevel({.level = level, .startingCrowd = 10, .seed = uint64_t(level)});
        EXPECT_NE(outcome.kind, Kind::Broken) << outcome.how;
    }
}

TEST(Levels, ANewPlayerPassesEachHandMadeLevelMoreOftenThanNot) {
    // Steering round what looks deadly and for the better gate, a little off each time, and blind to what the floor
    // buttons are for; with the crowd that a new player starts with by then.
    constexpr int kTries = 3;
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        int won = 0;
        for (int seed = 1; seed <= kTries; ++seed) {
            const LevelTrial trial{.level = level,
                                   .startingCrowd = 1 + level / 2,
                                   .seed = uint64_t(seed),
                                   .steering = Steering::NewPlayer};
            won += PlayLevel(trial).kind == Kind::Won;
        }
        EXPECT_GT(won, kTries / 2);
    }
}

}  // namespace
}  // namespace throng
