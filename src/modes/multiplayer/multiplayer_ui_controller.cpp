/*
 * Follows both riders of a duel from the start to the result cards. begin() switches the screen
 * on, binds names and rows and clears the last race; update() then ranks both bikes and, through
 * UpdateCursor, notices a finish. The player's finish leads to endRacing, which settles isWin and
 * the places still open before it asks GameController to show the end. displayRaceEnd relies on
 * those values: it fills the cards at once and uploads the ride half a second later. racerCursors
 * carries the state throughout, and raceEnded freezes a rider's place and time.
 */
#include "modes/multiplayer/multiplayer_ui_controller.h"

#include <cmath>

#include "app/application_controller.h"
#include "app/car_data.h"
#include "app/data_controller.h"
#include "app/game_colors.h"
#include "app/localization_terms.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "race/bike/car_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/traffic_controller.h"

namespace modes {
namespace {

using app::ApplicationController, app::DataController, app::GameStatus, app::GameType;
using race::GameController;

void write(const Ref<ui::Text>& label, const std::string& text) {
    if (ui::Text* each = label.get()) each->text(text);
}

void show(const Ref<Node>& node, bool visible) {
    if (Node* each = node.get()) each->setActive(visible);
}

// For components, whose node is what gets switched. A Ref<Node> still picks the plain overload
// above, since a non-template function wins over an equally good template.
template <class T>
void show(const Ref<T>& part, bool visible) {
    if (T* each = part.get()) each->node().setActive(visible);
}

/// A rider's name in its label, shrunk as far as the label's style allows and then cut short with
/// an ellipsis, so that a long name never runs out over what lies beside it. A name that the font
/// cannot draw whole is left as it is.
void writeName(const Ref<ui::Text>& label, const std::string& name) {
    ui::Text* text = label.get();
    if (!text) return;
    text->text(name);
    std::string cut = name;
    // Each pass drops one character and measures again, so the loop ends when the text fits or
    // nothing is left to drop.
    while (!text->fits() && !cut.empty()) {
        // UTF-8 continuation bytes have the form 10xxxxxx. They go first and the lead byte after
        // them, so a character is never split: "é" is C3 A9, and A9 falls here, C3 on the next
        // line.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
            cut.pop_back();
        if (!cut.empty()) cut.pop_back();
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        // An empty cut means that not even one character fitted with the ellipsis; the full name
        // goes back and the loop stops.
        text->text(cut.empty() ? name : cut + "\u2026");
    }
}

/// The flag and the name of the rider's country, in the player's language; nothing for a code
/// that the game does not know.
void showCountry(const DuelCard& card, const app::CountryData* country) {
    write(card.flag, country ? app::term(country->code) : std::string{});
    if (ui::Image* flag = card.flagImage.get()) {
        flag->node().setActive(country != nullptr);
        if (country) flag->sprite(country->flag);
    }
}

// Null while that bike does not exist, so callers test the result before using it.
race::CarController* bikeOf(std::size_t k) {
    return (k == 0 ? *GameController::carController : *GameController::opponentController).get();
}

}  // namespace

std::string MultiPlayerUIController::timeToString(float time, bool showZero) {
    // Written as a negation so that NaN gives dashes too, along with zero and negative times.
    if (!(time > 0) && !showZero) return "--:--:--";
    return raceTimeText(time);
}

void MultiPlayerUIController::countWin(app::LevelType map) {
    DataController::wins(DataController::wins() + 1);
    // The counters' numbers do not follow LevelType: Winter is the third here and City the fourth.
    // A map without a counter still adds to the total above.
    const app::Stored<int>* counter = nullptr;
    switch (map) {
        case app::LevelType::Village: counter = &DataController::multiplayerMap1WonCount; break;
        case app::LevelType::Desert: counter = &DataController::multiplayerMap2WonCount; break;
        case app::LevelType::Winter: counter = &DataController::multiplayerMap3WonCount; break;
        case app::LevelType::City: counter = &DataController::multiplayerMap4WonCount; break;
        default: break;
    }
    if (counter) (*counter)((*counter)() + 1);
}

bool MultiPlayerUIController::isOpen() const {
    const Node* container = raceEndContainer.get();
    return container && container->activeSelf();
}

void MultiPlayerUIController::start() {
    // The race decides its game type on its own first frame: until it has, the stored choice
    // tells whether this is a duel.
    if (ApplicationController::currentGameType != GameType::Multiplayer &&
        DataController::selectedGameType() != GameType::Multiplayer) {
        show(racingContainer, false);
        // Stops update() from running; begin() enables the screen again once a duel's bikes are
        // there.
        enabled(false);
    }
}

void MultiPlayerUIController::begin() {
    enabled(true);
    show(racingContainer, true);
    SetPlayers();
}

void MultiPlayerUIController::SetPlayers() {
    const auto& match = *MultiplayerConnection::GameData;
    racerCursors[1].label = RacerLabels::Racer1;
    // Without match data the opponent's name stays empty, and the marker's label below then keeps
    // the text it had.
    racerCursors[1].name = match ? match->Opponent.Name : std::string{};
    racerCursors[0].label = RacerLabels::Player;
    racerCursors[0].name = DataController::playerName();
    if (racerCursors[0].name.empty()) racerCursors[0].name = app::term("you");
    for (std::size_t k = 0; k < 2; ++k) {
        RacerCursor& cursor = racerCursors[k];
        // The scene's references are taken over here, so this loop has to run before resetRace(),
        // which writes through cursor.row.
        cursor.row = listRows[k];
        cursor.progressPoint = progressPoints[k];
        // The opponent's name is shown as it is, never read as markup.
        if (ui::Text* name = cursor.row.name.get()) name->editStyle().richText = false;
        writeName(cursor.row.name, cursor.name);
        if (ui::Text* name = cursor.row.name.get(); name && k == 0) {
            name->color(app::GameColors::racePlayerColor);
        }
    }
    if (ui::Text* marker = racerCursorName.get()) {
        marker->editStyle().richText = false;
        if (!racerCursors[1].name.empty()) writeName(racerCursorName, racerCursors[1].name);
    }
    write(titleLabel, app::term("multiplayer"));
    resetRace();
}

void MultiPlayerUIController::resetRace() {
    write(playerPosition, "0");
    // Kilometres, as getDistance() is compared with it directly. At 0 the distance test for a
    // finish and the progress bar are both skipped, which also avoids a division by zero.
    totalRaceDistance = float(MultiplayerConnection::SelectedRoomType->TargetDistance);
    for (std::size_t k = 0; k < 2; ++k) {
        RacerCursor& cursor = racerCursors[k];
        cursor.raceEnded = false;
        cursor.finalPos = 0;
        cursor.finalTime = 0;
        // Before the first ranking the player's row shows second place and the opponent's first.
        write(cursor.row.position, k == 0 ? "2" : "1");
        show(cursor.row.cross, false);
        show(cursor.row.flag, false);
    }
    if (ui::CanvasGroup* marker = racerCursorGroup.get()) marker->alpha(0);
    show(raceEndContainer, false);
}

float MultiPlayerUIController::distanceOf(std::size_t k) const {
    const race::CarController* bike = bikeOf(k);
    return bike ? bike->getDistance() : 0.f;
}

int MultiPlayerUIController::getRacePosition(std::size_t k) const {
    // Built anew on each call from the live distances and the places already fixed. The entries
    // stand in racer order, so k means the same rider in both lists.
    std::vector<Standing> standings;
    for (std::size_t each = 0; each < 2; ++each) {
        standings.push_back({distanceOf(each), racerCursors[each].finalPos, false});
    }
    return racePosition(standings, k);
}

void MultiPlayerUIController::update() {
    if (!GameController::isDuel()) {
        show(racingContainer, false);
        enabled(false);
        return;
    }
    if (!racerCursors[0].raceEnded) write(playerPosition, std::to_string(getRacePosition(0)));
    // The player goes first: the opponent's gap needs this frame's playerDistance, and when both
    // cross the line in one frame the player takes first place. The flag is read again for each
    // rider because the player's finish closes the opponent's entry too.
    for (std::size_t k = 0; k < 2; ++k) {
        if (!racerCursors[k].raceEnded) UpdateCursor(k, getRacePosition(k));
    }
}

void MultiPlayerUIController::UpdateCursor(std::size_t k, int position) {
    RacerCursor& cursor = racerCursors[k];
    if (*GameController::gameStatus == GameStatus::INGAME) {
        write(cursor.row.position, std::to_string(position));
        // Places count from 1 and sibling indices from 0, so the leader's row moves to index 0.
        if (Node* row = cursor.row.node.get()) row->siblingIndex(position - 1);
    }
    const float distance = distanceOf(k);
    if (k == 0) playerDistance = distance;
    // The opponent's ride has its own finish, also when its last sample falls short of the line.
    const bool replayedFinish = k == 1 && *GameController::multiplayerOpponentFinishTime > 0;
    if (!cursor.raceEnded &&
        ((totalRaceDistance > 0 && distance >= totalRaceDistance) || replayedFinish)) {
        racerReachedFinish(k);
    }
    if (ui::RectTransform* point = cursor.progressPoint.get(); point && totalRaceDistance > 0) {
        Vec2 at = point->anchoredPosition();
        // Capped at 1 so that a bike past the line stays at the bar's end: 1.2 km of 2 km puts the
        // point at 0.6 of progressBarSize.
        at.x = std::min(distance / totalRaceDistance, 1.f) * progressBarSize;
        point->anchoredPosition(at);
    }
    if (k == 1) placeMarker(distance - playerDistance);
}

/// The marker floats over the opponent's bike while it is up to 150 m ahead.
void MultiPlayerUIController::placeMarker(float gap) {
    ui::CanvasGroup* group = racerCursorGroup.get();
    ui::RectTransform* marker = racerCursor.get();
    const render::Camera* camera = render::Camera::main();
    const race::CarController* opponent = bikeOf(1);
    if (!group || !marker) return;
    // The gap is in kilometres, so 0.15 is the 150 m. A negative gap means that the opponent is
    // behind the player.
    if (gap > 0.15f || gap < 0 || !camera || !opponent || racerCursors[1].raceEnded) {
        group->alpha(0);
        return;
    }
    // Two units above the bike's position, so that the marker floats over the rider.
    const Vec3 view = camera->worldToViewportPoint(opponent->getPosition() + Vec3{0, 2, 0});
    // A point without positive depth is not in front of the camera, and its x and y would put the
    // marker in a false place.
    if (!(view.z > 0)) {
        group->alpha(0);
        return;
    }
    const Vec2 anchor{clamp(view.x, 0, 1), view.y};
    marker->anchors(anchor);
    // Size and opacity both fade with depth: at 60 units k is 0.5 for both, while at 30 or nearer
    // the marker is fully opaque and its scale stops at 0.9.
    const float k = clamp(30 / view.z, 0, 1);
    marker->node().localScale(Vec3{std::min(k, 0.9f)});
    group->alpha(k);
}

void MultiPlayerUIController::racerReachedFinish(std::size_t k) {
    RacerCursor& cursor = racerCursors[k];
    if (cursor.raceEnded) return;
    // The run clock at the moment the finish is noticed, for either rider.
    cursor.finalTime = GameController::gameTime();
    // Whoever reaches the line first holds the first place left.
    cursor.finalPos = racerCursors[1 - k].finalPos == 1 ? 2 : 1;
    cursor.raceEnded = true;
    show(cursor.row.flag, true);
    if (k == 1) {
        if (ui::CanvasGroup* marker = racerCursorGroup.get()) marker->alpha(0);
    }
    // The duel ends with the player's finish, not the opponent's: after losing the line the player
    // rides on to second place. None leaves the result to the places.
    if (k == 0) endRacing(RacingUIController::RaceState::None);
}

void MultiPlayerUIController::endRacing(RacingUIController::RaceState state) {
    // recordMultiDelayed sets GAMEOVER, so a call after that cannot change a result already sent.
    if (*GameController::gameStatus == GameStatus::GAMEOVER) return;
    for (std::size_t k = 0; k < 2; ++k) {
        RacerCursor& cursor = racerCursors[k];
        if (cursor.raceEnded) continue;
        // Reached by a rider who has not crossed the line. The place comes from the current
        // ranking, and a finish time of 0 later shows as dashes.
        cursor.finalPos = getRacePosition(k);
        cursor.raceEnded = true;
        show(cursor.row.flag, true);
        cursor.finalTime = k == 0 ? *GameController::multiplayerSelfFinishTime
                                  : *GameController::multiplayerOpponentFinishTime;
    }
    using State = RacingUIController::RaceState;
    // Win decides by itself, None goes by the player's place, and every other state is a loss
    // whatever the places say.
    isWin = state == State::Win || (state == State::None && racerCursors[0].finalPos == 1);
    if (GameController* run = GameController::instance().get()) run->displayRaceEnd(false);
}

void MultiPlayerUIController::displayRaceEnd() {
    invoke(&MultiPlayerUIController::recordMultiDelayed, 0.5f, "recordMultiDelayed");
    // Runs at once in spite of its name; only the upload and the clean-up of the road wait half a
    // second.
    displayRaceEndDelayed();
}

void MultiPlayerUIController::displayRaceEndDelayed() {
    // Each call adds a win, so this has to run once for a duel. isWin must already be settled by
    // endRacing.
    if (isWin) countWin(ApplicationController::currentLevelType);
    for (std::size_t k = 0; k < 2; ++k) fillCard(k);
    show(winnerLabel, *isWin);
    show(loserLabel, !*isWin);
    show(racingContainer, false);
    show(clickArea, true);
    show(raceEndContainer, true);
    invoke(&MultiPlayerUIController::enableRaceEndMenus, 0.5f, "enableRaceEndMenus");
}

void MultiPlayerUIController::fillCard(std::size_t k) {
    const DuelCard& card = raceResults[k];
    const RacerCursor& cursor = racerCursors[k];
    const auto& match = *MultiplayerConnection::GameData;
    writeName(card.name, cursor.name);
    write(card.number, std::to_string(cursor.finalPos));
    write(card.time, timeToString(cursor.finalTime, false));
    const ApplicationController* application = ApplicationController::instance().get();
    // An opponent without match data gets neither country, level nor rating; those labels stay as
    // they are.
    if (k == 1 && match) {
        showCountry(
            card, application ? application->getCountryFromCode(match->Opponent.Country) : nullptr);
        write(card.level, app::term("Level") + " " + std::to_string(match->Opponent.Level));
        write(card.rating, "PR " + std::to_string(match->Opponent.CarData.CarPR));
    } else if (k == 0) {
        showCountry(card, application
                              ? application->getCountryFromCode(DataController::playerCountry())
                              : nullptr);
        write(card.level, app::term("Level") + " " + std::to_string(DataController::playerLevel()));
        write(card.rating, "PR " + std::to_string(ApplicationController::getCarWithModel(
                                                      *ApplicationController::playerCar)
                                                      .currentPR()));
        write(card.outcome, app::term(*isWin ? "youwin" : "youlose"));
    }
    const auto& picture = k == 0 ? *ApplicationController::playerCarPhoto
                                 : *MultiplayerConnection::OpponentCarPicture;
    if (ui::RawImage* car = card.car.get()) {
        car->texture(picture);
        // With no picture the image is hidden rather than left as a blank rectangle.
        car->node().setActive(picture != nullptr);
    }
    const bool first = cursor.finalPos == 1;
    show(card.glow, first);
    const Color tone =
        first ? app::GameColors::racerWinnerColors : app::GameColors::racerLoserColors;
    if (ui::Image* frame = card.frame.get()) frame->color(tone);
    if (Node* node = card.node.get()) node->localScale(Vec3{first ? 1.1f : 1.f});
}

void MultiPlayerUIController::enableRaceEndMenus() {
    if (GameController* run = GameController::instance().get()) run->hideFlagAnimation();
    race::TrafficController::hideTraffic();
    // The bike may be gone by the time this delayed call runs.
    if (race::CarController* bike = bikeOf(0)) bike->stopCar();
}

/// The ride goes up whole, or, when a replayed crash touched the player's road, without its
/// recording: it would not be the ride that the player made.
void MultiPlayerUIController::recordMultiDelayed() {
    GameController::gameStatus = GameStatus::GAMEOVER;
    const auto connection = MultiplayerConnection::Instance();
    if (GameController::isRecording) {
        // Both strings live only to the end of this block, so the pointers given to SaveGame are
        // good for the call itself.
        const std::string positions = packPositions(*GameController::multiplayerDataCar);
        const std::string events = packEvents(*GameController::multiplayerDataEvents);
        connection->SaveGame(&positions, &events, isWin, true);
        GameController::isRecording = false;
    } else {
        connection->SaveGame(nullptr, nullptr, isWin, true);
    }
}

void MultiPlayerUIController::buttonContinueClicked() {
    show(clickArea, false);
    show(raceEndContainer, false);
    // Hands the flow back to the run, which shows its own game-over screen.
    if (GameController* run = GameController::instance().get()) run->displayGameOver();
}

}  // namespace modes
