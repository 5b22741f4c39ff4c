// The event bus: synchronous notifications between components that hold no reference to each other.
//
//     void Wall::OnEnable() { EventDispatcher::Instance().AddListener(EventName::OnChangColor, *this, &Wall::Paint); }
//     void Wall::Paint(EventName, const std::any& data) { SetColor(std::any_cast<int>(data)); }
//
// A component that listens while it runs subscribes once instead of writing that pair by hand:
//
//     void Wall::OnCreate() { EventDispatcher::Instance().Subscribe(EventName::OnChangColor, *this, &Wall::Paint); }
//
// Every unit of a crowd listens to several keys, so adding and removing take constant time, and a dispatch copies its
// list only when the list has changed.
#pragma once

#include <any>
#include <memory>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "framework/events/event_name.h"
#include "framework/events/priority_list.h"

namespace throng {

template <class Key, class Payload>
class PriorityEventDispatcher {
public:
    bool Paused = false;  ///< While set, Dispatch does nothing.

    /// Lower priorities are called first, and of equal ones the newest. A duplicate is refused with a warning.
    template <std::derived_from<Object> Owner, class Method>
    void AddListener(Key key, Owner& owner, Method method, int priority = 0) {
        Add(key, {owner.lifeline(), ListenerId::Of(owner, method), &owner, &Call<Owner, Method>, priority, nullptr});
    }
    /// For the owner's whole life, written once (in OnCreate): heard only while the owner runs, between its OnEnable
    /// and its OnDisable, as a listener added on enable and removed on disable would be, and dropped with the owner.
    /// A dispatch sees the owners that run as it begins. RemoveListener ends it early.
    template <std::derived_from<Component> Owner, class Method>
    void Subscribe(Key key, Owner& owner, Method method, int priority = 0) {
        Add(key, {owner.lifeline(), ListenerId::Of(owner, method), &owner, &Call<Owner, Method>, priority, &owner});
    }
    template <class Method>
    void RemoveListener(Key key, const Object& owner, Method method) {
        nameToEvent[key].Remove(ListenerId::Of(owner, method));
    }
    void RemoveAllListeners() { nameToEvent.clear(); }

    /// Calls the listeners that the key has now, whatever they add or remove, but none whose owner is destroyed.
    void Dispatch(Key key, const Payload& data = {});

private:
    struct Listener {
        Lifeline life;
        ListenerId id;
        void* owner;
        void (*call)(const Listener&, Key, const Payload&);
        int priority;
        const Component* whileRunning;  ///< A subscription's owner, read only while its life lasts.

        bool Due() const { return !whileRunning || (life.IsAlive() && whileRunning->IsRunning()); }

        int CompareTo(const Listener& other) const { return (priority > other.priority) - (priority < other.priority); }
    };

    struct IdHash {
        size_t operator()(const ListenerId& id) const { return std::hash<const void*>()(id.owner) ^ id.method[0]; }
    };

    struct Channel {
        PriorityList<Listener> listeners;
        std::unordered_map<ListenerId, typename PriorityList<Listener>::Position, IdHash> positions;
        std::shared_ptr<const std::vector<Listener>> copy;  ///< Shared by dispatches until the list changes.
        bool subscribed = false;  ///< Whether a subscription was ever added; until then no dispatch asks who runs.

        void Remove(const ListenerId& id);
        void DropOrphans();
    };

    template <class Owner, class Method>
    static void Call(const Listener& listener, Key key, const Payload& data) {
        Method method;
        std::memcpy(&method, listener.id.method.data(), sizeof method);
        (static_cast<Owner*>(listener.owner)->*method)(key, data);
    }

    void Add(Key key, Listener listener);

    std::unordered_map<Key, Channel> nameToEvent;
};

template <class Key, class Payload>
void PriorityEventDispatcher<Key, Payload>::Add(Key key, Listener listener) {
    Channel& channel = nameToEvent[key];
    const ListenerId id = listener.id;
    if (const auto old = channel.positions.find(id); old != channel.positions.end()) {
        if (old->second->life.IsAlive()) {
            log::Warn("PriorityEventDispatcher::AddListener : ({}, {}) already added", ToString(key),
                      typeid(*id.owner).name());
            return;
        }
        channel.Remove(id);  // Left by a destroyed object whose memory the new owner has taken.
    }
    channel.subscribed = channel.subscribed || listener.whileRunning;
    channel.positions.emplace(id, channel.listeners.Add(std::move(listener)));
    channel.copy.reset();
}

template <class Key, class Payload>
void PriorityEventDispatcher<Key, Payload>::Dispatch(Key key, const Payload& data) {
    if (Paused) return;
    Channel& channel = nameToEvent[key];
    if (!channel.copy) {
        channel.DropOrphans();
        channel.copy = std::make_shared<const std::vector<Listener>>(channel.listeners.Copy());
    }
    const auto copy = channel.copy;
    if (!channel.subscribed) {
        for (const Listener& listener : *copy) {
            if (listener.life.IsAlive()) listener.call(listener, key, data);
        }
        return;
    }
    // Who runs is read before the first call, so that what the calls enable or disable counts from the next dispatch.
    std::vector<bool> due;
    due.reserve(copy->size());
    for (const Listener& listener : *copy) due.push_back(listener.Due());
    for (size_t i = 0; i < copy->size(); ++i) {
        const Listener& listener = (*copy)[i];
        if (due[i] && listener.life.IsAlive()) listener.call(listener, key, data);
    }
}

template <class Key, class Payload>
void PriorityEventDispatcher<Key, Payload>::Channel::Remove(const ListenerId& id) {
    const auto found = positions.find(id);
    if (found == positions.end()) return;
    listeners.RemoveAt(found->second);
    positions.erase(found);
    copy.reset();
}

template <class Key, class Payload>
void PriorityEventDispatcher<Key, Payload>::Channel::DropOrphans() {
    listeners.RemoveAll([this](const Listener& old) { return !old.life.IsAlive() && positions.erase(old.id); });
}

extern template class PriorityEventDispatcher<EventName, std::any>;

class EventDispatcher : public PriorityEventDispatcher<EventName, std::any> {
public:
    /// The one bus of this run; it belongs to no scene.
    static EventDispatcher& Instance();
};

}  // namespace throng
