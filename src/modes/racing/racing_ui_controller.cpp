/*
 * Runs the on-screen side of a race: standings, progress bar, name tags, timers, eliminations and
 * the results. start picks the race from RacingController and fills racerCursors, where index 0 is
 * the player and the rivals follow in grid order; the lists of rows, tags, points and result cards
 * share that index. lateUpdate then fixes the place and time of whoever reaches the line and runs
 * the timers. endRacing settles the remaining places, then the win, and leads to either the
 * extra-life offer or the end of the run; displayRaceEnd shows the results and moves the career
 * on. When active is false there may be no currentRace, so methods that can be called from outside
 * test it first.
 */
#include "modes/racing/racing_ui_controller.h"

#include <algorithm>
#include <cmath>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/game_colors.h"
#include "app/localization_terms.h"
#include "app/utilities.h"
#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "menus/daily/daily_bonus_controller.h"
#include "modes/racing/racing_controller.h"
#include "race/bike/car_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "services/analytics/analytics.h"
#include "services/publisher/game_event.h"
#include "services/publisher/qv_game_sdk_manager.h"

namespace modes {
namespace {

using app::ApplicationController, app::DataController, app::GameColors, app::GameStatus,
    app::RaceMode;
using engine::toLower, engine::replaceAll;
using race::GameController;

constexpr Color playerColor = engine::rgb(0xffb21f), eliminatedColor = engine::rgb(0x8a2f2f);
constexpr Color rowColor = engine::rgb(0x1b2130);

// A label that is not set in the scene is passed over, so a layout may leave out parts; show does
// the same for nodes.
void write(const Ref<ui::Text>& text, const std::string& value) {
    if (ui::Text* label = text.get()) label->text(value);
}
void show(const Ref<Node>& node, bool on) {
    if (Node* each = node.get()) each->setActive(on);
}

// With no texture the image is hidden, and the old one stays in it unseen.
void still(const Ref<ui::RawImage>& image, const std::shared_ptr<render::Texture>& texture) {
    ui::RawImage* shown = image.get();
    if (!shown) return;
    shown->node().setActive(bool(texture));
    if (texture) shown->texture(texture);
}

ui::Sprite flagSprite(const std::string& code) {
    return code.empty() ? ui::Sprite{} : ui::Sprite::staged("flags/" + toLower(code) + ".png");
}

bool inGame() {
    return GameController::gameStatus == GameStatus::INGAME;
}

}  // namespace

// One more than the number of riders still in the race who are further on, then moved past places
// already given out. With distances 1.2, 1.5 and 0.9 the first rider is second. If the rider at
// 1.5 has finished with place 1, the others still come out as 2 and 3. Meant for a rider whose
// finalPos is still 0, as one already placed would be pushed past its own place.
int racePosition(const std::vector<Standing>& standings, std::size_t k) {
    int position = 1;
    for (std::size_t other = 0; other < standings.size(); ++other) {
        if (other != k && !standings[other].eliminated &&
            standings[other].distance > standings[k].distance) {
            position += 1;
        }
    }
    // A finalPos of 0 stands for no place yet and never matches, since the search starts at 1.
    const auto taken = [&](int p) {
        return std::ranges::any_of(standings, [p](const Standing& s) { return s.finalPos == p; });
    };
    while (taken(position)) position += 1;
    return position;
}

// Gives the size of the list when everyone is eliminated, which callers must test before using it
// as an index. Between riders with equal places the one with the lower index is chosen.
std::size_t lastInRace(const std::vector<Standing>& standings) {
    std::size_t last = standings.size();
    int worst = 0;
    for (std::size_t k = 0; k < standings.size(); ++k) {
        if (standings[k].eliminated) continue;
        const int position = racePosition(standings, k);
        if (position > worst) worst = position, last = k;
    }
    return last;
}

// Minutes, seconds and hundredths: 83.456 becomes 83456 ms and reads 01:23:45. Rounding to whole
// milliseconds comes before the split, so 59.9996 carries over to 01:00:00 instead of showing 60
// seconds. The last digit is cut off, not rounded.
std::string raceTimeText(float seconds) {
    const long long ms = std::llround(double(seconds) * 1000);
    return fmt::format("{:02}:{:02}:{:02}", ms / 60000, ms / 1000 % 60, ms % 1000 / 10);
}

bool RacingUIController::isOpen() const {
    return raceEndContainer && raceEndContainer->activeSelf();
}

// Built afresh at each call and in the order of racerCursors, so a place fixed a moment ago
// already counts in the next one worked out.
std::vector<Standing> RacingUIController::standings() const {
    std::vector<Standing> all;
    for (const RacerCursor& cursor : racerCursors) {
        all.push_back({distanceOf(cursor), cursor.finalPos, cursor.eliminated});
    }
    return all;
}

/// The rivals' vehicles join the road with the traffic, which may come after the race's set-up.
void RacingUIController::findVehicles() {
    RacingController* racing = RacingController::instance().get();
    if (!racing) return;
    // Starts at 1 because the player rides the bike and has no AI vehicle. A rival without a
    // vehicle counts as having covered no distance, so the search goes on each frame until it is
    // found.
    for (std::size_t k = 1; k < racerCursors.size(); ++k) {
        RacerCursor& cursor = racerCursors[k];
        if (!cursor.aiController)
            cursor.aiController = racing->getAiControllerForRacer(cursor.label);
    }
}

// In kilometres, whereas RaceData gives the race's length in metres; comparisons between the two
// multiply this by 1000.
float RacingUIController::distanceOf(const RacerCursor& cursor) const {
    if (cursor.label == RacerLabels::Player) {
        const race::CarController* bike = (*GameController::carController).get();
        return bike ? bike->getDistance() : 0.f;
    }
    const race::AIController* vehicle = cursor.aiController.get();
    return vehicle ? vehicle->getDistance() : 0.f;
}

// Set-up

void RacingUIController::start() {
    active = ApplicationController::currentGameType == app::GameType::Racing;
    RacingController* racing = RacingController::instance().get();
    // Points into the controller's own lists, which have to stay in place while the race is shown.
    currentRace = racing ? racing->currentRace() : nullptr;
    if (!active || !currentRace) {
        active = false;
        show(racingContainer, false);
        return;
    }
    show(racingContainer, true);
    // Must come before resetRace, which walks the cursors that are made here.
    setUpParticipants();
    write(titleLabel,
          fmt::format("{}. {}", currentRace->id + 1,
                      app::term("race_opt_" + toLower(enumName(currentRace->raceMode)))));
    show(bonusContainer, currentRace->bonusType != RaceBonusType::None);
    resetRace();
    services::Analytics::LogEvent(
        "levelStarted",
        {{"mode", std::string{enumName(currentRace->raceMode)}},
         {"race_type", std::string{enumName(*ApplicationController::currentGameType)}},
         {"level_id", std::to_string(currentRace->id)},
         {"map", std::string{enumName(*ApplicationController::currentLevelType)}},
         {"bike_id", *ApplicationController::playerCar},
         {"control_type", std::string{enumName(DataController::controlMode())}}});
}

void RacingUIController::setUpParticipants() {
    RacingController& racing = *RacingController::instance();
    // Assigning new cursors drops the vehicles and screen parts of any earlier race.
    racerCursors.assign(currentRace->racers.size() + 1, {});
    // The screen may have fewer rows, tags or points than there are riders; each is taken only if
    // it exists, and a rider without one still takes part in the standings.
    for (std::size_t k = 0; k < racerCursors.size(); ++k) {
        RacerCursor& cursor = racerCursors[k];
        cursor.label = k == 0 ? RacerLabels::Player : currentRace->racers[k - 1];
        const RacerData* data = racing.getRacerDataFromName(cursor.label);
        cursor.name = data ? data->avatar.name : std::string{};
        if (k == 0) {
            cursor.name = DataController::playerName();
            if (cursor.name.empty()) cursor.name = app::term("you");
        }
        // Often empty this early; findVehicles fills it in later.
        if (k > 0) cursor.aiController = racing.getAiControllerForRacer(cursor.label);
        // Until "go" every place reads the grid: the player starts last, the last rival first.
        const std::string gridPlace = std::to_string(racerCursors.size() - k);
        if (k < listRows.size()) {
            cursor.row = listRows[k];
            write(cursor.row.name, cursor.name);
            write(cursor.row.position, gridPlace);
            if (ui::Image* photo = cursor.row.photo.get(); photo && data) {
                photo->sprite(ui::Sprite{data->avatar.avatar});
            }
        }
        if (k < progressPoints.size()) cursor.progressPoint = progressPoints[k];
        if (k < cursors.size()) {
            cursor.cursor = cursors[k];
            write(cursor.cursor.name, cursor.name);
            write(cursor.cursor.rank, gridPlace);
        }
    }
    // Spare tags, rows and points are hidden here once, since resetRace and the frame updates
    // touch only those that belong to a rider.
    for (std::size_t k = racerCursors.size(); k < cursors.size(); ++k) {
        if (ui::CanvasGroup* group = cursors[k].group.get()) group->alpha(0);
    }
    for (std::size_t k = 0; k < listRows.size(); ++k)
        show(listRows[k].node, k < racerCursors.size());
    for (std::size_t k = 0; k < progressPoints.size(); ++k) {
        if (auto* point = progressPoints[k].get()) point->node().setActive(k < racerCursors.size());
    }
}

void RacingUIController::resetRace() {
    if (!active) return;
    write(playerPosition, "0");
    const bool elimination = currentRace->raceMode == RaceMode::Elimination;
    const bool timed = currentRace->raceMode == RaceMode::Timed;
    // Zero means there is no line: nobody can finish by distance, and the progress bar shows gaps
    // to the player instead of the way covered.
    totalRaceDistance = elimination ? 0.f : currentRace->distance;
    // raceTimer counts down, while raceTime keeps the full span from which an Elimination race
    // starts each new round.
    raceTime = raceTimer = currentRace->time;
    show(positionGO, !timed);
    show(timerContainer, elimination || timed);
    write(timerLabel, raceTimeText(raceTimer));
    for (std::size_t k = 0; k < racerCursors.size(); ++k) {
        RacerCursor& cursor = racerCursors[k];
        cursor.raceEnded = cursor.eliminated = false;
        cursor.finalPos = 0;
        cursor.finalTime = 0;
        show(cursor.row.cross, false);
        show(cursor.row.flag, false);
        // Held far off the screen until floatCursor first places it. Finishing switches the tag
        // off, so a new race has to switch it on again.
        if (ui::RectTransform* tag = cursor.cursor.rect.get()) {
            tag->anchoredPosition({0, -5000});
            tag->node().setActive(true);
        }
        // An elimination repaints the row, so its colour is set back too.
        if (ui::Image* back = cursor.row.background.get()) {
            back->color(k == 0 ? playerColor.withAlpha(0.9f) : rowColor.withAlpha(0.85f));
        }
        if (auto* point = cursor.progressPoint.get()) point->node().setActive(true);
    }
    // A bonus counts as won until something spoils it; payWin makes the final decision.
    isBonusWin = currentRace->bonusType != RaceBonusType::None;
    write(bonusCommentLabel,
          replaceAll(app::term("race_bonus_" + toLower(enumName(currentRace->bonusType))), "%1",
                     fmt::format("{}", currentRace->bonusTime)));
    bonusTime = bonusTimer = currentRace->bonusTime;
    const bool inTime = currentRace->bonusType == RaceBonusType::WhenFinishInTime;
    write(bonusTimeLabel, inTime ? fmt::format("{}", currentRace->bonusTime) : std::string{});
    write(bonusStateLabel, "");
}

// The race, frame by frame

void RacingUIController::lateUpdate() {
    if (!active || racerCursors.empty()) return;
    findVehicles();
    RacerCursor& player = racerCursors[0];
    // Once the player is done, the label keeps the last place shown.
    if (!player.raceEnded && !player.eliminated) {
        write(playerPosition, std::to_string(racePosition(standings(), 0)));
    }
    // The player comes first, because updateCursor stores playerDistance at index 0 and the
    // rivals' leads are measured from it. If the player finishes here, closeStandings usually
    // marks all the others as ended and the rest of the loop passes them over.
    for (std::size_t k = 0; k < racerCursors.size(); ++k) {
        const RacerCursor& cursor = racerCursors[k];
        if (cursor.raceEnded || cursor.eliminated) continue;
        updateCursor(k, racePosition(standings(), k));
    }
    // Timers stand still outside the running game, while tags and progress points go on being
    // placed.
    if (inGame()) {
        runRaceTimer();
        runBonusTimer();
    }
}

void RacingUIController::updateCursor(std::size_t k, int position) {
    RacerCursor& cursor = racerCursors[k];
    // Before the start the texts keep the grid places written by setUpParticipants.
    if (inGame()) {
        write(cursor.row.position, std::to_string(position));
        // Place 1 becomes the first child, so the rows stand in the order of the race.
        if (Node* row = cursor.row.node.get()) row->siblingIndex(position - 1);
        write(cursor.cursor.rank, std::to_string(position));
    }
    const float distance = distanceOf(cursor);
    if (k == 0) playerDistance = distance;
    // A race of 3000 metres ends at 3.0 km. The place was worked out by the caller before this
    // rider was marked as ended.
    if (totalRaceDistance > 0 && totalRaceDistance <= distance * 1000) {
        cursor.finalTime = GameController::gameTime();
        cursor.finalPos = position;
        cursor.raceEnded = true;
        show(cursor.row.flag, true);
        if (ui::RectTransform* tag = cursor.cursor.rect.get()) tag->node().setActive(false);
        // Comes after the time, place and raceEnded are set: closeStandings leaves riders who have
        // ended alone, so the player's true finishing time is kept.
        if (k == 0) endRacing(RaceState::None);
    }
    // The player's lead is passed as -1, which keeps the player's own tag hidden.
    floatCursor(cursor, k == 0 ? -1.f : distance - playerDistance);
    ui::RectTransform* point = cursor.progressPoint.get();
    if (!point) return;
    Vec2 at = point->anchoredPosition();
    // With a line, the point shows the share of the way covered: 1.5 km of 2000 metres puts it at
    // three quarters of the bar, and it stops at the end.
    if (totalRaceDistance > 0) {
        at.x = std::min(distance * 1000 / totalRaceDistance, 1.f) * progressBarSize;
    } else if (k == 0) {
        at.x = progressBarSize / 2;
    } else {
        // Without a line, the player stands in the middle and the bar spans half a kilometre
        // either way. A rival 0.25 km ahead is at three quarters, and one outside that span is
        // hidden.
        const float lead = distance - playerDistance;
        const bool near = lead > -0.5f && lead < 0.5f;
        point->node().setActive(near);
        if (near) at.x = (lead + 0.5f) * progressBarSize;
    }
    point->anchoredPosition(at);
}

// Shows a rival's name above its vehicle while it is level with the player or up to 150 metres
// ahead; in all other cases the tag is made transparent.
void RacingUIController::floatCursor(const RacerCursor& cursor, float lead) {
    ui::CanvasGroup* group = cursor.cursor.group.get();
    ui::RectTransform* tag = cursor.cursor.rect.get();
    if (!group || !tag) return;
    const race::AIController* vehicle = cursor.aiController.get();
    const render::Camera* camera = render::Camera::main();
    if (cursor.raceEnded || !vehicle || !camera || lead < 0 || lead > 0.15f) {
        group->alpha(0);
        return;
    }
    const Vec3 seen = camera->worldToViewportPoint(vehicle->getPosition() + Vec3{0, 2, 0});
    // A point behind the camera has no proper place on the screen, and a depth of 0 would divide
    // by zero below.
    if (seen.z <= 0) {
        group->alpha(0);
        return;
    }
    // The viewport position is used as the anchor, so the tag follows the vehicle at any screen
    // size. Only the horizontal part is held within the screen.
    tag->anchors({clamp01(seen.x), seen.y});
    // Shrinks and fades with depth: at 30 the tag has half its size and half its strength. Up to
    // 15 it is fully opaque, but its size stops at 0.9.
    const float s = clamp01(15 / seen.z);
    tag->node().localScale(Vec3{std::min(s, 0.9f)});
    // Clears the offset that resetRace used to park the tag. Place and scale must be set before
    // the overlap test, which measures the tag as it now stands.
    tag->anchoredPosition({0, 0});
    // A tag that would lie over the standings gives way to them: they name the same riders.
    group->alpha(coversStandings(*tag) ? 0 : s);
}

// Rows that are switched off or lie under a hidden parent cover nothing and are passed over.
bool RacingUIController::coversStandings(ui::RectTransform& tag) const {
    const ui::Rect at = tag.screenRect();
    for (const StandingsRow& row : listRows) {
        Node* shown = row.node.get();
        if (!shown || !shown->activeInHierarchy()) continue;
        if (!at.overlap(ui::rectOf(*shown).screenRect()).isEmpty()) return true;
    }
    return false;
}

void RacingUIController::runRaceTimer() {
    const RaceMode mode = currentRace->raceMode;
    if (mode != RaceMode::Elimination && mode != RaceMode::Timed) return;
    raceTimer -= Time::deltaTime();
    if (mode == RaceMode::Timed && raceTimer < 0) {
        raceTimer = 0;
        RacerCursor& player = racerCursors[0];
        // From here on lateUpdate passes the player over, so reaching the line during the short
        // delay no longer counts as a finish.
        player.raceEnded = true;
        player.finalTime = GameController::gameTime();
        player.finalPos = 1;
        invoke(&RacingUIController::lostRacingDelayed, 0.5f, "lostRacingDelayed");
    } else if (mode == RaceMode::Elimination && raceTimer <= 0) {
        // Each round starts again from the full span. Nobody is put out when only one rider is
        // left.
        raceTimer = raceTime;
        const auto left = std::ranges::count_if(
            racerCursors, [](const RacerCursor& c) { return !c.raceEnded && !c.eliminated; });
        if (left > 1) eliminateLast();
    }
    write(timerLabel, raceTimeText(raceTimer));
}

void RacingUIController::runBonusTimer() {
    if (currentRace->bonusType != RaceBonusType::WhenFinishInTime) return;
    // Once the time has run out nothing more happens here, so the bonus is marked as lost a single
    // time.
    if (bonusTimer <= 0) return;
    bonusTimer -= Time::deltaTime();
    if (bonusTimer <= 0) {
        write(bonusTimeLabel, "");
        setRaceBonus(false);
    } else {
        // Rounded down: with 4.7 seconds left it reads 4.
        write(bonusTimeLabel, std::to_string(int(std::floor(bonusTimer))));
    }
}

void RacingUIController::eliminateLast() {
    const std::size_t k = lastInRace(standings());
    if (k >= racerCursors.size()) return;
    RacerCursor& out = racerCursors[k];
    // With four riders the first to go gets place 4. The next one then has two ahead of it and
    // gets 3, because eliminated riders are no longer counted.
    out.finalPos = racePosition(standings(), k);
    out.finalTime = GameController::gameTime();
    // Both flags are needed: eliminated takes the rider out of the others' places, and raceEnded
    // keeps closeStandings from placing it again.
    out.eliminated = out.raceEnded = true;
    if (ui::CanvasGroup* group = out.cursor.group.get()) group->alpha(0);
    if (auto* point = out.progressPoint.get()) point->node().setActive(false);
    show(out.row.cross, true);
    if (ui::Image* back = out.row.background.get()) back->color(eliminatedColor);
    showMessage(out.name + " " + app::term("eliminated"), 1);
    // When the player is out, a loss follows after a second, so the test for a win below must not
    // be reached.
    if (k == 0) {
        invoke(&RacingUIController::lostRacingDelayed, 1, "lostRacingDelayed");
        return;
    }
    if (race::AIController* vehicle = out.aiController.get()) vehicle->isActive = false;
    // The player is counted too. With two rivals, the second one to go leaves a count of 1 and the
    // win follows a second later, as the message goes.
    const auto left =
        std::ranges::count_if(racerCursors, [](const RacerCursor& c) { return !c.eliminated; });
    if (left == 1) invoke(&RacingUIController::winRacingDelayed, 1, "winRacingDelayed");
}

// Marks the bonus while the race is running; on a win payWin judges it again from the final
// figures.
void RacingUIController::setRaceBonus(bool isSuccess) {
    if (!active || currentRace->bonusType == RaceBonusType::None) return;
    isBonusWin = isSuccess;
    if (currentRace->bonusType == RaceBonusType::WhenFinishInTime) write(bonusTimeLabel, "");
    write(bonusStateLabel, isSuccess ? "\ue5ca" : "\ue5cd");
    if (ui::Text* state = bonusStateLabel.get()) {
        state->color(isSuccess ? engine::rgb(0x3ccf6e) : engine::rgb(0xe5483a));
    }
}

void RacingUIController::showMessage(const std::string& text, float seconds) {
    write(messageLabel, text);
    // Otherwise the timer of an earlier message would wipe this one too soon.
    cancelInvoke("hideMessage");
    invoke([this] { write(messageLabel, ""); }, seconds, "hideMessage");
}

// The end of the race

void RacingUIController::endRacing(RaceState state) {
    // Several paths can ask for the end, such as the line and the delayed calls. Once the run is
    // decided, over or waiting on the extra-life offer, later requests are dropped, so a win or
    // loss is not counted again.
    if (!active || GameController::gameStatus == GameStatus::GAMEOVER ||
        race::ExtraLifeUIController::isOpen() || GameController::isRunDecided) {
        return;
    }
    // Places must be complete before decideWin, which looks for the rider in place 1.
    closeStandings();
    isWin = decideWin(state);
    if (isWin) {
        payWin();
    } else {
        isBonusWin = false;
        countLoss();
    }
    // The skip is offered only in the career and never for a boss. The loss just counted is
    // already included, so the offer comes from the second loss of the same race on.
    const bool career = currentRace->racingType == app::RacingType::NormalRacing;
    const bool offerSkip = !isWin && career && currentRace->raceMode != RaceMode::Boss &&
                           DataController::getLoseRaceCountForRace(
                               ApplicationController::currentLevelType, currentRace->id) >= 2;
    race::ExtraLifeUIController* offer = race::ExtraLifeUIController::instance().get();
    GameController* game = GameController::instance().get();
    // The offer takes the place of the normal end; without one, the game is told at once and no
    // race is skipped.
    if (offerSkip && offer) {
        offer->display(true);
    } else if (game) {
        game->displayRaceEnd(false);
    }
}

// Gives a place and a time to everyone who has neither finished nor been eliminated.
void RacingUIController::closeStandings() {
    const bool elimination = currentRace->raceMode == RaceMode::Elimination;
    for (std::size_t k = 0; k < racerCursors.size(); ++k) {
        RacerCursor& cursor = racerCursors[k];
        if (cursor.raceEnded) continue;
        const float distance = distanceOf(cursor);
        // Worked out again for each rider with the places given so far. Two rivals level behind a
        // winner get 2 and 3, not 2 twice.
        cursor.finalPos = racePosition(standings(), k);
        cursor.raceEnded = true;
        show(cursor.row.flag, true);
        if (ui::CanvasGroup* group = cursor.cursor.group.get()) group->alpha(0);
        // Zero marks a time still to be estimated below. An Elimination race has no line to
        // estimate for, so its riders get the present time.
        cursor.finalTime = elimination ? GameController::gameTime() : 0.f;
        const race::AIController* vehicle = cursor.aiController.get();
        // A rival still riding is given the time its pace would take it to the line.
        const float pace = !vehicle                ? 0.f
                           : vehicle->topSpeed > 0 ? vehicle->topSpeed
                                                   : vehicle->speed;
        // The way left in kilometres over a pace in km/h, turned into seconds: 0.1 km at 120 adds
        // 3 seconds to the present time. A rival with no vehicle or no pace keeps 0.
        if (k > 0 && cursor.finalTime == 0 && pace > 0) {
            cursor.finalTime = GameController::gameTime() +
                               (currentRace->distance / 1000 - distance) / pace * 3600;
        }
    }
}

// A stated win or loss goes ahead of the places; only None leaves the decision to them.
bool RacingUIController::decideWin(RaceState state) {
    if (state != RaceState::None) return state == RaceState::Win;
    const auto first =
        std::ranges::find_if(racerCursors, [](const RacerCursor& c) { return c.finalPos == 1; });
    return first != racerCursors.end() && first->label == RacerLabels::Player;
}

void RacingUIController::payWin() {
    const float finish = racerCursors[0].finalTime;
    switch (currentRace->bonusType) {
        case RaceBonusType::None: isBonusWin = false; break;
        // Judged by the finishing time itself, and a finish exactly on the limit still earns the
        // bonus.
        case RaceBonusType::WhenFinishInTime: isBonusWin = finish <= currentRace->bonusTime; break;
        case RaceBonusType::WhenNotUseNitro: isBonusWin = !GameController::isNitroUsed; break;
        case RaceBonusType::WhenDoNotCrash: isBonusWin = GameController::crashCount == 0; break;
    }
    if (currentRace->racingType == app::RacingType::DailyRacing) {
        menus::DailyBonusController::dailyRaceWon(RacingController::instance()->currentBonusDay);
    }
    DataController::wins(DataController::wins() + 1);
}

void RacingUIController::countLoss() {
    // Only career losses are counted, as only they can lead to the offer to skip.
    if (currentRace->racingType != app::RacingType::NormalRacing) return;
    DataController::addLoseRaceForRace(ApplicationController::currentLevelType, currentRace->id);
}

void RacingUIController::displayRaceEnd(bool skipRace) {
    if (!active) return;
    // A skipped race counts as won from here on, so the career moves past it, but it earns no
    // bonus.
    if (skipRace) {
        isWin = true;
        isBonusWin = false;
    }
    for (std::size_t k = 0; k < raceResults.size(); ++k) {
        show(raceResults[k].node, k < racerCursors.size());
        if (k < racerCursors.size()) fillResultCard(k);
    }
    show(vsGO, racerCursors.size() == 2);
    show(particles, *isWin);
    show(winnerLabel, *isWin);
    show(loserLabel, !*isWin);
    show(raceEndContainer, true);
    show(racingContainer, false);
    startRoutine(stopTheRoad());
    RacingController& racing = *RacingController::instance();
    reportLevelResult(racing);
    // Taken before setToNextRace raises lastRaceId, so it keeps the progress from before this win.
    racing.lastPlayedRaceID = racing.currentMap().lastRaceId;
    if (isWin && racing.currentRacingType == app::RacingType::NormalRacing) {
        // Ids start at 0, so this is the second race of the map.
        if (racing.currentMap().currentRaceId == 1 && *isWin &&
            engine::Prefs::getString("LeadLevel", "") != "finish2") {
            engine::Prefs::setString("LeadLevel", "RacingToUpgrade");
        }
        racing.setToNextRace();
    }
    invoke(&RacingUIController::buttonContinueClicked, 3, "buttonContinueClicked");
}

/// The publisher's level report of the race's end, for the race as it was ridden.
void RacingUIController::reportLevelResult(RacingController& racing) {
    using services::GameEventStateEnum;
    services::QVGameSdkManager::Instance().GameAnalyseReport(services::GameEvent::ofRace(
        int(racing.currentRacingType), racing.currentMap().currentRaceId,
        *isWin ? GameEventStateEnum::Completed : GameEventStateEnum::Failed));
}

void RacingUIController::fillResultCard(std::size_t k) {
    const RacerCursor& cursor = racerCursors[k];
    const RaceResultCard& card = raceResults[k];
    const RacerData* data = RacingController::instance()->getRacerDataFromName(cursor.label);
    const bool player = k == 0;
    app::showPicture(card.photo, data ? ui::Sprite{data->avatar.avatar} : ui::Sprite{});
    write(card.name, cursor.name);
    // A rider without a place is treated as first, which keeps the index from dropping below 0. A
    // place with no number picture gets an empty sprite.
    const std::size_t place = std::size_t(std::max(cursor.finalPos, 1)) - 1;
    app::showPicture(card.number,
                     place < numberSprites.size() ? numberSprites[place] : ui::Sprite{}, true);
    write(card.time, raceTimeText(cursor.finalTime));
    app::showPicture(card.flag, data ? flagSprite(data->avatar.flag) : ui::Sprite{});
    app::showPicture(card.stars, player ? starSprite : ui::Sprite{data ? data->stars : ""}, true);
    write(card.level, player
                          ? app::term("Level") + " " + std::to_string(DataController::playerLevel())
                          : std::string{});
    // A rival's picture is empty until it has been taken for a pre-race card; still then hides the
    // image.
    still(card.car, player ? *ApplicationController::playerCarPhoto
                    : data ? data->vehiclePhoto
                           : nullptr);
    // The player's rating is that of the chosen bike, while a rival's rises with the difficulty:
    // 200 at difficulty 0.5 is shown as 235.
    const int rating =
        player
            ? ApplicationController::getCarWithModel(*ApplicationController::playerCar).currentPR()
        : data ? data->ratingIn(*currentRace)
               : 0;
    write(card.pr, std::to_string(rating));
    show(card.youwin, player && *isWin);
    show(card.youlose, player && !*isWin);
    markWinner(k);
}

/// Light and frame on the winner's card, raised a little; a lost race frames the player's.
void RacingUIController::markWinner(std::size_t k) {
    const RaceResultCard& card = raceResults[k];
    const bool first = racerCursors[k].finalPos == 1;
    // A lone rider can be in place 1 and still have lost, and then gets no light. If the player
    // comes second, the winner's card has light and frame, and the player's has a frame in the
    // losing colour.
    const bool glows = first && (racerCursors.size() > 1 || *isWin);
    const bool framed = first || (k == 0 && !*isWin);
    show(card.glow, glows);
    const Color tone = first ? GameColors::racerWinnerColors : GameColors::racerLoserColors;
    if (ui::Image* frame = card.frame.get()) {
        frame->node().setActive(framed);
        frame->color(tone);
    }
    if (ui::Image* back = card.numberbg.get()) back->color(tone);
    if (Node* node = card.node.get()) node->localScale(Vec3{first ? 1.1f : 1.f});
}

// The results stay on screen while this waits, and the road stops half a second later. The bike is
// looked up only after the wait, since it may be gone by then.
Routine RacingUIController::stopTheRoad() {
    co_await seconds(0.5f);
    race::TrafficController::hideTraffic();
    if (race::CarController* bike = (*GameController::carController).get()) bike->stopCar();
}

// displayRaceEnd also calls this after three seconds. If the screen was closed before that, the
// late call ends here and displayGameOver is not called twice.
void RacingUIController::buttonContinueClicked() {
    if (!isOpen()) return;
    show(raceEndContainer, false);
    if (GameController* game = GameController::instance().get()) game->displayGameOver();
}

}  // namespace modes
