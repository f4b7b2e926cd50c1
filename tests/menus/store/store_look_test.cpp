/*
 * Walks through the store's pages and its offer popups at a given screen size and language, and
 * collects the texts that do not fit. The test hands the walk to expectEveryTextFits, which
 * supplies the sizes and languages, while a loopback server supplies the promotion's picture. Each
 * screen is closed before the next opens, so that a look measures one screen at a time.
 */
#include <filesystem>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/render/bitmap.h"
#include "menus/store/offer_popups.h"
#include "menus/store/store_controller.h"
#include "support/look_walk.h"
#include "support/loopback_server.h"
#include "tools/driver.h"

namespace {

using menus::StoreController, menus::StoreTypes;

// Drawn in code and encoded as PNG, so the test needs neither a picture file nor the network.
std::string banner() {
    return engine::render::Bitmap::fromSvg(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="930" height="400">
               <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0.6">
               <stop offset="0" stop-color="#1b2a4a"/><stop offset="1" stop-color="#c0392b"/>
               </linearGradient></defs><rect width="930" height="400" fill="url(#g)"/>
               <path d="M0 330 L930 250 L930 400 L0 400 Z" fill="#0b0e14" fill-opacity="0.6"/>
               <circle cx="700" cy="150" r="110" fill="#ffb21f"/></svg>)svg")
        ->encodePng();
}

/// Opens every screen of the store and its offers, and gives each text that does not fit.
std::vector<std::string> unfitTexts(int width, int height, const std::string& language,
                                    const std::string& pictureUrl) {
    // The 120 VIP points give the VIP page a reached level, so its texts about levels and gains
    // are measured too.
    LookWalk walk{width, height, language, engine::Platform::android, [] {
                      engine::Prefs::setString("lastSelectedCarModel", "honda_pcx_125");
                      engine::Prefs::setInt("playerVipPoint", 120);
                  }};
    tools::Driver& menu = walk.menu;
    const auto look = [&](const std::string& screen) { walk.look(screen); };
    look("home");
    for (const auto type : engine::enumMembers<StoreTypes>()) {
        StoreController::display(type);
        look("store" + enumName(type));
    }
    // A forced close skips the question about free coins, which could otherwise lie over the next
    // screen.
    StoreController::instance()->hide(true);
    menus::StarterPackController::display();
    look("starterPack");
    menus::StarterPackController::instance()->hide();
    menus::FreeCarPopupController::display("kestrel_600rr", 24);
    look("freeBike");
    menus::FreeCarPopupController::hide();
    app::ApplicationController::instance()->syncedData.promotions = {{.id = "look",
                                                                      .imageURL = pictureUrl,
                                                                      .coins = 20000,
                                                                      .duration = 900,
                                                                      .SKU = "vlt.promo",
                                                                      .price = "$1.99",
                                                                      .oldPrice = "$3.99"}};
    menus::PromotionController::hasPromotion();
    menus::PromotionController::display();
    // The promotion is waited for because it need not be open as soon as display returns.
    menu.stepUntil([] { return menus::PromotionController::isOpen(); }, 3);
    look("promotion");
    EXPECT_THAT(menu.errors, testing::IsEmpty());
    return walk.unfit;
}

TEST(StoreLook, EveryTextFitsInEveryLanguageFromFourByThreeToTwentyOneByNine) {
    // The picture is drawn once, when the handler is made, and copied into each reply. The server
    // is local to the test and so outlives the walks that use its address.
    LoopbackServer server{[picture = banner()](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{200, picture};
    }};
    expectEveryTextFits([&](int width, int height, const std::string& language) {
        return unfitTexts(width, height, language, server.url("/banner.png"));
    });
}

}  // namespace
