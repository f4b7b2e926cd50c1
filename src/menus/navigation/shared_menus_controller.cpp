/*
 * Drives the bar shared by the menu screens: it switches the panels and shows coins, tickets,
 * level, VIP icon and player. `start` writes the current values without animation and remembers
 * them in `oldCoins`, `oldTickets` and `oldLevel`. Later change events start routines that run
 * from the remembered value to the new one, which they store as they finish. The panel methods
 * only switch nodes on and off, except that the main menu's pair also switches the back button.
 */
#include "menus/navigation/shared_menus_controller.h"

#include "app/data_controller.h"
#include "app/game_colors.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/cases/case_effects.h"
#include "menus/cases/mini_game_controller.h"
#include "menus/navigation/menu_controller.h"
#include "menus/profile/profile_editor_controller.h"
#include "menus/store/store_controller.h"
#include "modes/racing/racing_controller.h"

namespace menus {
namespace {

using app::DataController, app::GameColors;

// A panel that is not set is skipped, so a scene may leave some out.
void show(const Ref<Node>& panel, bool on) {
    if (panel) panel->setActive(on);
}

void showBackButton(bool on) {
    if (const auto menu = MenuController::instance(); menu && menu->backButtonGO) {
        menu->backButtonGO->setActive(on);
    }
}

}  // namespace

// Maps progress within a level to a fill between 0.08 and 0.92: 0 gives 0.08, 0.5 gives 0.5 and 1
// gives 0.92.
float levelBarFill(float fraction) {
    return 0.08f + 0.84f * fraction;
}

Color blinkColor(Color from, Color to, float elapsed) {
    const float phase = std::fmod(elapsed, 1.f);
    return phase < 0.5f ? lerp(from, to, 2 * phase) : lerp(to, from, 2 * (phase - 0.5f));
}

void SharedMenusController::onEnable() {
    listen(DataController::coinsChanged, &SharedMenusController::updateCoins);
    listen(DataController::ticketsChanged, &SharedMenusController::updateTickets);
    listen(DataController::levelChanged, &SharedMenusController::updateLevel);
    listen(DataController::vipLevelChanged, &SharedMenusController::updateVipLevel);
    listen(DataController::playerNameChanged, &SharedMenusController::updateUserInfo);
    listen(DataController::playerAvatarChanged, &SharedMenusController::updateUserInfo);
}

void SharedMenusController::start() {
    oldCoins = DataController::coins();
    coinsLabel->text(formatThousands(oldCoins));
    oldTickets = DataController::tickets();
    ticketsLabel->text(formatThousands(oldTickets));
    oldLevel = DataController::level();
    levelLabel->text(formatThousands(DataController::playerLevel()));
    // `level()` carries the progress in its fraction: 3.25 with a player level of 3 leaves 0.25
    // for the bar.
    levelBar->fillAmount(levelBarFill(oldLevel - float(DataController::playerLevel())));
    updateVipLevel();
    updateUserInfo();
}

void SharedMenusController::hide() {
    show(containerGO, false);
}
void SharedMenusController::display() {
    show(containerGO, true);
}

// The back button is the opposite of the main menu: hiding one shows the other.
void SharedMenusController::HideMainMenu() {
    show(mainMenu, false);
    showBackButton(true);
}

void SharedMenusController::DisplayMainMenu() {
    show(mainMenu, true);
    showBackButton(false);
}

void SharedMenusController::HideGangsMenu() {
    show(gangsMenu, false);
}
void SharedMenusController::DisplayGangsMenu() {
    show(gangsMenu, true);
}
void SharedMenusController::HideOnlineRacesMenu() {
    show(onlineRacesMenu, false);
}
void SharedMenusController::DisplayOnlineRacesMenu() {
    show(onlineRacesMenu, true);
}
void SharedMenusController::HideMaps() {
    show(maps, false);
}
void SharedMenusController::DisplayMaps() {
    show(maps, true);
}
void SharedMenusController::HideFreeRideMenu() {
    show(freeRideMenu, false);
}
void SharedMenusController::DisplayFreeRideMenu() {
    show(freeRideMenu, true);
}
void SharedMenusController::HidePoliceModeMenu() {
    show(policeModeMenu, false);
}
void SharedMenusController::DisplayPoliceModeMenu() {
    show(policeModeMenu, true);
}
void SharedMenusController::hideCarArea() {
    show(carArea, false);
}
void SharedMenusController::displayCarArea() {
    show(carArea, true);
}

// Hides each of the mode panels and the maps, and brings up the back button by way of
// `HideMainMenu`. The car area stays as it is.
void SharedMenusController::ShowCenterUI() {
    HideMainMenu();
    HideGangsMenu();
    HideFreeRideMenu();
    HideOnlineRacesMenu();
    HidePoliceModeMenu();
    HideMaps();
}

void SharedMenusController::updateCoins() {
    startRoutine(countCoins());
}
void SharedMenusController::updateTickets() {
    startRoutine(countTickets());
}
void SharedMenusController::updateLevel() {
    startRoutine(animateLevel());
}

// A level outside the range of `vipIcons` keeps the icon already shown.
void SharedMenusController::updateVipLevel() {
    const int vip = DataController::playerVipLevel();
    if (vipLevel && vip >= 0 && vip < int(vipIcons.size())) vipLevel->sprite(vipIcons[vip]);
}

// Serves both the name and the avatar event. The name is always written, but the picture stays as
// it was while there is no racing controller, no player data or no photo.
void SharedMenusController::updateUserInfo() {
    usernameLabel->text(plainName(DataController::playerName()));
    const auto racing = modes::RacingController::instance();
    const modes::RacerData* player = racing ? racing->getPlayerData() : nullptr;
    if (userPicture && player && !player->avatar.photo.empty()) {
        userPicture->sprite(ui::Sprite{player->avatar.photo});
    }
}

// Sends the prize from the middle of the screen to the counter. Nothing flies while the bar is
// hidden, as the counter would not be there to receive it.
void SharedMenusController::flyInto(PrizeFlight* flight, const ui::Sprite& sprite,
                                    const ui::Text& count) {
    // The case game flies its prize from the piece that won it.
    if (!flight || !containerGO || !containerGO->activeInHierarchy() ||
        MiniGameController::isOpen())
        return;
    // Canvas units become pixels here, since `screenToWorld` is given a screen position.
    const Vec2 screen = ui::Canvas::size() * ui::Canvas::pixelsPerUnit();
    const Vec3 middle = ui::Canvas::screenToWorld(screen * 0.5f);
    flight->fly(sprite, middle, count.node().position());
}

// Counts the label from the old amount to the new one while it blinks. From 100 to 300, it reads
// 200 halfway through the duration.
Routine SharedMenusController::countCoins() {
    const float start = Time::time();
    const int target = DataController::coins();
    const Color old = GameColors::coinColor;
    coinsLabel->color(old);
    // An unchanged amount counts as rising, so the sound still plays, but the coins fly only for a
    // real gain.
    const bool rising = target >= oldCoins;
    const Color toward = rising ? GameColors::valueIncreaseColor : GameColors::valueDecreaseColor;
    if (rising) {
        app::playMenuSound(app::AudioType::COIN_COUNTING);
        if (target > oldCoins) flyInto(coinParticles.get(), coinSprite, *coinsLabel);
    }
    const int from = oldCoins;
    while (Time::time() < start + *coinChangeAnimationDuration) {
        const float elapsed = Time::time() - start;
        coinsLabel->color(blinkColor(old, toward, elapsed));
        coinsLabel->text(formatThousands(
            lerp(float(from), float(target), elapsed / *coinChangeAnimationDuration)));
        co_await endOfFrame();
    }
    // The last frame of the loop stops short of the target, and a float cannot hold every whole
    // number above 16,777,216, so the exact amount is written at the end.
    coinsLabel->text(formatThousands(target));
    coinsLabel->color(old);
    oldCoins = target;
}

// Works as `countCoins` does, but without a sound.
Routine SharedMenusController::countTickets() {
    const float start = Time::time();
    const int target = DataController::tickets();
    const Color old = GameColors::ticketColor;
    ticketsLabel->color(old);
    const bool rising = target >= oldTickets;
    const Color toward = rising ? GameColors::valueIncreaseColor : GameColors::valueDecreaseColor;
    if (rising && target > oldTickets) flyInto(ticketParticles.get(), ticketSprite, *ticketsLabel);
    const int from = oldTickets;
    while (Time::time() < start + *ticketChangeAnimationDuration) {
        const float elapsed = Time::time() - start;
        ticketsLabel->color(blinkColor(old, toward, elapsed));
        ticketsLabel->text(formatThousands(
            lerp(float(from), float(target), elapsed / *ticketChangeAnimationDuration)));
        co_await endOfFrame();
    }
    ticketsLabel->text(formatThousands(target));
    ticketsLabel->color(old);
    oldTickets = target;
}

Routine SharedMenusController::animateLevel() {
    const float start = Time::time();
    const float target = DataController::level();
    const float from = oldLevel;
    const float floorFrom = std::floor(from);
    int steps = 0;
    const Color glow = levelGlow ? levelGlow->color() : colors::white;
    while (Time::time() < start + *levelChangeAnimationDuration) {
        const float elapsed = Time::time() - start;
        // Measured from the whole level it began at, so the whole part of `v` is the number of
        // levels passed.
        const float v = lerp(from, target, elapsed / *levelChangeAnimationDuration) - floorFrom;
        // Takes at most one step a frame; if a long frame passes several levels, the next frames
        // catch up one by one.
        if (v - float(steps) >= 1) {
            ++steps;
            levelLabel->text(std::to_string(int(floorFrom) + steps));
        }
        levelBar->fillAmount(levelBarFill(v - float(steps)));
        if (levelGlow) {
            // Each second the glow rises towards 0.6 and then fades towards 0. The alpha is read
            // back from the glow every frame, so each step builds on the last, and the weight
            // grows from 0 to 0.5 within each half.
            const float phase = std::fmod(elapsed, 1.f);
            const float alpha = phase < 0.5f ? lerp(levelGlow->color().a, 0.6f, phase)
                                             : lerp(levelGlow->color().a, 0.f, phase - 0.5f);
            levelGlow->color(glow.withAlpha(alpha));
        }
        co_await endOfFrame();
    }
    // Sets the final level outright, whatever number of steps the loop got through.
    levelLabel->text(std::to_string(DataController::playerLevel()));
    levelBar->fillAmount(levelBarFill(target - float(DataController::playerLevel())));
    oldLevel = target;
}

// The store's buttons; a search for an online opponent ends as the store opens.

namespace {

// Makes no check for a running search of its own: the cancel call is made on each press, whichever
// page opens.
void openStore(StoreTypes page) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    StoreController::display(page);
    MenuController::cancelOpponentSearch();
}

}  // namespace

void SharedMenusController::buttonCoinClicked() {
    openStore(StoreTypes::Coin);
}

void SharedMenusController::buttonTicketClicked() {
    openStore(StoreTypes::Ticket);
}

void SharedMenusController::buttonVipLevelClicked() {
    openStore(StoreTypes::Vip);
}

}  // namespace menus
