// Rotations, the random source and touch input.
#include <set>

#include "engine/core/frame_costs.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using testing::ElementsAre;
using CoreTest = EngineTest;

TEST_F(CoreTest, AnglesSurviveTheRoundTripAndFollowTheWorldsHandedness) {
    // The angles include turns beyond 180 degrees, which must come back as 0 to 360 and not as
    // negatives, and a pitch of exactly 90, where yaw and roll turn about the same axis.
    for (const Vec3& angles : {Vec3(25, 0, 0), Vec3(10, 200, 350), Vec3(300, 45, 90), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05);
    }
    // A positive pitch tips forward downwards and a positive yaw turns it towards +x.
    EXPECT_LT((Euler({30, 0, 0}) * kForward).y, 0);
    EXPECT_GT((Euler({0, 30, 0}) * kForward).x, 0);
    // Looking straight up or down leaves no sideways direction to derive from the up axis, so
    // those two need their own check.
    for (const Vec3& way : {kUp, -kUp, Normalized({1, 2, -3})}) {
        EXPECT_LT(glm::distance(LookRotation(way) * kForward, way), 1e-5);
    }
}

TEST_F(CoreTest, AFramesCostsAreCountedOnceEachAndTakenAfresh) {
    // Discards whatever was counted before the test.
    frame_costs::Take();
    {
        const frame_costs::Span level(frame_costs::Kind::Level);
        for (int i = 0; i < 3; ++i) {
            const frame_costs::Span picture(frame_costs::Kind::Picture);
            // A span inside another of the same kind is not counted again: three rounds give 3
            // pictures, not 6.
            const frame_costs::Span within(frame_costs::Kind::Picture);  // Making a picture that makes another.
        }
    }
    const frame_costs::Costs costs = frame_costs::Take();
    EXPECT_EQ(costs.count, (std::array{3, 0, 0, 1}));
    // The level's span encloses all the pictures, so it lasts at least as long as they do.
    EXPECT_GE(costs.ms[3], costs.ms[0]);
    EXPECT_THAT(costs.Described(), testing::MatchesRegex("a level built [0-9.]+ ms, 3 pictures made [0-9.]+ ms"));
    EXPECT_EQ(frame_costs::Take().Described(), "");
}

TEST_F(CoreTest, RandomIntegersLeaveOutTheSecondBound) {
    const auto drawn = [](int a, int b) {
        std::set<int> values;
        for (int i = 0; i < 200; ++i) values.insert(rng::Int(a, b));
        return values;
    };
    EXPECT_THAT(drawn(2, 5), ElementsAre(2, 3, 4));
    // With the bounds reversed it is still the second one, 2, that never appears.
    EXPECT_THAT(drawn(5, 2), ElementsAre(3, 4, 5));
    EXPECT_THAT(drawn(7, 7), ElementsAre(7));
    // Halves go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5)}), ElementsAre(0, 2, 2));
}

TEST_F(CoreTest, AQuickSwipeShowsEachPhaseInAFrameOfItsOwn) {
    input::FingerDown(0, {10, 10});
    input::FingerMove(0, {20, 10});
    input::FingerMove(0, {40, 10});
    input::FingerUp(0, {40, 10});

    // All four events arrive before the first frame. The two moves merge into one of 10 + 20 = 30,
    // but Began and Ended keep frames of their own, so a quick swipe is not lost.
    for (const auto& [phase, moved] :
         {std::pair{TouchPhase::Began, 0}, {TouchPhase::Moved, 30}, {TouchPhase::Ended, 0}}) {
        Frames();
        ASSERT_TRUE(input::FirstTouch());
        EXPECT_EQ(input::FirstTouch()->phase, phase);
        EXPECT_EQ(input::FirstTouch()->delta.x, moved);
    }
    Frames();
    EXPECT_FALSE(input::FirstTouch());
}

}  // namespace
}  // namespace throng
