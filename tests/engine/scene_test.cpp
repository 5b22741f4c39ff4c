// Objects, their hooks and lifetimes, scenes and the pool.
#include "engine/scene/prefab.h"
#include "engine/time/tween.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

/// Writes its hooks down, and may do something in one of them.
class Witness : public Component {
public:
    Witness(std::shared_ptr<Trace> trace) : trace(std::move(trace)) {}

    // Actions are keyed by hook name. Tests fill this in after Watch() has added the component,
    // which is soon enough on a draft, whose hooks stay silent until it is switched on.
    std::map<std::string, std::function<void()>> does;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

private:
    // The entry goes in before the action runs, so whatever the action sets off follows it in the
    // trace, as in "a enable", "a disable". Asking contains() first matters: indexing an absent
    // key would insert an empty function, and calling that throws.
    void Note(const std::string& hook) {
        trace->push_back(node().name + " " + hook);
        if (does.contains(hook)) does[hook]();
    }

    // Shared with the fixture, so that hooks running during teardown still have a vector to write
    // to once the fixture's own pointer is gone.
    std::shared_ptr<Trace> trace;
};

struct Ticker : Component {
    std::function<void()> tick;
    void OnFrame() override { tick(); }
};

class SceneTest : public EngineTest {
protected:
    Witness& Watch(Node& node) { return node.Add<Witness>(trace); }
    // Leaves the trace empty, so the next expectation covers just the hooks that ran since this
    // call.
    Trace Heard() { return std::exchange(*trace, {}); }

    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
};

TEST_F(SceneTest, ATreeIsCreatedThenEnabledThenStartedInTheOrderAskedFor) {
    Node& a = Draft("a");
    Watch(a);
    Watch(a.AddChild("b")).startOrder = -1;
    Node& late = Watch(a.AddChild("c").SetActive(false)).node();

    // The repeated call changes nothing. The active part of the tree is created as a whole before
    // anything in it is enabled, and c, being inactive, gets no hook at all. Starts wait for a
    // frame and go by startOrder, so b with -1 precedes a.
    a.SetActive(true).SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("a create", "b create", "a enable", "b enable"));
    Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("b start", "a start"));

    late.SetActive(true);
    // c is enabled twice before a frame passes and still starts once; a and b have started already
    // and do not start again.
    a.SetActive(false).SetActive(true);
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("c create", "c enable", "a disable", "b disable", "c disable", "a enable",
                                     "b enable", "c enable", "c start"));
}

TEST_F(SceneTest, AHookMaySwitchOffOrDestroyTheTreeThatIsComingOn) {
    Node& a = Draft("a");
    // The hook switches the tree off between the two enables, so b stays created but never
    // enabled, and neither of them starts.
    Watch(a).does["enable"] = [&] { a.SetActive(false); };
    Watch(a.AddChild("b"));
    a.SetActive(true);
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("a create", "b create", "a enable", "a disable"));

    Node& c = Draft("c");
    // Destroying c inside its own create hook stops the walk before d is created. c was never
    // enabled, so it gets a destroy without a disable.
    Watch(c).does["create"] = [&] { DestroyNow(c); };
    Watch(c.AddChild("d"));
    c.SetActive(true);
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("c create", "c destroy"));
}

TEST_F(SceneTest, DestroyWaitsForTheFrameEndAndDestroyNowDoesNot) {
    Node& root = scenes::NewRoot("root");
    const Handle<Witness> later = Watch(root.AddChild("later"));
    const Handle<Witness> now = Watch(root.AddChild("now"));
    Frames();
    Heard();

    Destroy(later->node());
    // Asking twice must not run the hooks twice: the trace below holds a single "later destroy".
    Destroy(later->node());
    DestroyNow(now->node());
    EXPECT_TRUE(later);
    EXPECT_FALSE(now);
    EXPECT_EQ(root.ChildCount(), 1);

    Frames();
    EXPECT_FALSE(later);
    EXPECT_THAT(Heard(), ElementsAre("now disable", "now destroy", "later disable", "later destroy"));
    EXPECT_THROW(later->node(), Fault);
}

