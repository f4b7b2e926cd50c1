/*
 * Fills and shows the screen seen before a race or during a plain load, and keeps a separate
 * loading overlay that outlives scenes. display chooses between the plain panel and the race
 * panel; for a race, setRacers fills the player's card and then either the single online opponent
 * or one card for each listed rival. The data comes from the current race, the roster and the
 * online match. Photos of the bikes are taken on the way and stored outside this screen, for the
 * results.
 */
#include "app/loading_controller.h"

#include <stdexcept>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/utilities.h"
#include "menus/showcase/multi_player_render_camera.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/racing/racing_controller.h"

namespace app {
namespace {

using modes::RaceData, modes::RacerData, modes::RacingController;

// An unset reference is skipped here and in setText, so a scene may leave out widgets that it does
// not use.
void setActive(const Ref<Node>& node, bool on) {
    if (Node* shown = node.get()) shown->setActive(on);
}

void setText(const Ref<ui::Text>& label, std::string text) {
    if (ui::Text* shown = label.get()) shown->text(std::move(text));
}

// The code "TR" gives "flags/tr.png"; an empty code gives an empty sprite instead of a path
// without a name.
ui::Sprite flagSprite(const std::string& code) {
    return code.empty() ? ui::Sprite{}
                        : ui::Sprite::staged("flags/" + engine::toLower(code) + ".png");
}

/// Shows the still, or the empty frame under it when there is none.
void showStill(const Ref<ui::RawImage>& image, const std::shared_ptr<render::Texture>& still) {
    ui::RawImage* shown = image.get();
    if (!shown) return;
    shown->node().setActive(bool(still));
    if (still) shown->texture(still);
}

/// The rival's machine, taken by the snapshot camera the first time the rival is shown and kept
/// with the roster for the race's results.
const std::shared_ptr<render::Texture>& machineOf(RacerData& racer) {
    // Without a snapshot camera the photo stays null and the next call tries again. The result
    // refers to the roster's own entry, so it is valid only as long as racer is.
    if (!racer.vehiclePhoto) {
        if (auto camera = menus::MultiPlayerRenderCamera::instance()) {
            racer.vehiclePhoto = camera->getVehicleTexture(racer.vehicleName);
        }
    }
    return racer.vehiclePhoto;
}

std::string levelText(int level) {
    return term("Level") + " " + std::to_string(level);
}

}  // namespace

// Does nothing in a scene without this screen. isOnline counts only when isRace is true.
void LoadingController::display(bool isRace, bool isOnline) {
    LoadingController* screen = instance().get();
    if (!screen) return;
    setActive(screen->flagContainer, true);
    if (!isRace) {
        setActive(screen->loadingContainer, true);
        return;
    }
    if (!screen->racingContainer) throw std::logic_error("this scene has no pre-race panel");
    // Filled before the panel is switched on, so if setRacers throws, the race panel has not been
    // opened by this call.
    screen->setRacers(isOnline);
    setActive(screen->racingContainer, true);
}

void LoadingController::hide() {
    LoadingController* screen = instance().get();
    if (!screen) return;
    setActive(screen->loadingContainer, false);
    setActive(screen->racingContainer, false);
    setActive(screen->flagContainer, false);
}

bool LoadingController::isOpen() {
    LoadingController* screen = instance().get();
    if (!screen) return false;
    // The flag container is not asked, since it accompanies both panels and does not by itself
    // mean that the screen is open.
    const auto open = [](const Ref<Node>& node) { return node && node->activeSelf(); };
    return open(screen->loadingContainer) || open(screen->racingContainer);
}

// Needs a current race even online, where the prize and the mode's texts are blanked and the
// rivals come from the match instead of the race's list. Broken race data throws instead of
// showing a half-filled panel.
void LoadingController::setRacers(bool isOnlineMode) {
    RacingController* catalogue = RacingController::instance().get();
    const RaceData* race = catalogue ? catalogue->currentRace() : nullptr;
    if (!race) throw std::logic_error("the pre-race panel needs a current race");
    if (isOnlineMode) {
        setText(prize, "");
        setText(title, "");
        setText(comment, "");
    } else {
        // The mode's name becomes part of the text keys: NoTraffic gives "race_opt_notraffic" and
        // "race_comment_notraffic".
        const std::string mode = engine::toLower(enumName(race->raceMode));
        setText(prize, formatThousands(race->prizeCoin));
        setText(title, term("race_opt_" + mode));
        setText(comment, term("race_comment_" + mode));
    }
    setActive(vsContainer, !race->racers.empty());
    fillPlayer();
    // All rival cards are hidden first, so that none stays from an earlier race with more rivals
    // or of the other kind.
    setActive(opponent.container, false);
    for (RacerLoadingUI& card : racers) setActive(card.container, false);
    if (isOnlineMode) {
        fillOpponent();
        return;
    }
    // Checked before the loop, which uses the same index for the race's list and for the cards.
    if (race->racers.size() > racers.size()) {
        throw std::logic_error("the race lists more rivals than the panel has cards");
    }
    for (std::size_t i = 0; i < race->racers.size(); ++i) {
        RacerData* racer = catalogue->getRacerDataFromName(race->racers[i]);
        if (!racer) throw std::logic_error("a rival of the race is not on the roster");
        fillRival(racers[i], *racer, *race);
    }
}

// Called from setRacers, which has already found the RacingController; that is why its instance is
// used here without a test.
void LoadingController::fillPlayer() {
    setActive(player.container, true);
    const RacerData* self = RacingController::instance()->getPlayerData();
    if (!self) throw std::logic_error("the roster has no player");
    showPicture(player.photo, ui::Sprite{self->avatar.avatar});
    // The roster leaves the player's name to the profile, which a new player has not filled.
    std::string name = self->avatar.name.empty() ? DataController::playerName() : self->avatar.name;
    // The name falls back in steps: the roster's, then the profile's, then the translated word for
    // "you".
    setText(player.name, name.empty() ? term("you") : std::move(name));
    showPicture(player.flag, flagSprite(self->avatar.flag));
    setText(player.level, levelText(DataController::playerLevel()));
    showPicture(player.stars, star, true);
    // The player's bike as its card describes it, kept for the race's result.
    if (auto camera = menus::MultiPlayerRenderCamera::instance()) {
        ApplicationController::playerCarPhoto =
            camera->getCarTexture(*modes::MultiplayerConnection::CarData);
        showStill(playerCar, *ApplicationController::playerCarPhoto);
    }
}

void LoadingController::fillOpponent() {
    const auto& match = *modes::MultiplayerConnection::GameData;
    // setRacers has already hidden the opponent's card, so returning here leaves it hidden.
    if (!match) return;  // the race goes on without the card
    const modes::GameUserData& rival = match->Opponent;
    setActive(opponent.container, true);
    setText(opponent.name, rival.Name);
    const Ref<ApplicationController> application = ApplicationController::instance();
    const CountryData* country =
        application ? application->getCountryFromCode(rival.Country) : nullptr;
    // Stays empty when the scene has no ApplicationController or the country code is not found.
    showPicture(opponent.flag, country ? country->flag : ui::Sprite{});
    setText(opponent.level, levelText(rival.Level));
    showPicture(opponent.stars, star, true);
    // The opponent's bike as its card describes it, kept for the duel's result.
    if (auto camera = menus::MultiPlayerRenderCamera::instance()) {
        modes::MultiplayerConnection::OpponentCarPicture = camera->getCarTexture(rival.CarData);
        showStill(opponentCar, *modes::MultiplayerConnection::OpponentCarPicture);
    }
    setText(opponent.pr, std::to_string(rival.CarData.CarPR));
}

// Takes the roster's entry itself, not a copy, because machineOf stores the photo in it. The level
// is blanked, and the rating is worked out for this race.
void LoadingController::fillRival(RacerLoadingUI& card, RacerData& racer, const RaceData& race) {
    setActive(card.container, true);
    setText(card.name, racer.avatar.name);
    showPicture(card.stars, ui::Sprite{racer.stars}, true);
    setText(card.level, "");
    showPicture(card.photo, ui::Sprite{racer.avatar.avatar});
    showPicture(card.flag, flagSprite(racer.avatar.flag));
    setText(card.pr, std::to_string(racer.ratingIn(race)));
    showStill(card.car, machineOf(racer));
}

// Builds the overlay on the first call and returns the same manager afterwards. If that manager is
// ever destroyed, the reference in made tests empty and the next call builds a new one.
LoadinManager& LoadinManager::Instance() {
    if (LoadinManager* known = (*made).get()) return *known;
    Node& node = Scene::create("LoadinManager");
    auto& manager = node.add<LoadinManager>();
    Node& overlay = Templates::instantiate("Loading", &node);
    // The overlay starts hidden and appears only through show. Being a child of the kept node, it
    // stays with the manager across scene loads.
    overlay.setActive(false);
    manager.loadingUI = overlay;
    Scene::keep(node);
    made = Ref<LoadinManager>(manager);
    return manager;
}

void LoadinManager::show() {
    setActive(loadingUI, true);
}

void LoadinManager::hide() {
    setActive(loadingUI, false);
}

}  // namespace app
