/*
 * Checks the event bus and the singletons on a running engine. Listeners on the bus append their
 * letter to one string, so a single comparison shows who was called and in what order; Dispatch()
 * sends the event, returns the string and empties it. A listener can also carry an action that
 * changes the bus or its neighbours while a dispatch is under way. The singleton tests hold
 * handles to two copies or count them, to see which one survives.
 */
#include "framework/core/singleton.h"
#include "framework/events/event_adapters.h"
#include "framework/events/event_dispatcher.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr EventName kKey = EventName::OnChangColor;

struct Ear : Component {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear(EventName, const std::any&) {
        heard += letter;
        // Runs after the letter is noted and before the next listener is called, so its changes
        // fall in the middle of the dispatch.
        if (then) then();
    }

    std::string& heard;
    char letter;
    std::function<void()> then;
};

class Bus : public EngineTest {
protected:
    static EventDispatcher& bus() { return EventDispatcher::Instance(); }
    Ear& Listen(char letter, int priority = 0) {
        auto& ear = scenes::NewRoot("Ear").Add<Ear>(heard, letter);
        bus().AddListener(kKey, ear, &Ear::Hear, priority);
        return ear;
    }
    std::string Dispatch() {
        bus().Dispatch(kKey);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(Bus, CallsTheNewestFirstAndRefusesADuplicate) {
    Ear& first = Listen('a');
    Listen('b');
    Listen('c');
    // The refused call also leaves the first registration where it was: a is still called last.
    bus().AddListener(kKey, first, &Ear::Hear);
    EXPECT_EQ(Dispatch(), "cba");
    EXPECT_THAT(logged, Contains(HasSubstr("AddListener : (OnChangColor, ")).Times(1));
}

TEST_F(Bus, OrdersByPriority) {
    for (const auto& [letter, priority] : {std::pair{'e', 5}, {'a', 1}, {'c', 3}, {'f', 5}, {'b', 3}}) {
        Listen(letter, priority);
    }
    // Lower numbers are called first. Among equals both orders occur: b comes before the older c,
    // while f comes after the older e.
    EXPECT_EQ(Dispatch(), "abcef");
}

TEST_F(Bus, ChangesDuringADispatchCountFromTheNextButTheDestroyedAreNeverCalled) {
    Ear& removed = Listen('r');
    Ear& destroyed = Listen('d');
    bool done = false;
    Listen('a').then = [&] {
        // The action works once; a second run would touch the destroyed ear and add another n.
        if (std::exchange(done, true)) return;
        bus().RemoveListener(kKey, removed, &Ear::Hear);
        DestroyNow(destroyed.node());
        Listen('n');
    };
    // The order is a, d, r. The removed r is still called in this pass and the new n is not, but
    // the destroyed d is skipped at once.
    EXPECT_EQ(Dispatch(), "ar");
    Frames();
    EXPECT_EQ(Dispatch(), "na");
}

TEST_F(Bus, AnObjectBuiltWhereADestroyedListenerWasIsNoDuplicate) {
    std::optional<Ear> slot;
    // emplace() destroys the old ear and builds the next in the same storage, so both have the
    // same address. Comparing addresses alone would take b for a duplicate of a.
    for (const char letter : {'a', 'b'}) bus().AddListener(kKey, slot.emplace(heard, letter), &Ear::Hear);
    EXPECT_EQ(Dispatch(), "b");
}

/// Listens while it runs, by the pair written by hand.
struct PairedEar : Ear {
    using Ear::Ear;
    void OnEnable() override { EventDispatcher::Instance().AddListener(kKey, *this, &Ear::Hear); }
    void OnDisable() override { EventDispatcher::Instance().RemoveListener(kKey, *this, &Ear::Hear); }
};

/// Listens while it runs, by one subscription.
struct SubscribedEar : Ear {
    using Ear::Ear;
    void OnCreate() override { EventDispatcher::Instance().Subscribe(kKey, *this, &Ear::Hear); }
};

TEST_F(Bus, ASubscriptionHearsWhatTheEnableDisablePairWould) {
    // Plays one fixed series of switches and notes after each step who heard the event. The inner
    // list hides the fixture's string of the same name, hence this->heard.
    const auto story = [&]<class Kind>() {
        std::vector<std::string> heard;
        const auto step = [&] { heard.push_back(Dispatch()); };
        Node& root = Draft();
        auto& ear = root.Add<Kind>(this->heard, 'x');
        auto& first = Listen('a', -1);  // Called before the ear, which it switches during the dispatch.
        step();
        root.SetActive(true);
        step();
        ear.SetEnabled(false);
        step();
        ear.SetEnabled(true);
        step();
        root.SetActive(false);
        step();
        root.SetActive(true);
        // Switched off in mid-dispatch, the ear is still called in that pass, "ax", and left out
        // of the next. Switched on in mid-dispatch, it waits for the next pass in the same way.
        first.then = [&] { ear.SetEnabled(false); };
        step();
        step();
        first.then = [&] { ear.SetEnabled(true); };
        step();
        first.then = nullptr;
        step();
        DestroyNow(root);
        step();
        // Otherwise the second run would begin with this listener still on the bus.
        DestroyNow(first.node());
        return heard;
    };
    const std::vector<std::string> expected = {"a", "ax", "a", "ax", "a", "ax", "a", "a", "ax", "a"};
    EXPECT_EQ(story.template operator()<PairedEar>(), expected) << "the pair itself";
    EXPECT_EQ(story.template operator()<SubscribedEar>(), expected);
}

TEST_F(Bus, ABinderWritesThePayloadOrSaysWhyNot) {
    struct Sign : Component {
        std::string text;
    };
    Member::Expose("text", &Sign::text);
    auto& sign = scenes::NewRoot("Sign").Add<Sign>();
    // One good pair, one unknown field and one unknown event. Each binder is filled in while
    // inactive and then switched on; the two bad ones log a line each, in that order.
    for (const auto& [key, field] : {std::pair{"OnChangColor", "text"}, {"OnChangColor", "size"}, {"Nope", "text"}}) {
        auto& binder = Draft().Add<EventDataBinder>();
        binder.eventName = key;
        binder.component = sign;
        binder.field = field;
        binder.format = true;
        binder.formatter.format = "colour {0}";
        binder.node().SetActive(true);
    }
    bus().Dispatch(kKey, 7);
    EXPECT_EQ(sign.text, "colour 7");
    EXPECT_THAT(logged, testing::ElementsAre(HasSubstr("Cannot find member"), HasSubstr("is not valid")));
}

using Singletons = EngineTest;

TEST_F(Singletons, TheFirstStaysRegisteredThroughDuplicatesAndSceneLoads) {
    struct Manager : Singleton<Manager> {
        Manager() { IsPersistentAcrossScenes = true; }
    };
    // Asking does not create one, unlike the humble kind below.
    EXPECT_FALSE(Manager::Instance());
    const Handle<Manager> first = scenes::NewRoot("First").Add<Manager>();
    scenes::Register(1, [](Node& scene) { scene.AddChild("Copy").Add<Manager>(); });
    scenes::Load(1);
    Frames(2);
    // The scene brought its own copy, which has to go, while the first survives the load because
    // it is marked persistent.
    EXPECT_EQ(scenes::FindAll<Manager>().size(), 1u);
    EXPECT_TRUE(first && Manager::Instance() == first);
    DestroyNow(first->node());
    EXPECT_FALSE(Manager::Instance());
}

TEST_F(Singletons, AHumbleOneIsMadeOnDemandAndGivesWayToALaterCopy) {
    struct Service : QSDK_PersistentHumbleSingleton<Service> {};
    const Handle<Service> older = Service::Instance();
    ASSERT_TRUE(older);
    Frames();
    const Handle<Service> newer = scenes::NewRoot("Newer").Add<Service>();
    Frames();
    // Here the later copy wins: the one made on demand is destroyed, and Instance() moves on to
    // the newcomer.
    EXPECT_FALSE(older);
    EXPECT_TRUE(newer && Service::Instance() == newer);
}

}  // namespace
}  // namespace throng
