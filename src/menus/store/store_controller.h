#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/enums.h"
#include "app/synced_data.h"
#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
class Image;
class RawImage;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine::ui

namespace menus {

/// The store's pages, as `StoreController::display` opens them.
using app::StoreTypes;

/// A coin pack's card; its button hands over `container`.
struct CoinPack {
    std::string sku;
    Ref<Node> container;
    Ref<ui::Text> coinsLabel, priceLabel, vipPointLabel;
};

/// A ticket pack's card, with its discount ribbon, which shows when the pack has a discount.
struct TicketPack {
    std::string sku;
    Ref<Node> container, discountGO;
    Ref<ui::Text> ticketsLabel, priceLabel, vipPointLabel, discountLabel;
};

/// One of the free page's offers: like a page, sign in, rate the game, try another app.
class FreeOffer : public Component {
public:
    app::FreeOfferData offerData;
    Ref<ui::Image> containerImage, buttonImage, iconImage;
    Ref<Node> container;
    Ref<ui::Text> buttonText, description, coinText, iconText;
    Ref<ui::RawImage> appIcon;
    // The icons are glyphs of the icon font, each with the colour of its kind.
    std::string likeIcon, rateIcon, signinIcon, mailIcon, twitterIcon;
    Color facebookColor, signInColor, appColor, twitterColor, rateColor, mailColor;

    /// A copy of the template under the same parent, dressed for the offer.
    static Ref<FreeOffer> newOffer(const app::FreeOfferData& offerData, Node& offerTemplate);
    /// A copy of the template that watches a video for coins.
    static Ref<FreeOffer> newFreeCoinOffer(Node& offerTemplate);

    void buttonClicked();
    void buttonCoinOfferClicked();

private:
    void Prepare();
    void dressApp();
    void showIcon(const std::string& glyph);
};

/// The store: coin and ticket packs, free offers and the VIP club, each a page behind a tab. It
/// sells through the platform's store, which pays only when it answers.
class StoreController : public SceneSingleton<StoreController> {
public:
    static constexpr const char* premiumCaseSku = "vlt.premiumcase";
    static constexpr const char* customModeSku = "vlt.customizable_mode";
    static constexpr int freeQuestionSeconds = 172800;  // since the last look at the free page
    static constexpr float returnSecondsForPayout = 5;  // away, for a social offer to pay

    Ref<Node> container;  // open while it is active
    Ref<Node> coinsTabGO, freeTabGO, ticketsTabGO, vipTabGO;
    Ref<ui::Toggle> coinsToggle, freeToggle, ticketsToggle, vipToggle;
    Ref<ui::Text> vipComment, vipPoint;
    std::array<Ref<ui::Image>, 5> vipLevelBg;
    std::array<Ref<ui::Text>, 5> vipLevelPoint;
    Ref<ui::RectTransform> vipBarBg, vipBarFg, vipSelected, vipBarTick;
    static constexpr std::array vipGains{0, 5, 10, 20, 30, 40};  // by VIP level, in the comment

    std::vector<CoinPack> coinPacks;
    std::vector<TicketPack> ticketPacks;

    Ref<Node> noOffersLeftGO, freeOffersContainer;
    Ref<Node> offerTemplate, coinOfferTemplate;  // inactive; copied for each offer
    std::vector<Ref<FreeOffer>> offers;
    Ref<FreeOffer> coinOffer;
    float timePaused = 0;  // real seconds, when the game went to the background

    /// Raised after the purchase has paid.
    static inline Event<> ticketPurchased, premiumCasePurchased, customModePurchased;
    /// After the free offers have been built again.
    static inline Event<> offersChanged;

    static bool isOpen();
    /// Opens on that page.
    static void display(StoreTypes type);
    /// Unforced, closing the coin page may first offer free coins. Closing gives the game its
    /// time back.
    void hide(bool force);

    void tabCoinsClicked(bool state);
    void tabTicketsClicked(bool state);
    void tabFreeClicked(bool state);
    void tabVipClicked(bool state);
    void addVipPoint();
    void buttonCloseClicked() { hide(false); }

    void updateAllPrices();
    void UpdateVipPanel();

    // Packs
    void updateCoinPackLabels();
    void updateTicketPackLabels();
    void buttonCoinPackClicked(Node& buttonGO);
    void buttonTicketPackClicked(Node& buttonGO);
    void buyPremiumCase();
    /// Buys the custom race mode for good; the end of a custom ride offers it while it is locked.
    void buyCustomMode();
    CoinPack* coinPackWithContainer(const Node& buttonGO);
    TicketPack* ticketPackWithContainer(const Node& buttonGO);

    // Free offers
    void updateOffers();
    Ref<FreeOffer> getOfferWithType(app::FreeOfferType offerType);
    int getCoinsForOfferType(app::FreeOfferType offerType);
    void buttonOfferClicked(FreeOffer& offer);
    void updateGoogleProfile();
    void displayFacebookPage() {}
    void displayTwitterPage() {}
    void buttonWatchAndEarnClicked();
    void rewardedCompleted(const std::string& message);
    void rewardedCanceled() {}
    void enableRewardedVideoButton() { updateOffers(); }

private:
    void onEnable() override;
    void onApplicationPause(bool paused) override;

    void showPage(const Ref<Node>& page, const Ref<ui::Toggle>& tinted, Color tint);
    void showVipComment(const char* gainTerm);
    bool readyToSell();
    void payOnReturn();

    bool offersBuilt = false;
};

}  // namespace menus
