/*
 * Draws the mission ladder and lets the player look at missions and start the current one. What is
 * locked, current or done is derived by comparing ids with DataController's current mission id.
 * Choosing a point runs buttonRaceClicked(), which fills the card and leaves a scroll target in
 * mapScrollPos; update() then glides there over the next frames, while display() jumps there at
 * once.
 */
#include "modes/missions/missions_controller.h"

#include <charconv>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "modes/freeride/daily_races_controller.h"
#include "modes/freeride/free_ride_controller.h"
#include "modes/missions/missions_manager.h"

namespace modes {
namespace {

using app::DataController;
using menus::MenuController;

// The whole name has to be a number: "12" gives 12, while "12a" and an empty name give none.
std::optional<int> idOf(const Node& point) {
    int id = 0;
    const std::string& name = point.name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return id;
}

void paint(Node& point, std::string_view part, Color color) {
    if (Node* child = point.find(part)) {
        for (ui::Image* image : child->getAllInChildren<ui::Image>()) image->color(color);
    }
}

void show(const Ref<Node>& node, bool on) {
    if (Node* shown = node.get()) shown->setActive(on);
}

void write(const Ref<ui::Text>& label, std::string text) {
    if (ui::Text* shown = label.get()) shown->text(std::move(text));
}

// Null both for an id without a mission and while there is no manager, so callers need only one
// check.
MissionsManager::Mission* missionWithId(int id) {
    MissionsManager* ladder = MissionsManager::instance().get();
    return ladder ? ladder->GetMissionById(id) : nullptr;
}

}  // namespace

bool MissionsController::isOpen() {
    const MissionsController* screen = instance().get();
    return screen && screen->container && screen->container->activeSelf();
}

// For a picture 3000 tall in a window of 720, y = 1500 gives (1500 - 360) / 2280 = 0.5, y = 300
// gives 0, and y = 2800 would give 1.07 and is held at 1. A picture no taller than the window
// returns 0 before the division.
float MissionsController::scrollTarget(float y, float height, float window) {
    if (y < window / 2 || height <= window) return 0;
    return std::min((y - window / 2) / (height - window), 1.f);
}

void MissionsController::display() {
    MenuController::menuState = app::MenuState::MISSIONS_MENU;
    show(container, true);
    refreshPoints();
    buttonGotoCurrentMission();
    // The target that buttonGotoCurrentMission() may just have set is applied at once and then
    // cleared, so update() has nothing left to animate.
    if (mapScroll && mapScrollPos >= 0) mapScroll->verticalNormalizedPosition(mapScrollPos);
    mapScrollPos = -1;
}

void MissionsController::hide() {
    show(container, false);
}

void MissionsController::OnButtonBackClicked() {
    app::playMenuSound(app::AudioType::UI_BACK);
    hide();
    MenuController::menuState = app::MenuState::PLAYNOWSCREEN;
    if (const auto menu = MenuController::instance()) menu->displayActiveScreen();
}

Node* MissionsController::pointOf(int id) const {
    return racePoints ? racePoints->find(std::to_string(id)) : nullptr;
}

void MissionsController::refreshPoints() {
    const int current = DataController::currentMissionId();
    if (mapRing) {
        mapRing->node().setActive(true);
        // Parked here until the loop meets the current point and moves it there.
        mapRing->anchoredPosition({0, 1000});
    }
    // Has to come before scrollToPoint(), which reads this height; display() keeps that order.
    if (mapImage) mapImage->rect().height(mapBackgroundHeigth);
    if (!racePoints) return;
    for (Node* point : racePoints->children()) {
        const std::optional<int> id = idOf(*point);
        if (!id || !missionWithId(*id)) continue;
        // With 5 as the current mission, points from 6 up are locked and 1 to 4 are done. The line
        // part counts as done only below 5, so the current point keeps the plain line colour.
        const Color face = *id > current    ? racePointLocked
                           : *id == current ? racePointCurrent
                                            : racePointDone;
        paint(*point, "bg", face);
        paint(*point, "selected", face);
        paint(*point, "line", *id < current ? racePointDone : racePointLine);
        if (*id == current && mapRing) {
            mapRing->anchoredPosition(point->get<ui::RectTransform>()->anchoredPosition());
        }
    }
    if (!missionWithId(current) && mapRing) mapRing->node().setActive(false);
}

void MissionsController::buttonGotoCurrentMission() {
    DataController::shouldDisplayFirstRaceFromMap(false);
    MissionsManager* ladder = MissionsManager::instance().get();
    const int count = ladder ? ladder->GetNumMissions() : 0;
    // Once the ladder is finished the current id is past the count, and the clamp picks the last
    // point: 101 becomes 100.
    Node* point = pointOf(std::clamp(DataController::currentMissionId(), 0, count));
    ui::Toggle* toggle = point ? point->get<ui::Toggle>() : nullptr;
    if (!toggle) return;
    // Setting a toggle that is already on changes nothing, so the click is run directly. idOf()
    // has a value here because pointOf() found the node by its number.
    if (toggle->isOn()) {
        buttonRaceClicked(*idOf(*point));
    } else {
        toggle->isOn(true);
    }
}

void MissionsController::buttonRaceClicked(int id) {
    Node* point = pointOf(id);
    const ui::Toggle* toggle = point ? point->get<ui::Toggle>() : nullptr;
    // Also drops a call for a point whose toggle is off, so a point losing the choice does not
    // refill the card.
    if (!toggle || !toggle->isOn()) return;
    app::playMenuSound(app::AudioType::UI_CLICK);
    MenuController::cancelOpponentSearch();
    showMission(id);
    scrollToPoint(*point);
}

void MissionsController::scrollToPoint(Node& point) {
    auto* place = point.get<ui::RectTransform>();
    const float height = mapImage ? mapImage->rect().size().y : mapBackgroundHeigth;
    const float window = mapScroll ? mapScroll->rect().size().y : 720;
    if (place) mapScrollPos = scrollTarget(place->anchoredPosition().y, height, window);
}

void MissionsController::update() {
    if (mapScrollPos <= -1 || !mapScroll) return;
    const float now = mapScroll->verticalNormalizedPosition();
    // Each frame covers deltaTime * 5 of the remaining way, 1/12 of it at 60 frames a second. The
    // glide therefore slows as it nears the target, and a gap under 0.001 counts as arrival.
    mapScroll->verticalNormalizedPosition(lerp(now, mapScrollPos, Time::deltaTime() * 5));
    if (std::abs(mapScroll->verticalNormalizedPosition() - mapScrollPos) < 0.001f)
        mapScrollPos = -1;
}

void MissionsController::showMission(int id) {
    const MissionsManager::Mission* mission = missionWithId(id);
    if (!mission) return;
    show(missionInfoContainer, true);
    write(infoMissionTitle, app::term("mission") + " " + std::to_string(id));
    write(infoMissionDescription, mission->title);
    std::string map = enumName(mission->mapType);
    // The map's term key is the enum name in lower case. The parameter is unsigned char because
    // tolower is undefined for negative values other than EOF.
    std::ranges::transform(map, map.begin(), [](unsigned char c) { return std::tolower(c); });
    write(infoMissionMap, app::term(map));
    write(infoMissionPrize, formatThousands(float(mission->prizeValue)) + "©");
    const int current = DataController::currentMissionId();
    const bool allDone = !missionWithId(current);
    // With 5 as the current mission, card 7 shows the lock, card 5 the race button, and card 3
    // both race and done, since the race button starts the current mission whichever card is open.
    // When all are finished, only done is shown.
    show(buttonLock, current < id);
    show(buttonRace, current >= id && !allDone);
    show(buttonDone, id < current);
}

// Does nothing once all missions are finished. The run is stored before the delayed load, so the
// choice is in place when the scene loads.
void MissionsController::OnButtonStartMission() {
    MissionsManager::Mission* mission = missionWithId(DataController::currentMissionId());
    if (!mission) return;
    app::playMenuSound(app::AudioType::UI_CLICK);
    leaveMenuForRace();
    chooseMissionRun(*mission);
    invoke(&MissionsController::loadSceneDelayed, 2, "loadSceneDelayed");
}

void MissionsController::loadSceneDelayed() {
    Scene::load("game");
}

}  // namespace modes
