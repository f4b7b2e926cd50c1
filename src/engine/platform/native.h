#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/json.h"

namespace engine {

/// A component that takes the native messages sent to its node's name.
class MessageReceiver {
public:
    /// False for a method that it does not have.
    virtual bool receiveMessage(std::string_view method, const std::string& payload) = 0;

protected:
    ~MessageReceiver() = default;
};

/// The way to and from the phone's native code: calls go out to a class by name, and text
/// messages come in to a node by name.
struct Native {
    /// `args` is a list; the result is null for a method that returns nothing.
    using Handler = std::function<Json(std::string_view method, const Json& args)>;

    /// Makes `handler` the answer to every call on that class.
    static void defineClass(std::string className, Handler handler);
    static bool isBound(std::string_view className);
    /// Throws when nothing answers for the class.
    static Json invoke(std::string_view className, std::string_view method, const Json& args);
    template <class... Args>
    static Json call(std::string_view className, std::string_view method, const Args&... args) {
        Json list = Json::array();
        (list.emplace_back(args), ...);
        return invoke(className, method, list);
    }

    /// Delivered at the start of the next frame; with a warning if nothing takes it.
    static void send(std::string object, std::string method, std::string payload);

    /// Raised with the method and the arguments of every call.
    static inline Event<std::string, Json> called;

    /// For the engine.
    static void deliverMessages();
};

}  // namespace engine
