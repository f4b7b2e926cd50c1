#pragma once

#include <optional>
#include <string>

#include "app/synced_data.h"
#include "engine/prelude.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class RawImage;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace menus {

/// Hours, minutes and seconds, the hours not wrapped at a day: "48:00:00".
std::string hoursMinutesSeconds(int seconds);

/// The starter pack: coins, tickets and a bike at once, offered for a while from the install
/// and again later, until it is bought.
class StarterPackController : public SceneSingleton<StarterPackController> {
public:
    static constexpr const char* sku = "vlt.starter_pack";
    static constexpr const char* oldSku = "vlt.starter_pack_old";  // priced as the pack was
    static constexpr int ribbonDiscount = 50;                      // percent

    Ref<Node> container;
    Ref<ui::RawImage> carImage;
    Ref<ui::Text> coinLabel, ticketLabel, oldPriceLabel, priceLabel, timeLeftLabel;
    Ref<ui::Text> iconTimeLeftLabel;  // on the home screen's icon
    Ref<ui::Text> ribbonLabel;
    Ref<engine::Animator> popupAnimation;  // "popupOpen" brings the popup up, "DEFAULT" resets it

    static inline Static<float> lastTimerUpdate{-5};  // game time of the last countdown

    static bool isOpen();
    static void display();
    void hide();
    void buttonCloseClicked();
    void buttonBuyClicked();
    /// Counts down once a second, or now when `refresh` is set; ends the offer when time is up.
    void updateTimer(bool refresh);

private:
    void awake() override;
    void update() override { updateTimer(false); }
    Routine openNextFrame();
    void updateValues();
};

/// A promotion of the remote settings, shown once: a picture and a countdown, and a pack to buy
/// or a store page to open.
class PromotionController : public SceneSingleton<PromotionController> {
public:
    static constexpr int largestPictureSide = 2048;
    static constexpr Vec2 boxWithPrice{965, 558}, boxWithoutPrice{965, 470};

    Ref<Node> container;
    Ref<ui::RectTransform> box;
    Ref<ui::RawImage> image;
    Ref<ui::Text> oldPriceLabel, priceLabel, timeLeftLabel;
    Ref<Node> bottomGO;  // the price and the buy button
    Ref<engine::Animator> popupAnimation;

    static inline Static<std::optional<app::Promotion>> currentPromotion;
    static inline Static<float> timeLeft;             // seconds
    static inline Static<float> lastTimerUpdate{-5};  // game time of the last countdown

    /// Picks the first promotion not shown yet; whether there is one.
    static bool hasPromotion();
    /// Fetches the picture, then opens; with no picture, the next start-up popup has its turn.
    static void display();
    static bool isOpen();
    /// Marks the promotion shown.
    void hide();
    void buttonBuyClicked();

private:
    void awake() override;
    void update() override { updateTimer(); }
    Routine openWithPicture();
    void updateValues();
    void updateTimer();
    void paid(const app::Promotion& promotion);
};

/// Tells the player of a bike lent for some hours.
class FreeCarPopupController : public SceneSingleton<FreeCarPopupController> {
public:
    Ref<ui::Text> messageLabel;
    Ref<ui::RawImage> carTexture;
    Ref<Node> container;

    /// Opens at the end of the frame; a second call before then only changes what it shows.
    static void display(const std::string& carModel, int duration);
    static void hide();
    static bool isOpen();
    void buttonCloseClicked() { hide(); }

private:
    Routine openAtEndOfFrame();

    std::string shownModel;
    int shownHours = 0;
    bool opening = false;
};

}  // namespace menus
