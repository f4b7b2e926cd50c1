#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/static.h"
#include "services/callback.h"

namespace services {

using engine::Static;

/// In-app purchases. In this edition nothing is asked of the store; a result that the plug-in
/// sends all the same goes to the purchase that is waiting.
struct IAB {
    /// Success, and the store's message (empty when it gave none).
    using Completion = Callback<bool, std::string>;

    static constexpr std::string_view CONSUMABLE_PAYLOAD = "consume";
    static constexpr std::string_view NON_CONSUMABLE_PAYLOAD = "nonconsume";

    /// A given handler replaces the one that waits; none leaves it waiting. It runs once, for the
    /// first result, and a later result finds nobody to pay.
    static void purchaseProduct(std::string_view productId, std::string_view developerPayload,
                                Completion completionHandler);
    /// Whether a purchase waits for its result.
    static bool isWaiting() { return bool(*purchaseCompletionEvent); }

    static void queryInventory(const std::vector<std::string>& /*skus*/) {}
    static void consumeProduct(std::string_view /*sku*/) {}
    static void consumeProducts(const std::vector<std::string>& /*skus*/) {}

private:
    /// Takes the plug-in's purchase results, on Android, from the first use on.
    static void installRoutes();
    static void complete(bool success, const std::string& message);

    static inline Static<Completion> purchaseCompletionEvent;
};

}  // namespace services
