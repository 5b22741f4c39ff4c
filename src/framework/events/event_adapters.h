// Components with which a scene ties a bus key, by name, to a list of actions or to a member of another component.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/scene/node.h"
#include "framework/events/event_name.h"

namespace throng {

/// Runs `handler` whenever the key is dispatched. A name that is no key's is ignored.
class EventListener : public Component {
public:
    std::string eventName;
    Event<> handler;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Run(EventName, const std::any&) { handler(); }

    EventName eventType = EventName::NONE;
};

/// A member of a component type, found by name. C++ cannot look members up, so a type lists those it offers:
/// `Member::Expose("fillAmount", &ui::Image::fillAmount)`.
class Member {
public:
    /// Throws when there is no such member, or when it must be `writable` and is not.
    Member(std::type_index type, const std::string& name, bool writable);

    template <class T, class Value>
    static void Expose(const std::string& name, Value T::*field) {
        Offer(typeid(T), name,
              {[field](Component& target) { return std::any(static_cast<T&>(target).*field); },
               [field](Component& target, const std::any& value) {
                   static_cast<T&>(target).*field = std::any_cast<Value>(value);
               }});
    }
    /// A property; read-only without `set`.
    template <class T, class Value>
    static void Expose(const std::string& name, Value (T::*get)() const, void (T::*set)(Value) = nullptr) {
        Access access{[get](Component& target) { return std::any((static_cast<T&>(target).*get)()); }};
        if (set) {
            access.set = [set](Component& target, const std::any& value) {
                (static_cast<T&>(target).*set)(std::any_cast<Value>(value));
            };
        }
        Offer(typeid(T), name, std::move(access));
    }

    std::any GetValue(Component& target) const { return access.get(target); }
    /// `value` must have the member's very type.
    void SetValue(Component& target, const std::any& value) const { access.set(target, value); }

private:
    struct Access {
        std::function<std::any(Component&)> get;
        std::function<void(Component&, const std::any&)> set;
    };
    using Table = std::map<std::pair<std::type_index, std::string>, Access>;

    static void Offer(std::type_index type, const std::string& name, Access access);

    Access access;
};

/// Writes the key's payload into a member of `component`.
class EventDataBinder : public Component {
public:
    /// Turns an int, float, bool or text payload into a text.
    struct StringFilter {
        std::string format = "{0}";
        std::any Filter(const std::any& data) const;
    };

    std::string eventName;
    Handle<Component> component;
    std::string field;
    StringFilter formatter;
    bool format = false;  ///< Whether the payload goes through the formatter.

    void OnEnable() override;
    void OnDisable() override;

private:
    void Write(EventName, const std::any& data);

    EventName key = EventName::NONE;
    std::optional<Member> member;
};

}  // namespace throng
