#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace engine::ui {

/// The mouse, or a key that stands in for a finger. In pixels from the bottom left.
struct Pointer {
    Vec2 position{0}, pressPosition{0};
    /// Since the last event.
    Vec2 delta{0};
};

/// What a control hands to its handlers: a button's pointer, a toggle's state, a slider's value, a
/// field's text.
using ControlValue = std::variant<Pointer, bool, float, std::string>;

/// A handler with its name, "Class.method", by which the driver finds the control. Make one with
/// `BIND`, or as `Binding{"PopupController.button", [=] { ... }}`; an empty one does nothing.
class Binding {
public:
    Binding() = default;
    /// `handler` takes the control's value or nothing. It should hold objects by `Ref`.
    template <class Handler>
    Binding(std::string name, Handler handler)
        : label(std::move(name)), call([handler](const ControlValue& value) {
              std::visit([&](const auto& held) { callWith(handler, held); }, value);
          }) {
        static_assert(std::is_invocable_v<Handler> || takes<Handler, Pointer> ||
                          takes<Handler, float> || takes<Handler, std::string>,
                      "there is no such method, or it does not take these arguments");
    }

    explicit operator bool() const { return bool(call); }
    const std::string& name() const { return label; }
    void operator()(const ControlValue& value = {}) const {
        if (call) call(value);
    }

private:
    template <class Handler, class Value>
    static constexpr bool takes = std::is_invocable_v<const Handler&, const Value&>;

    template <class Handler, class Value>
    static void callWith(const Handler& handler, const Value& value) {
        if constexpr (takes<Handler, Value>) {
            handler(value);
        } else if constexpr (std::is_invocable_v<Handler>) {
            handler();
        } else {
            throw std::logic_error("the handler does not take this control's value");
        }
    }

    std::string label;
    std::function<void(const ControlValue&)> call;
};

/// The handlers of one of a control's events, called in the order in which they were added.
class Handlers {
public:
    void add(Binding binding);
    void clear() { bindings.clear(); }
    bool empty() const { return bindings.empty(); }
    /// An exception that leaves a handler is logged, and the others are still called.
    void raise(const ControlValue& value = {}) const;
    std::vector<std::string> names() const;

private:
    std::vector<Binding> bindings;
};

namespace detail {

/// A node or component kept by `Ref`, for a parameter that is a reference, a pointer or a `Ref`.
template <class T>
struct Held {
    Ref<T> ref;

    operator T&() const { return *ref; }
    operator T*() const { return ref.get(); }
    operator Ref<T>() const { return ref; }
};

template <class T>
Held<T> hold(const Ref<T>& ref) {
    return {ref};
}
template <std::derived_from<Object> T>
Held<T> hold(T& object) {
    return {object};
}
template <std::derived_from<Object> T>
Held<T> hold(T* object) {
    return {object};
}
template <class T>
auto keep(T&& argument) {
    if constexpr (requires { hold(argument); }) {
        return hold(argument);
    } else {
        return argument;
    }
}

template <class T, class Method, class... Args>
Binding bindHeld(Held<T> target, const char* name, Method method, Args... args) {
    return {typeName(typeid(T)) + "." + name, [=
    ]<class... Value>(const Value&... value) requires std::is_invocable_v<Method, T&,
                                                                          const Args&...,
                                                                          const Value&...>{
                                                  if (target.ref)
                                                      method(*target.ref, args..., value...);
}
};  // namespace detail
}  // namespace engine::ui

template <class Target, class Method, class... Args>
Binding bind(Target&& target, const char* name, Method method, Args&&... args) {
    return bindHeld(hold(target), name, method, keep(args)...);
}

}  // namespace detail
}  // namespace engine::ui

/// `BIND(garage, buttonBuyClicked)`, `BIND(input, steerLeftPressed, true)`: calls the method with
/// the arguments and then, if it takes one more, the control's value. The controller, and any node
/// or component among the arguments, may be a reference, a pointer or a `Ref`; each is held by
/// `Ref`.
#define BIND(controller, method, ...)                                               \
    ::engine::ui::detail::bind(                                                     \
        controller, #method,                                                        \
        [](auto& self_, auto&... args_) -> decltype(void(self_.method(args_...))) { \
            self_.method(args_...);                                                 \
        } __VA_OPT__(, ) __VA_ARGS__)
