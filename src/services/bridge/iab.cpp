/*
 * Holds one purchase handler at a time and answers it with the plug-in's next billing result,
 * which arrives through routes hung on the events of VantorelManager.
 */
#include "services/bridge/iab.h"

#include "engine/platform/system.h"
#include "services/bridge/vantorel_manager.h"

namespace services {
namespace {

/// Owns the four routes for as long as the engine runs.
Static<std::unique_ptr<engine::Object>> routes;

}  // namespace

void IAB::purchaseProduct(std::string_view /*productId*/, std::string_view /*developerPayload*/,
                          Completion completionHandler) {
    installRoutes();
    if (completionHandler) purchaseCompletionEvent = std::move(completionHandler);
}

void IAB::installRoutes() {
    // One owner means one set of routes: a second set would report the same result twice, and the
    // repeat could reach a handler set in the meantime.
    if (*routes || engine::System::platform() != engine::Platform::android) return;
    routes = std::make_unique<engine::Object>();
    engine::Object* owner = (*routes).get();
    using M = VantorelManager;
    M::purchaseSucceededEvent.add(owner, [](const Purchase& purchase) {
        // A consumable completes when it has been consumed.
        if (purchase.developerPayload == NON_CONSUMABLE_PAYLOAD) complete(true, "");
    });
    M::purchaseFailedEvent.add(owner,
                               [](const std::string& error, int) { complete(false, error); });
    M::consumePurchaseSucceededEvent.add(owner, [](const Purchase&) { complete(true, ""); });
    M::consumePurchaseFailedEvent.add(owner, [](const std::string&) { complete(false, ""); });
}

void IAB::complete(bool success, const std::string& message) {
    // The slot is emptied before the handler runs, so a handler that starts another purchase can
    // leave its own completion there. With nobody waiting, the empty callback does nothing.
    const Completion waiting = std::exchange(*purchaseCompletionEvent, {});
    waiting(success, message);
}

}  // namespace services
