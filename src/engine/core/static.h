#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// The list of every `Static`, which the `Engine` resets when it starts and when it ends.
class StaticBase {
public:
    StaticBase(const StaticBase&) = delete;
    static void resetAll();

protected:
    StaticBase() : next(first) { first = this; }
    ~StaticBase() = default;

private:
    virtual void reset() = 0;

    static inline StaticBase* first = nullptr;
    StaticBase* next;
};

/// A class-wide value that lasts as long as the running `Engine`, so that a new engine is a fresh
/// process. Declare it at namespace scope or as `static inline`; it reads and writes like a `T`.
template <class T>
class Static final : StaticBase {
public:
    Static() = default;
    explicit Static(T start) : value(start), restore([start](T& fresh) { fresh = start; }) {}

    T& operator*() { return value; }
    operator T&() { return value; }
    /// Reaches through a pointer or `Ref`, and into anything else.
    decltype(auto) operator->() {
        if constexpr (std::is_pointer_v<T> || requires { value.operator->(); }) {
            return (value);
        } else {
            return &value;
        }
    }

    T& operator=(T other) { return value = std::move(other); }
    T& operator=(Static& other) { return value = other.value; }
    T& operator+=(const T& amount) { return value += amount; }
    T& operator-=(const T& amount) { return value -= amount; }
    T& operator++() { return ++value; }
    T& operator--() { return --value; }

private:
    void reset() override {
        std::destroy_at(&value);
        std::construct_at(&value);
        if (restore) restore(value);
    }

    T value{};
    std::function<void(T&)> restore;
};

inline void StaticBase::resetAll() {
    for (StaticBase* each = first; each; each = each->next) each->reset();
}

}  // namespace engine
