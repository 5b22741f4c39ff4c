// Objects and the weak handles by which everything refers to them across frames.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace throng {

/// A shared flag that says whether an object still exists. It outlives the object while a handle holds it.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state && --state->holders == 0) Free(state);
    }

    bool IsAlive() const { return state && state->alive; }

private:
    friend class Object;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    static void Free(State* state);

    State* state = nullptr;
};

/// Whatever a Handle can point at and a callback can be owned by: nodes, components, and plain classes that need it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life.IsAlive(); }
    const Lifeline& lifeline() const { return life; }

protected:
    /// Empties every handle now, ahead of the memory's release.
    void Expire() { life.state->alive = false; }

private:
    Lifeline life;
};

[[noreturn]] void FailEmptyHandle(const std::type_info& handleType);

/// A weak pointer that reads as empty once its object is destroyed. Following an empty one is a fault, not a crash.
/// `T` may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    Handle(U* target) requires std::convertible_to<U*, T*> : object(target) {
        if (target) life = target->lifeline();
    }
    template <std::derived_from<Object> U>
    Handle(U& target) requires std::convertible_to<U*, T*> : Handle(&target) {}
    template <class U>
    Handle(const Handle<U>& other) requires std::convertible_to<U*, T*> : Handle(other.Get()) {}

    T* Get() const { return life.IsAlive() ? object : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) FailEmptyHandle(typeid(Handle));
        return *object;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    Lifeline life;
};

}  // namespace throng
