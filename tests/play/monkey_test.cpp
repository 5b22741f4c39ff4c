// A short stretch of the random soak on two seeds and two saves, and the two promises that make a long one useful:
// the same seed repeats the same run, and a screen left without a way home is caught.
#include <gtest/gtest.h>

#include <sstream>

#include "playtest/monkey.h"

namespace throng {
namespace {

struct Soak {
    std::optional<MonkeyFailure> failure;
    std::string report;
};

Soak RunFor(MonkeyOptions options) {
    std::ostringstream report;
    auto failure = RunMonkey(options, report);
    return {std::move(failure), report.str()};
}

TEST(Monkey, AMinuteOfRandomTouchHoldsUpOnTwoSeeds) {
    for (const auto& [seed, stage] : {std::pair{1, MonkeyStage::Fresh}, std::pair{2, MonkeyStage::Race}}) {
        const Soak soak = RunFor({.seconds = 60, .seed = uint64_t(seed), .stage = stage, .homeEvery = 25});
        EXPECT_FALSE(soak.failure) << soak.report;
        EXPECT_NE(soak.report.find("home after"), std::string::npos) << "it never tried to get home:\n" << soak.report;
    }
}

TEST(Monkey, TheSameSeedRepeatsTheSameRun) {
    const MonkeyOptions options{.seconds = 30, .seed = 5, .stage = MonkeyStage::MidGame, .homeEvery = 10};
    EXPECT_EQ(RunFor(options).report, RunFor(options).report);
}

TEST(Monkey, AScreenWithNoWayHomeInTimeFailsWithItsSeed) {
    // No level can be played out within a frame, so the first try from a level in play must fail.
    const Soak soak = RunFor({.seconds = 60, .seed = 3, .homeEvery = 20, .homeWithin = 1.0 / 60});
    ASSERT_TRUE(soak.failure);
    EXPECT_NE(soak.failure->what.find("home was not reached"), std::string::npos) << soak.failure->what;
    EXPECT_NE(soak.report.find("--seed 3 --from-stage fresh"), std::string::npos) << soak.report;
}

}  // namespace
}  // namespace throng