TEST_F(SceneTest, AFrameHookMayDestroyItselfAndItsNeighboursAndAFaultStopsOnlyItsOwnHook) {
    int ticks = 0;
    auto& first = scenes::NewRoot("first").Add<Ticker>();
    auto& second = scenes::NewRoot("second").Add<Ticker>();
    second.tick = [] { ADD_FAILURE(); };
    first.tick = [&] {
        DestroyNow(first.node());
        DestroyNow(second.node());
        // Using an empty handle raises the one fault expected below. It is thrown after both nodes
        // are gone, and "third" must still tick in that same frame and the next.
        Handle<Node>()->SetActive(true);
    };
    scenes::NewRoot("third").Add<Ticker>().tick = [&] { ++ticks; };

    Frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseEvenPastAParentScaledToNothing) {
    Node& turned = scenes::NewRoot("turned").SetLocalPosition({5, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    Node& child = turned.AddChild("child", {0, 0, 1});
    // The child's offset of 1 along z is doubled by the scale and turned by 90 degrees into 2
    // along x, then added to the parent's 5, which gives 7.
    EXPECT_LT(glm::distance(child.Position(), Vec3(7, 0, 0)), 1e-5);

    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(7, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(child.LocalEuler(), Vec3(0, 90, 0)), 1e-3);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    // The scale becomes zero before the child is attached, so no finite local pose can reproduce
    // the world pose. A NaN stored here would survive the scale going back to 1, which is what
    // isfinite() looks for.
    child.SetParent(&turned.SetLocalScale(0));
    child.SetPosition({1, 2, 3});
    turned.SetLocalScale(1);
    EXPECT_TRUE(std::isfinite(child.Position().x));
}

TEST_F(SceneTest, ALoadIsDeferredCanBeHeldAndEndsTheOldSceneFirst) {
    bool loadedWhileDisabling = true;
    scenes::Register(0, [&](Node& scene) {
        auto& old = Watch(scene.AddChild("old"));
        old.does["disable"] = [&] { loadedWhileDisabling = old.node().IsSceneLoaded(); };
        auto& kept = Watch(scene.AddChild("kept"));
        kept.does["create"] = [&] { scenes::KeepAcrossScenes(kept.node()); };
    });
    scenes::Register(1, [&](Node& scene) { Watch(scene.AddChild("new")); });
    EXPECT_TRUE(scenes::IsRegistered(1));
    EXPECT_FALSE(scenes::IsRegistered(2));
    scenes::Load(0);
    EXPECT_THAT(Heard(), IsEmpty());
    Frames(2);
    Heard();

    scenes::LoadHeld(1);
    Frames(3);
    EXPECT_EQ(scenes::Current(), 0);
    scenes::Release();
    Frames();
    // No "new start" yet: the new scene is created and enabled in the frame of the load and starts
    // in a later one. "kept" is untouched by the change.
    EXPECT_THAT(Heard(), ElementsAre("old disable", "old destroy", "new create", "new enable"));
    EXPECT_FALSE(loadedWhileDisabling);

    // Shutdown runs in three passes over all objects, quit, disable and destroy, rather than
    // finishing one object at a time.
    engine.reset();
    EXPECT_THAT(Heard(),
                ElementsAre("kept quit", "new quit", "new disable", "kept disable", "new destroy", "kept destroy"));
}

TEST_F(SceneTest, ThePoolReusesCopiesAsTheyWereMade) {
    Vec3 disabledAt{0};
    const Prefab unit{"unit", [&](Node& node) {
                          Watch(node.SetLocalScale(2)).does["disable"] = [&] { disabledAt = node.Position(); };
                      }};
    Node& group = scenes::NewRoot("group").SetLocalPosition({0, 0, 10});
    Node& copy = pool::Spawn(unit, &group, {1, 0, 0});
    const Tween shrinking = tween::Scale(copy, 0, 1);
    Frames(5);

    pool::Recycle(copy);
    // A second recycle must not put the copy in the pool twice, or the two spawns below would both
    // return it.
    pool::Recycle(copy);
    EXPECT_EQ(group.ChildCount(), 0);
    // The disable hook still sees the world position under the group, 10 along z plus 1 along x,
    // so it runs before the copy is taken off its parent.
    EXPECT_EQ(disabledAt, Vec3(1, 0, 10));
    EXPECT_FALSE(shrinking.IsActive());

    EXPECT_EQ(&pool::Spawn(unit, &group), &copy);
    EXPECT_NE(&pool::Spawn(unit, &group), &copy);
    Frames(5);
    // The tween had begun to shrink the copy, so reuse has to restore the scale the prefab gave
    // it.
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    engine.reset();  // The copies' disable hooks write to a local.
}

TEST_F(SceneTest, RecycleAllFindsCopiesAnywhereAndLeavesWhatIsSpawnedMeanwhile) {
    const Prefab unit{"unit", [](Node&) {}};
    Node& elsewhere = scenes::NewRoot("elsewhere");
    pool::Spawn(unit).SetParent(&elsewhere.AddChild("step"));
    // Leaves the pool with a copy that was destroyed rather than recycled, which RecycleAll has to
    // pass over.
    Destroy(pool::Spawn(unit));
    Frames();
    Node& last = pool::Spawn(unit);
    auto& witness = Watch(last);
    witness.does["disable"] = [&] { pool::Spawn({"burst", [](Node&) {}}, &elsewhere); };

    pool::RecycleAll(unit);
    // The hook refers to this test's locals, so it is removed before they go.
    witness.does.clear();
    EXPECT_FALSE(last.IsActive());
    EXPECT_EQ(elsewhere.Child(0).ChildCount(), 0);
    EXPECT_TRUE(elsewhere.Child(1).IsActive());
}

TEST_F(SceneTest, AnEventRunsACopyAndDropsListenersWithTheirOwners) {
    struct Counter : Component {
        int count = 0;
        void Raise() { ++count; }
    };
    auto& staying = scenes::NewRoot("staying").Add<Counter>();
    auto& leaving = scenes::NewRoot("leaving").Add<Counter>();
    Event<> event;
    event.Add(staying, [&] {
        // The pass under way works on a copy, so Raise still runs this once and brings the count
        // to 1. In the second pass it is gone, and the count keeps the lambda from touching the
        // destroyed node again.
        event.Remove(staying, &Counter::Raise);
        if (staying.count == 0) DestroyNow(leaving.node());
    });
    event.Add(staying, &Counter::Raise);
    event.Add(leaving, [] { ADD_FAILURE(); });

    event();
    Frames();
    event();
    EXPECT_EQ(staying.count, 1);
}

}  // namespace
}  // namespace throng
