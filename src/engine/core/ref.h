#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

namespace detail {

/// What an object and its references share; it outlives the object while references remain.
struct Anchor {
    Object* target = nullptr;
    Anchor* twin = nullptr;  // while a subtree is being cloned: the anchor of the target's copy
    int users = 1;
};

/// The part of `Ref` that does not depend on the target's type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);
    RefBase(const RefBase& other) : anchor(other.anchor) {
        if (anchor && anchor->twin) anchor = anchor->twin;
        if (anchor) ++anchor->users;
    }
    RefBase(RefBase&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~RefBase() {
        if (anchor) release(anchor);
    }

    Object* object() const { return anchor ? anchor->target : nullptr; }
    static void release(Anchor* anchor);

private:
    Anchor* anchor = nullptr;
};

[[noreturn]] void throwEmptyRef(const std::type_info& type);

}  // namespace detail

/// Anything that a `Ref` can point at, and that can own an event subscription.
class Object {
public:
    Object();
    Object(const Object& original);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Changes when the subscriptions made for the time being are over; see `Component::listen`.
    unsigned subscriptionEpoch() const { return epoch; }

protected:
    void endTemporarySubscriptions() { ++epoch; }

private:
    friend class detail::RefBase;
    friend class Cloner;

    detail::Anchor* anchor;
    unsigned epoch = 1;
};

/// A weak handle: it reads as none once its target is gone, and throws if it is used then.
/// `T` may be incomplete where the handle is only declared or copied.
template <class T>
class Ref : detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* get() const { return static_cast<T*>(object()); }
    operator T*() const { return get(); }
    explicit operator bool() const { return object() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object()) detail::throwEmptyRef(typeid(T));
        return *get();
    }

private:
    template <class>
    friend class Ref;
};

}  // namespace engine
