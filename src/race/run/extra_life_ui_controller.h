#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace race {

/// The offer after a crash or a lost race: go on for tickets, or let the ring run out.
class ExtraLifeUIController : public SceneSingleton<ExtraLifeUIController> {
public:
    static constexpr float offerDuration = 6, afterPurchaseDuration = 8;  // seconds

    Ref<Node> container;
    Ref<ui::Image> timerProgressFG;  // the ring, filled by the share of the offer left
    Ref<ui::Text> messageLabel, ticketLabel;
    Ref<Node> skipWithTicketButton, skipWithAdButton;  // one of them shows

    /// Between `display` and `hide`.
    static bool isOpen() { return open; }
    float timerDuration = offerDuration;
    float timerLeft = 0;  // seconds of scaled time; stands still while the game is paused
    bool isRace = false;  // skips a lost race rather than going on after a crash

    void display(bool skipRace);
    void hide();
    void buttonCancelClicked();
    void buttonContinueWithTicketClicked();
    void buttonContinueWithAdClicked();
    /// A pack of tickets was bought while the offer was open.
    void ticketPurchased();

private:
    void update() override;
    void onEnable() override;
    void onDisable() override { open = false; }

    static inline Static<bool> open;
};

}  // namespace race
