/*
 * Connects bus keys that a scene names in text to actions or to members of other components. Names
 * are resolved when a component is enabled, which is also when it starts to listen; disabling it
 * ends that. A binder finds its target's accessors in a table that lasts for the run, so a type
 * must have offered its members before a binder on it is enabled.
 */
#include "framework/events/event_adapters.h"

#include "engine/core/per_run.h"
#include "framework/events/event_dispatcher.h"

namespace throng {
namespace {

// The type must match exactly: a double or a string literal as payload gives an empty text.
std::string TextOf(const std::any& data) {
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    if (const auto* whole = std::any_cast<int>(&data)) return fmt::to_string(*whole);
    if (const auto* number = std::any_cast<float>(&data)) return fmt::to_string(*number);
    if (const auto* flag = std::any_cast<bool>(&data)) return fmt::to_string(*flag);
    return {};
}

}  // namespace

void EventListener::OnEnable() {
    eventType = EventNamed(eventName);
    if (eventType != EventName::NONE) EventDispatcher::Instance().AddListener(eventType, *this, &EventListener::Run);
}

void EventListener::OnDisable() {
    EventDispatcher::Instance().RemoveListener(eventType, *this, &EventListener::Run);
}

Member::Member(std::type_index type, const std::string& name, bool writable) {
    const Table& table = PerRun<Table>();
    const auto found = table.find({type, name});
    if (found == table.end()) {
        throw std::invalid_argument(
            fmt::format("Cannot find field or property named \"{}\" of type {}", name, type.name()));
    }
    access = found->second;
    // Checked here so that a read-only member fails when it is looked up, not at the first write.
    if (writable && !access.set) {
        throw std::invalid_argument(fmt::format("Property \"{}\" of {} is not writable", name, type.name()));
    }
}

void Member::Offer(std::type_index type, const std::string& name, Access access) {
    PerRun<Table>()[{type, name}] = std::move(access);
}

// With the format "Level {0}", a payload of 7 becomes "Level 7". The result is a std::string, so
// the bound member must be one too.
std::any EventDataBinder::StringFilter::Filter(const std::any& data) const {
    return fmt::format(fmt::runtime(format), TextOf(data));
}

void EventDataBinder::OnEnable() {
    key = EventNamed(eventName);
    if (key == EventName::NONE || !component || field.empty()) {
        return log::Error("Either event type, component or target field is not valid");
    }
    try {
        // Through a reference, typeid gives the object's actual class, so a member offered only
        // for its base class is not found.
        const Component& target = *component;
        member.emplace(typeid(target), field, true);
        EventDispatcher::Instance().AddListener(key, *this, &EventDataBinder::Write);
    } catch (const std::invalid_argument& failure) {
        log::Error("Cannot find member: {} {}", failure.what(), node().Path());
    }
}

void EventDataBinder::OnDisable() {
    EventDispatcher::Instance().RemoveListener(key, *this, &EventDataBinder::Write);
}

void EventDataBinder::Write(EventName, const std::any& data) {
    // The target may have gone since enabling, hence the second test. An unformatted payload of
    // another type than the member's makes the setter throw std::bad_any_cast.
    if (member && component) member->SetValue(*component, format ? formatter.Filter(data) : data);
}

}  // namespace throng
