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

}  // namespace
}  // namespace throng
