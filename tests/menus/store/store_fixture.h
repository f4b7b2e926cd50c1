/*
 * Puts a store test on a booted menu with a bike already selected, and plays the platform's part
 * by sending plug-in messages to it. The preferences have to be written before boot() for the menu
 * to start with them. The message helpers run two frames after each send, so a test can check the
 * result at once.
 */
#pragma once

#include <string>

#include "app/localization_terms.h"
#include "engine/platform/native.h"
#include "menus/menu_fixture.h"
#include "menus/navigation/popup_controller.h"
#include "menus/store/store_controller.h"

/// The menu of a player who has a bike, with the plug-in's messages at hand.
class StoreTest : public MenuTest {
protected:
    void SetUp() override {
        Prefs::setInt("scenarioVideo", 0);
        Prefs::setString("lastSelectedCarModel", "honda_pcx_125");
        calendarCollectedToday();
        boot();
        step(2.5);
    }

    static menus::StoreController& store() { return *menus::StoreController::instance(); }

    void plugin(const std::string& method, const std::string& payload) {
        engine::Native::send("VantorelManager", method, payload);
        frames(2);
    }
    /// The platform's store answers with its prices, "id" to "price" text.
    void inventoryArrives(const std::string& skus = "") {
        plugin("queryInventorySucceeded", R"({"purchases":[],"skus":[)" + skus + "]}");
    }
    // A finished purchase takes two messages in this order: bought, then consumed.
    void purchaseSucceeds(const std::string& sku) {
        plugin("purchaseSucceeded",
               R"({"productId":")" + sku + R"(","developerPayload":"consume"})");
        plugin("consumePurchaseSucceeded", R"({"productId":")" + sku + R"("})");
    }
    void purchaseFails(const std::string& why) {
        plugin("purchaseFailed", R"({"result":")" + why + R"(","response":3})");
    }

    // Gives empty text when no popup is open.
    static std::string popupMessage() {
        const auto popup = menus::PopupController::instance();
        return menus::PopupController::isOpen() ? popup->messageLabel->text() : "";
    }
};
