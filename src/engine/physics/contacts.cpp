/*
 * Touches reported during a step become enter, stay and exit calls on the components involved. Add
 * files them under a key that ignores the order of the two colliders, Merge compares them with the
 * pairs of the step before, and Deliver makes the calls. Hooks run game code that may destroy,
 * pool or disable a collider, so the sides are checked again before each call. Deliver belongs
 * after the step's last Add, because Merge empties `touches` and leaves `pairs` for the next
 * comparison.
 */
#include "engine/physics/contacts.h"

namespace throng::physics {
namespace {

/// Calls the running components that have one of `hooks`, on the collider's node and its body's, while `goOn` holds.
template <class GoOn, class Call>
void Tell(const Collider& collider, unsigned hooks, GoOn goOn, Call call) {
    const ColliderState& state = ColliderState::Of(collider);
    if (!state.Hears(hooks)) return;

    // A hook may add or destroy components; their memory lasts to the frame's end.
    std::vector<Component*> listeners;
    const auto gather = [&](const Node& node) {
        for (int i = 0; i < node.ComponentCount(); ++i) {
            if (node.ComponentAt(i).HasHook(hooks)) listeners.push_back(&node.ComponentAt(i));
        }
    };
    gather(collider.node());
    // A collider may sit on its body's own node, whose components would otherwise be called twice.
    if (const Node* bodyNode = state.bodyNode.Get(); bodyNode && bodyNode != &collider.node()) gather(*bodyNode);

    for (Component* listener : listeners) {
        if (!goOn()) return;
        if (listener->IsRunning()) Guarded([&] { call(*listener); });
    }
}

}  // namespace

bool Contacts::Side::IsSameObject() const {
    return collider && collider->node().Generation() == generation;
}

bool Contacts::Side::IsInPlay() const {
    return IsSameObject() && ColliderState::Of(*collider).id == id;
}

void Contacts::AddTrigger(ColliderState& a, ColliderState& b) {
    Add(a, b, true, {}, {});
}

void Contacts::AddCollision(ColliderState& a, ColliderState& b, Vec3 point, Vec3 normal) {
    if (a.Hears(kAnyCollisionHook) || b.Hears(kAnyCollisionHook)) Add(a, b, false, point, normal);
}

void Contacts::Add(ColliderState& a, ColliderState& b, bool isTrigger, Vec3 point, Vec3 normal) {
    // The lower id goes first, and the normal turns with the swap: ids 7 and 3 with normal (0, 1,
    // 0) are kept as 3 and 7 with (0, -1, 0).
    if (a.id > b.id) return Add(b, a, isTrigger, point, -normal);
    touches.push_back({{a.id, b.id, isTrigger}, &a.collider, &b.collider, point, normal});
}

bool Contacts::WasTriggered(const ColliderState& a, const ColliderState& b) const {
    // Relies on the order that Merge leaves. Until Deliver runs, the answer is about the step
    // before.
    return std::ranges::binary_search(pairs, Key{std::min(a.id, b.id), std::max(a.id, b.id), true}, {}, &Pair::key);
}

std::vector<Contacts::Pair> Contacts::Merge() {
    // Stable, so that of several touches with one key the first added stays in front and is the
    // one kept.
    std::ranges::stable_sort(touches, {}, &Touch::key);
    std::swap(pairs, spare);
    std::vector<Pair> ended;
    auto old = spare.begin();
    // Both lists are sorted, so one walk is enough. With old keys (1,2), (1,5), (3,4) and touches
    // (1,2), (2,6): (1,2) goes on, (1,5) ends when (2,6) comes up, (2,6) is new, and (3,4) is left
    // over and ends.
    for (const Touch& touch : touches) {
        if (!pairs.empty() && pairs.back().key == touch.key) continue;
        while (old != spare.end() && old->key < touch.key) ended.push_back(std::move(*old++));
        if (old != spare.end() && old->key == touch.key) {
            // Moving the old pair keeps `entered` and the generations from when the contact began.
            pairs.push_back(std::move(*old++));
        } else {
            pairs.push_back({touch.key,
                             {touch.first, touch.key.first, touch.first->node().Generation()},
                             {touch.second, touch.key.second, touch.second->node().Generation()}});
        }
        pairs.back().point = touch.point;
        pairs.back().normal = touch.normal;
    }
    std::move(old, spare.end(), std::back_inserter(ended));
    spare.clear();
    touches.clear();
    return ended;
}

void Contacts::Deliver() {
    for (const Pair& pair : Merge()) {
        TellExit(pair, pair.first, pair.second, pair.normal);
        TellExit(pair, pair.second, pair.first, -pair.normal);
    }
    for (Pair& pair : pairs) {
        TellTouch(pair, pair.first, pair.second, pair.normal);
        TellTouch(pair, pair.second, pair.first, -pair.normal);
    }
}

void Contacts::TellExit(const Pair& pair, const Side& side, const Side& other, Vec3 normal) {
    // Looser than for a touch: a side that was merely disabled still gets its exit, but the other
    // collider must exist to be passed on.
    const auto goOn = [&] { return side.IsSameObject() && other.collider; };
    if (!side.entered || !goOn()) return;
    if (pair.key.isTrigger) {
        Tell(*side.collider, Component::kTriggerHooks, goOn, [&](Component& to) { to.OnTriggerExit(*other.collider); });
    } else {
        const Collision collision{*other.collider, pair.point, normal};
        Tell(*side.collider, Component::kCollisionHooks, goOn, [&](Component& to) { to.OnCollisionExit(collision); });
    }
}

void Contacts::TellTouch(const Pair& pair, Side& side, const Side& other, Vec3 normal) {
    const auto goOn = [&] { return side.IsInPlay() && other.IsInPlay(); };
    if (!goOn()) return;
    const Collider& collider = *side.collider;
    const Collision collision{*other.collider, pair.point, normal};
    // Set even if no component listens, so the next step counts as a stay. The return above leaves
    // it unset.
    const bool stays = std::exchange(side.entered, true);
    if (pair.key.isTrigger && stays) {
        Tell(collider, Component::kTriggerStayHook, goOn, [&](Component& to) { to.OnTriggerStay(collision.other); });
    } else if (pair.key.isTrigger) {
        Tell(collider, Component::kTriggerHooks, goOn, [&](Component& to) { to.OnTriggerEnter(collision.other); });
    } else if (stays) {
        Tell(collider, Component::kCollisionStayHook, goOn, [&](Component& to) { to.OnCollisionStay(collision); });
    } else {
        Tell(collider, Component::kCollisionHooks, goOn, [&](Component& to) { to.OnCollisionEnter(collision); });
    }
}

}  // namespace throng::physics
