// Clocks, routines, tweens and animators.
#include "engine/time/animator.h"
#include "engine/time/tween.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Actor : Component {
    int steps = 0;
    std::vector<int64_t> frames;

    void OnStep() override { ++steps; }
    void Mark() { frames.push_back(clock::FrameCount()); }

    // Both parameters are taken by value because a coroutine keeps its parameters in its own
    // frame; references to the caller's temporaries would dangle after the first wait. The frame
    // number is noted after the callback, so a mark proves that the routine ran on past it.
    Routine MarkAfterEach(std::vector<throng::Wait> waits, std::function<void()> meanwhile = {}) {
        for (const throng::Wait wait : waits) {
            co_await wait;
            if (meanwhile) meanwhile();
            Mark();
        }
    }

    Routine Nested(Routine inner) {
        Mark();
        co_await std::move(inner);
        Mark();
    }
};

class TimeTest : public EngineTest {
protected:
    static Actor& NewActor() { return scenes::NewRoot("Actor").Add<Actor>(); }

    // Declared before node, which is initialised from it.
    Actor& actor = NewActor();
    Node& node = actor.node();
};

TEST_F(TimeTest, StepsFollowGameTimeAndALongFrameIsClamped) {
    Wait(1);
    EXPECT_EQ(actor.steps, 50);
    // A frame of 60 seconds counts as 0.1, which is 5 steps of 0.02. The real clock is clamped as
    // well: 1 + 0.1 + 1 gives the 2.1 below, with the last second passing while the time scale is
    // 0.
    engine->Frame(60);
    EXPECT_EQ(actor.steps, 55);
    clock::SetTimeScale(0);
    Wait(1);
    EXPECT_EQ(actor.steps, 55);
    EXPECT_NEAR(clock::Now(Clock::Real), 2.1, 1e-6);
}

TEST_F(TimeTest, AWaitEndsOnTheFirstLaterFrameAndCarriesNoRemainder) {
    actor.StartRoutine(actor.Nested(
        actor.MarkAfterEach({Seconds(0), Seconds(0.02f), Seconds(0.02f), Seconds(0.1f), EndOfFrame(), EndOfFrame()})));
    Frames(20);
    // Frames last 1/60 s. A wait of 0.02 takes two of them, and the next starts afresh at frame 3,
    // ending at 5; carrying the remainder over would end it at 4. The first EndOfFrame ends within
    // frame 11, the second needs frame 12, and the outer routine resumes there at once.
    EXPECT_THAT(actor.frames, ElementsAre(0, 1, 3, 5, 11, 11, 12, 12));
}

TEST_F(TimeTest, OnlyRealWaitsPassWhileTimeStands) {
    clock::SetTimeScale(0);
    actor.StartRoutine(actor.MarkAfterEach({RealSeconds(0.1f), Seconds(0.1f)}));
    Wait(1);
    // 0.1 real seconds are six frames. The game-time wait after it never ends, so there is no
    // second mark.
    EXPECT_THAT(actor.frames, ElementsAre(6));
}

TEST_F(TimeTest, ARoutineThatEndsItsOwnHostRunsOnToItsNextWait) {
    const std::vector<std::function<void(Actor&)>> endings{
        [](Actor& host) { host.node().SetActive(false).SetActive(true); },
        [](Actor& host) { DestroyNow(host.node()); },
        [](Actor& host) { Destroy(host); },
        [](Actor& host) { host.StopAllRoutines(); },
    };
    for (const auto& end : endings) {
        actor.frames.clear();
        Actor& host = NewActor();
        // The routine is a method of actor but runs on host, so the marks land in an object that
        // outlives each ending. The first mark comes after end(host); the second would need the
        // wait that is never resumed.
        host.StartRoutine(actor.MarkAfterEach({NextFrame(), NextFrame()}, [&] { end(host); }));
        Frames(3);
        EXPECT_THAT(actor.frames, SizeIs(1));
    }
}

TEST_F(TimeTest, ARoutineEndsWithTheObjectWhoseMethodItIsAndADelayedCallWithItsOwner) {
    Actor& guest = NewActor();
    // Hosted by actor but a method of guest: destroying guest must end it although its host lives
    // on.
    const auto hosted = actor.StartRoutine(guest.MarkAfterEach({Seconds(0.1f)}, [] { ADD_FAILURE(); }));
    CallLater(0.1f, {guest, [] { ADD_FAILURE(); }});
    Destroy(guest.node());
    Actor& sleeper = NewActor();
    CallLater(0.1f, {sleeper, &Actor::Mark});
    // Deactivation, unlike destruction, does not cancel a delayed call, so the mark still arrives
    // at frame 6.
    sleeper.node().SetActive(false);

    Wait(1);
    EXPECT_FALSE(hosted.IsRunning());
    EXPECT_THAT(sleeper.frames, ElementsAre(6));
}

TEST_F(TimeTest, ATweenReadsItsStartAfterItsDelayAndOutlivesDeactivation) {
    tween::MoveX(node, 20, 1).Delay(0.5f).OnComplete(actor, &Actor::Mark);
    Wait(0.25);
    node.SetLocalPosition({10, 0, 0}).SetActive(false);
    Wait(0.75);
    // The start is read when the delay ends, so it is 10 and not 0. Halfway through, the default
    // ease has covered three quarters of the way: 10 + 0.75 * 10. Completion falls at 1.5 s, frame
    // 90.
    EXPECT_NEAR(node.Position().x, 17.5, 1e-3);
    Wait(1);
    EXPECT_EQ(node.Position().x, 20);
    EXPECT_THAT(actor.frames, ElementsAre(90));
}

