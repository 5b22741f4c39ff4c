// Callbacks that have an owner and are dropped with it, and events made of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/handle.h"

namespace throng {

/// Tells one method of one object from every other, so that a listener can be found again.
struct ListenerId {
    const Object* owner = nullptr;
    std::array<size_t, 2> method{};

    template <class Method>
    static ListenerId Of(const Object& owner, Method method) {
        static_assert(sizeof method == sizeof(ListenerId::method));
        ListenerId id{&owner};
        std::memcpy(id.method.data(), &method, sizeof method);
        return id;
    }

    bool operator==(const ListenerId&) const = default;
};

/// `{popup, &Popup::Close}` or `{popup, [this] { ... }}`. Calling an empty one, or one whose owner is gone, does
/// nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Object> T, class Method>
    Callback(T& owner, Method method) requires std::is_member_function_pointer_v<Method>
        : life(owner.lifeline()),
          id(ListenerId::Of(owner, method)),
          code([&owner, method](Args... args) { (owner.*method)(args...); }) {}

    Callback(const Object& owner, std::function<void(Args...)> code)
        : life(owner.lifeline()), id{&owner}, code(std::move(code)) {}

    explicit operator bool() const { return life.IsAlive(); }
    const ListenerId& Id() const { return id; }

    void operator()(Args... args) const {
        if (!life.IsAlive()) return;
        const auto running = code;  // The code may replace or free this callback.
        running(args...);
    }

private:
    Lifeline life;
    ListenerId id;
    std::function<void(Args...)> code;
};

using Action = Callback<>;

/// An ordered list of callbacks. Raising it runs a copy, so a listener may add or remove listeners.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
    }
    template <class T, class Code>
    void Add(T& owner, Code code) {
        Add(Callback<Args...>(owner, std::move(code)));
    }

    template <class Method>
    void Remove(const Object& owner, Method method) {
        std::erase_if(listeners, [id = ListenerId::Of(owner, method)](const auto& old) { return old.Id() == id; });
    }
    void Clear() { listeners.clear(); }
    bool IsEmpty() const {
        return std::ranges::none_of(listeners, [](const auto& listener) { return bool(listener); });
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};

}  // namespace throng
