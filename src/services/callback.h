#pragma once

#include <memory>
#include <utility>

#include "engine/core/event.h"

namespace services {

/// An answer to be given later, which never reaches an owner that is gone. Written in place as
/// `{this, &Screen::method}` or `{this, [this] { ... }}`; the handler takes the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) : event(std::make_shared<engine::Event<Args...>>()) {
        event->add(owner, std::move(handler));
    }

    /// Whether a handler was given, alive or not.
    explicit operator bool() const { return event != nullptr; }
    /// The handler may replace or destroy this callback.
    void operator()(const Args&... args) const {
        if (const auto kept = event) kept->raise(args...);
    }

private:
    std::shared_ptr<engine::Event<Args...>> event;
};

}  // namespace services