TEST_F(TimeTest, TheLaterTweenWinsAndAYoyoEndsWhereItBegan) {
    tween::MoveY(node, 5, 0.5f);
    tween::MoveY(node, -5, 0.5f);
    tween::Scale(node, 1.3f, 0.2f).Loops(2, Loop::Yoyo);
    Wait(0.2);
    EXPECT_NEAR(node.LocalScale().x, 1.3, 1e-3);
    Wait(0.5);
    EXPECT_EQ(node.Position().y, -5);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_FALSE(tween::IsTweening(node));
}

TEST_F(TimeTest, ATweenMayBeKilledOrLoseItsTargetInsideItsOwnCallback) {
    // The duration is shorter than a frame, so the first update is also the last, and the kill
    // must suppress the completion that would follow in the same frame.
    tween::MoveX(node, 1, 0.01f).OnUpdate({actor, [&] { tween::Kill(node); }}).OnComplete(actor, &Actor::Mark);
    Node& doomed = scenes::NewRoot("doomed");
    tween::Path(doomed, {{1, 0, 0}, {2, 0, 0}}, 0.01f)
        .OnWaypoint({actor,
                     [&](int index) {
                         // Both waypoints fall within one frame. Once the target is destroyed at
                         // the first, neither the second nor the completion may be reported.
                         EXPECT_EQ(index, 0);
                         DestroyNow(doomed);
                     }})
        .OnComplete(actor, &Actor::Mark);
    Frames(3);
    EXPECT_THAT(actor.frames, IsEmpty());
}

TEST_F(TimeTest, APathReportsEveryWaypointEvenInOneFrame) {
    for (const bool curved : {false, true}) {
        std::vector<int> reached;
        // The repeated first point makes a segment of zero length, which must still be reported
        // and must not spoil the position.
        tween::Path(node, {{1, 0, 0}, {1, 0, 0}, {1, 0, 4}, {-3, 0, 4}}, 0.05f, {.curved = curved})
            .OnWaypoint({actor, [&](int index) { reached.push_back(index); }});
        engine->Frame(0.1);
        EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
        EXPECT_EQ(node.Position(), Vec3(-3, 0, 4));
    }
}

TEST_F(TimeTest, ASequencePlaysItsPartsInTurnOnEveryLoop) {
    tween::Sequence(node)
        .Append(tween::MoveX(node, 4, 0.5f))
        .Join(tween::MoveY(node, 2, 0.25f))
        .AppendInterval(0.25f)
        .Append(tween::MoveX(node, 6, 0.25f).SetEase(Ease::Linear))
        .AppendCallback({actor, &Actor::Mark})
        .Loops(2);
    // One pass is 0.5 + 0.25 + 0.25 = 1 s. At 0.6 it is inside the interval; at 1.05 the second
    // pass has just begun, so x must be back near 0 and not carry on from 6.
    Wait(0.6);
    EXPECT_EQ(node.Position(), Vec3(4, 2, 0));
    Wait(0.45);
    EXPECT_LT(node.Position().x, 1);
    Wait(1.5);
    EXPECT_EQ(node.Position(), Vec3(6, 2, 0));
    EXPECT_THAT(actor.frames, SizeIs(2));
}

TEST(Ease, AnInQuinticWeightHangsBackThenFalls) {
    EXPECT_FLOAT_EQ(Eased(Ease::InQuint, 0.5f), 1.0f / 32);
    EXPECT_LT(Eased(Ease::InQuint, 0.8f), Eased(Ease::InCubic, 0.8f));
    EXPECT_EQ(Eased(Ease::InQuint, 1), 1);
}

TEST_F(TimeTest, AClipRaisesItsEventsOnEveryPassUntilItIsCut) {
    Node& rig = Draft();
    Node& arm = rig.AddChild("Arm", {1, 0, 0});
    auto& animator = rig.Add<Animator>();
    animator.AddClip("Attack", 0.04f).Looping().Position(arm, {{0, {5, 0, 0}}}).At(0.02f, {actor, &Actor::Mark});
    // The callback at 0.5 switches to another clip, which must drop the event at 0.501 even if one
    // frame covers both.
    animator.AddClip("Die", 1).At(0.5f, {actor, [&] { animator.Play("Rest"); }}).At(0.501f, {actor, [] {
                                                                                                 ADD_FAILURE();
                                                                                             }});
    animator.AddClip("Rest", 0.1f).Then("Attack");
    rig.SetActive(true);

    // Two passes of 0.04 fit, with events at 0.02 and 0.06; the third would come at 0.10. The clip
    // added first plays without being asked for.
    engine->Frame(0.09);
    EXPECT_THAT(actor.frames, SizeIs(2));
    animator.SetTrigger("Die");
    // The clip had moved the arm to 5. "Die" does not animate it, so it returns at once to the
    // position it was built with.
    EXPECT_EQ(arm.LocalPosition().x, 1);
    Wait(0.55);
    EXPECT_THAT(actor.frames, SizeIs(2));
    Wait(0.2);
    EXPECT_EQ(animator.Playing(), "Attack");
}

}  // namespace
}  // namespace throng
