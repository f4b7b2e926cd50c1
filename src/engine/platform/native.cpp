/*
 * Passes calls and messages between the game and native code within the process. Calls go by class
 * name to a registered handler and return its answer at once. Messages the other way are queued by
 * send and handed to a scene node's components when deliverMessages runs.
 */
#include "engine/platform/native.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Message {
    std::string object, method, payload;
};

Static<std::map<std::string, Native::Handler, std::less<>>> classes;
Static<std::vector<Message>> inbox;

void deliver(const Message& message) {
    bool taken = false;
    if (const Node* node = Scene::find(message.object)) {
        // Counts by index and asks for the size each turn, so a receiver that adds components does
        // not upset the loop. Every receiver on the node gets the message, even after one has
        // taken it.
        for (std::size_t i = 0; i < node->components().size(); ++i) {
            auto* receiver = dynamic_cast<MessageReceiver*>(node->components()[i].get());
            if (receiver) taken |= receiver->receiveMessage(message.method, message.payload);
        }
    }
    if (!taken) Log::warning("nothing takes the message {}.{}", message.object, message.method);
}

}  // namespace

// A second definition under the same name replaces the first.
void Native::defineClass(std::string className, Handler handler) {
    (*classes)[std::move(className)] = std::move(handler);
}

bool Native::isBound(std::string_view className) {
    return classes->contains(className);
}

Json Native::invoke(std::string_view className, std::string_view method, const Json& args) {
    const auto found = classes->find(className);
    if (found == classes->end())
        throw std::runtime_error(fmt::format("no native class {}", className));
    // Raised before the handler runs, so listeners also hear of calls that then throw.
    called.raise(std::string{method}, args);
    return found->second(method, args);
}

void Native::send(std::string object, std::string method, std::string payload) {
    inbox->push_back({std::move(object), std::move(method), std::move(payload)});
}

void Native::deliverMessages() {
    // The inbox is emptied before the loop, so a message sent during delivery waits for the next
    // call and cannot disturb this one.
    for (const Message& message : std::exchange(*inbox, {})) {
        guarded("the message " + message.method, [&] { deliver(message); });
    }
}

}  // namespace engine
