/*
 * Dresses the tiles of the free page, answers their buttons and pays the coins. For many offers a
 * click only marks them started, and the coins follow later: in payOnReturn for a social page or a
 * rating, in updateGoogleProfile for a sign-in. A watched video is paid through rewardedCompleted
 * instead. payOffer adds an offer's coins and marks it completed. updateOffers empties the list
 * and destroys the tiles, so an offer's data has to be read and changed before that call.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "app/utilities.h"
#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/platform/system.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "menus/exit/exit_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/store/store_controller.h"
#include "services/ads/ad_manager.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController, app::FreeOfferType;

constexpr const char* storePage = "market://details?id=mobi.vantorel.velocrest";

// Capitals depend on the language, as with the dotted i of Turkish, so the current language's code
// goes along.
std::string upper(const std::string& text) {
    return engine::capitals(text, engine::Localization::currentLanguageCode());
}

void coinsAdded(const char* title) {
    PopupController::display(app::term(title), app::term("coinsadded"));
    PopupController::addButton(app::term("ok"), {}, PopupButtonColor::YELLOW);
}

void payOffer(const app::FreeOfferData& offer) {
    DataController::addCoins(offer.coins, app::CoinTransactionType::FREEOFFER);
    offer.offerCompleted(true);
}

}  // namespace

// The tiles

Ref<FreeOffer> FreeOffer::newOffer(const app::FreeOfferData& offerData, Node& offerTemplate) {
    // The copy goes beside the template and has to be switched on, as the template itself is kept
    // inactive. Without a FreeOffer on it there is nothing to dress, and the Ref returned is
    // empty.
    Node& made = engine::clone(offerTemplate, offerTemplate.parent());
    made.setActive(true);
    FreeOffer* offer = made.get<FreeOffer>();
    if (!offer) return {};
    offer->offerData = offerData;
    offer->Prepare();
    return Ref<FreeOffer>(*offer);
}

// Prepare is not called: no offer data is handed over here, so the copy keeps the template's own
// look.
Ref<FreeOffer> FreeOffer::newFreeCoinOffer(Node& offerTemplate) {
    Node& made = engine::clone(offerTemplate, offerTemplate.parent());
    made.setActive(true);
    FreeOffer* offer = made.get<FreeOffer>();
    return offer ? Ref<FreeOffer>(*offer) : Ref<FreeOffer>{};
}

// Glyph and picture exclude each other: this hides the picture for the glyph, and dressApp does
// the reverse.
void FreeOffer::showIcon(const std::string& glyph) {
    if (appIcon) appIcon->node().setActive(false);
    if (iconText) {
        iconText->node().setActive(true);
        iconText->text(glyph);
    }
}

void FreeOffer::Prepare() {
    const auto dress = [&](Color tint, std::string button, Color ink, std::string about,
                           const std::string& glyph) {
        if (containerImage) containerImage->color(tint);
        if (buttonImage) buttonImage->color(tint);
        if (buttonText) {
            buttonText->text(std::move(button));
            buttonText->color(ink);
        }
        if (description) description->text(std::move(about));
        showIcon(glyph);
    };
    if (coinText) coinText->text(formatThousands(offerData.coins));
    using app::term;
    switch (offerData.offerType) {
        case FreeOfferType::FBLIKE:
            dress(facebookColor, term("likeus"), colors::white, term("followpage"), likeIcon);
            break;
        case FreeOfferType::SIGNIN:
            dress(signInColor, term("signin"), colors::white, term("signin"), signinIcon);
            break;
        case FreeOfferType::RATE:
            dress(rateColor, term("rateus"), colors::black, term("rateusonstore"), rateIcon);
            break;
        case FreeOfferType::MAIL:
            dress(mailColor, upper(term("invite")), colors::black, term("invitebyemail"), mailIcon);
            break;
        case FreeOfferType::TWITTER:
            dress(twitterColor, upper(term("follow")), colors::black, term("followtwitter"),
                  twitterIcon);
            break;
        case FreeOfferType::APP: dressApp(); break;
        case FreeOfferType::VIDEO: break;
    }
}

/// A promoted app shows its own icon, once it has come.
void FreeOffer::dressApp() {
    if (containerImage) containerImage->color(appColor);
    if (buttonImage) buttonImage->color(appColor);
    if (buttonText) {
        buttonText->text(upper(app::term(offerData.offerStarted() ? "check" : "download")));
        buttonText->color(colors::black);
    }
    if (description) description->text(app::term("downloadgame", offerData.appName));
    if (iconText) iconText->node().setActive(false);
    if (appIcon) appIcon->node().setActive(true);
    const auto store = StoreController::instance();
    if (!store) return;
    // The callback holds a Ref to the icon and not the tile itself, because updateOffers may
    // destroy the tile before the picture comes. A picture that failed or is too large leaves the
    // icon as it was.
    app::Utilities::loadImageWithCache(
        offerData.appIcon, *store, [icon = appIcon](std::shared_ptr<render::Texture> picture) {
            if (picture && icon && picture->width() <= largestIconSide &&
                picture->height() <= largestIconSide) {
                icon->texture(std::move(picture));
            }
        });
}

void FreeOffer::buttonClicked() {
    if (const auto store = StoreController::instance()) store->buttonOfferClicked(*this);
}

void FreeOffer::buttonCoinOfferClicked() {
    if (const auto store = StoreController::instance()) store->buttonWatchAndEarnClicked();
}

// The list

/// The remote offers are read but none becomes a tile in this edition, so the page shows that
/// there are none, and the menu's offer buttons fall back on their own actions.
void StoreController::updateOffers() {
    // The references are dropped before the nodes go. The children are held in a vector of their
    // own and taken from the end, so destroying them does not disturb the loop.
    offers.clear();
    offersBuilt = true;
    if (freeOffersContainer) {
        const std::vector<Node*> tiles = freeOffersContainer->children();
        for (auto each = tiles.rbegin(); each != tiles.rend(); ++each) engine::destroy(**each);
    }
    if (noOffersLeftGO) noOffersLeftGO->setActive(offers.empty());
    offersChanged.raise();
}

// Builds the list on the first call if nothing has done so yet, so it can be asked before the
// store has been opened. An empty Ref means there is no such offer.
Ref<FreeOffer> StoreController::getOfferWithType(app::FreeOfferType offerType) {
    if (!offersBuilt) updateOffers();
    for (const Ref<FreeOffer>& offer : offers) {
        if (offer && offer->offerData.offerType == offerType) return offer;
    }
    return {};
}

int StoreController::getCoinsForOfferType(app::FreeOfferType offerType) {
    const Ref<FreeOffer> offer = getOfferWithType(offerType);
    return offer ? offer->offerData.coins : 0;
}

void StoreController::buttonOfferClicked(FreeOffer& offer) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    const app::FreeOfferData& data = offer.offerData;
    switch (data.offerType) {
        // A player who is signed in already is paid at once. Otherwise the click only marks the
        // offer, and updateGoogleProfile pays when the profile comes.
        case FreeOfferType::SIGNIN:
            if (ApplicationController::isLoggedIn) {
                data.offerStarted(false);
                coinsAdded("congratulations");
                payOffer(data);
                // Comes last, since it takes away the tile that data belongs to.
                updateOffers();
            } else {
                data.offerStarted(true);
            }
            break;
        case FreeOfferType::FBLIKE:
        case FreeOfferType::TWITTER: data.offerStarted(true); break;
        case FreeOfferType::RATE:
            data.offerStarted(true);
            engine::System::openUrl(storePage);
            break;
        case FreeOfferType::APP:
            if (data.offerStarted()) break;
            data.offerStarted(true);
            engine::System::openUrl(data.appLink);
            updateOffers();
            break;
        case FreeOfferType::MAIL:
        case FreeOfferType::VIDEO: break;
    }
}

void StoreController::onApplicationPause(bool paused) {
    if (paused) {
        timePaused = Time::realTime();
        return;
    }
    // A standard exception is logged and stops here, so a payment that fails does not disturb the
    // game's return from the background.
    try {
        payOnReturn();
    } catch (const std::exception& failure) {
        Log::warning("the free offers could not be paid on return: {}", failure.what());
    }
}

/// A social page or a rating counts as done when the player comes back from it after a while.
void StoreController::payOnReturn() {
    // Zero means that the game has not been in the background yet. Leaving at 100 and coming back
    // at 105 pays nothing, while 106 pays, as the gap must exceed 5 seconds.
    if (timePaused > 0 && Time::realTime() - timePaused > returnSecondsForPayout) {
        for (const Ref<FreeOffer>& offer : offers) {
            if (!offer) continue;
            const app::FreeOfferData& data = offer->offerData;
            const bool social = data.offerType == FreeOfferType::FBLIKE ||
                                data.offerType == FreeOfferType::RATE ||
                                data.offerType == FreeOfferType::TWITTER;
            if (!social || !data.offerStarted()) continue;
            // Cleared before the payment, so the next return does not pay for the same click
            // again.
            data.offerStarted(false);
            payOffer(data);
            coinsAdded("thankyou");
        }
    }
    // Must wait until the loop is done, because it clears the very list the loop walks through. It
    // runs even when nothing was paid.
    updateOffers();
}

void StoreController::updateGoogleProfile() {
    if (!ApplicationController::isLoggedIn) return;
    Ref<FreeOffer> offer = getOfferWithType(FreeOfferType::SIGNIN);
    if (!offer) {
        updateOffers();
        offer = getOfferWithType(FreeOfferType::SIGNIN);
    }
    // The profile can change many times, but an offer marked completed is not paid again.
    if (!offer || offer->offerData.offerCompleted()) return;
    // Only a player who clicked the tile gets the message; one who signed in some other way is
    // paid without it.
    if (offer->offerData.offerStarted()) {
        offer->offerData.offerStarted(false);
        coinsAdded("congratulations");
    }
    payOffer(offer->offerData);
    updateOffers();
}

// The click itself pays nothing; the coins are added in rewardedCompleted.
void StoreController::buttonWatchAndEarnClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    ApplicationController::displayRewarded();
    updateOffers();
}

// The amount is read from the synced data at the moment of payment, not when the video was
// started. The offers are refreshed only if another video is already loaded.
void StoreController::rewardedCompleted(const std::string&) {
    DataController::addCoins(ApplicationController::instance()->syncedData.watchAndEarnReward,
                             app::CoinTransactionType::DAILYBONUS);
    ApplicationController::cacheInterstitial();
    if (services::AdManager::isRewardBasedVideoLoaded()) updateOffers();
}

}  // namespace menus
