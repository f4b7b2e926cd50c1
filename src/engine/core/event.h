#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A multicast notice. Every listener has an owner and ends with it, so a class-wide event is
/// plainly `static inline Event<int> changed;`. A raise calls the listeners it had when it began,
/// in order, and skips any whose owner has died since.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other)
        : listeners(other.listeners ? std::make_shared<List>(*other.listeners) : nullptr) {}
    Event& operator=(const Event&) = delete;

    /// `handler` is a method of `owner` or any callable; it takes the event's arguments or none.
    template <class Owner, class Handler>
    void add(Owner* owner, Handler handler) {
        insert({owner, adapt(owner, std::move(handler)), forGood});
    }
    /// As `add`, but only for the owner's current subscription epoch.
    template <class Owner, class Handler>
    void addTemporary(Owner* owner, Handler handler) {
        insert({owner, adapt(owner, std::move(handler)), owner->subscriptionEpoch()});
    }
    void remove(const Object* owner) {
        if (listeners) std::erase_if(edit(), [&](auto& l) { return l.owner.get() == owner; });
    }
    void clear() { listeners.reset(); }

    bool hasListeners() {
        dropEnded();
        return listeners && !listeners->empty();
    }

    void raise(const Args&... args) {
        if (!hasListeners()) return;
        const std::shared_ptr<const List> called = listeners;
        for (const Listener& listener : *called) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    static constexpr unsigned forGood = 0;

    struct Listener {
        Ref<Object> owner;
        std::function<void(const Args&...)> call;
        unsigned epoch;

        bool ended() const {
            return !owner || (epoch != forGood && epoch != owner->subscriptionEpoch());
        }
    };
    using List = std::vector<Listener>;

    template <class Owner, class Handler>
    static auto adapt(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return [target = Ref<Owner>(owner), handler]([[maybe_unused]] const Args&... args) {
                if constexpr (std::is_invocable_v<Handler, Owner&, const Args&...>) {
                    ((*target).*handler)(args...);
                } else {
                    ((*target).*handler)();
                }
            };
        } else if constexpr (std::is_invocable_v<Handler, const Args&...>) {
            return handler;
        } else {
            return [handler](const Args&...) { handler(); };
        }
    }

    /// The list to change; a raise in progress keeps the one it began with.
    List& edit() {
        if (!listeners) {
            listeners = std::make_shared<List>();
        } else if (listeners.use_count() > 1) {
            listeners = std::make_shared<List>(*listeners);
        }
        return *listeners;
    }

    void insert(Listener listener) {
        dropEnded();
        edit().push_back(std::move(listener));
    }

    void dropEnded() {
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (listener.ended()) {
                std::erase_if(edit(), [](const Listener& l) { return l.ended(); });
                return;
            }
        }
    }

    std::shared_ptr<List> listeners;
};

}  // namespace engine
