/*
 * Writes the race's figures and badges from values held by GameController and the bike, and plays
 * the short effects over them as coroutines. update() polls those values, and setBadge() turns a
 * polled condition into a change of layout only when it flips. The countdown runs on real time,
 * while the pop-ups and the cracked glass run on scaled time. Two static events, raised as the
 * countdown begins and as it reaches "go", let other objects such as InputController follow it
 * without holding the HUD. Labels, panels and images are tested before use, so the scene may leave
 * them out.
 */
#include "race/hud/in_game_controller.h"

#include <cmath>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/render/camera.h"
#include "menus/navigation/popup_controller.h"
#include "modes/racing/racing_controller.h"
#include "race/bike/car_controller.h"
#include "race/camera/camera_controller.h"
#include "race/run/game_controller.h"
#include "services/publisher/qv_game_sdk_manager.h"

namespace race {
namespace {

using app::ApplicationController, app::DataController, app::CameraMode, app::GameType;

constexpr float milesPerKilometre = 0.6213712f;
constexpr Color countdownColor = rgb(0x428b37);
constexpr float countdownFinalScale = 0.7f;

/// The badge's text: "1.5 seconds".
std::string secondsText(float seconds) {
    return formatFixed(seconds, 1) + " " + LocalizationTerms::seconds();
}

}  // namespace

void InGameController::onEnable() {
    listen(DataController::speedUnitChanged, &InGameController::speedUnitChanged);
    // Popups draw above the HUD.
    if (auto popup = menus::PopupController::instance(); popup && popup->container && container) {
        popup->container->setParent(container.get());
    }
}

void InGameController::start() {
    carController = *GameController::carController;
    // Read once here, so this class does not follow a later change of the quality level.
    isUIUpdatesLimited = DataController::qualityLevel() < 2;
    // The listener only hears of changes, so the labels need this first call to show the stored
    // unit.
    speedUnitChanged(DataController::speedUnitKMH());
    reportLevelStart();
}

void InGameController::reportLevelStart() const {
    auto racing = modes::RacingController::instance();
    // Without a racing controller there is no race to name, and nothing is reported.
    if (!racing) return;
    services::QVGameSdkManager::Instance().GameAnalyseReport(
        services::GameEvent::ofRace(int(racing->currentRacingType),
                                    racing->currentMap().currentRaceId,
                                    services::GameEventStateEnum::Start),
        "level", "um_plus_game_level");
}

void InGameController::speedUnitChanged(bool newUnit) {
    speedUnitKMH = newUnit;
    if (speedUnitLabel) speedUnitLabel->text(newUnit ? "kmh" : "mph");
    if (distanceUnitLabel) distanceUnitLabel->text(newUnit ? "KM" : "MI");
}

void InGameController::hideUI() {
    if (container) container->setActive(false);
}

void InGameController::displayUI() {
    if (container) container->setActive(true);
}

void InGameController::update() {
    // On limited quality a refresh at 10.0 s sets the next to 10.2 s, and the frames between
    // return here. Otherwise the stored time is ignored and each frame refreshes.
    if (isUIUpdatesLimited && *nextUIUpdate > Time::time()) return;
    nextUIUpdate = Time::time() + 0.2f;
    // start() may have found no bike yet, so the reference is asked for again until there is one.
    if (!carController) carController = *GameController::carController;
    refreshFigures();
    refreshBadges();
}

void InGameController::refreshFigures() {
    // One factor serves both speed and distance, since km/h to mph and km to miles have the same
    // ratio: 100 becomes 62.1.
    const float unit = speedUnitKMH ? 1 : milesPerKilometre;
    if (speedValueLabel && carController) {
        const bool crashed = carController->carStatus == CarStatus::CRASHED;
        // Rounded up after the conversion: 50.2 km/h reads 51, or 32 in miles. A wreck reads 0
        // whatever speed it still has.
        const int shown = crashed ? 0 : ceilToInt(carController->currentSpeed * unit);
        speedValueLabel->text(std::to_string(shown));
    }
    if (scoreValueLabel) {
        // Rounded down, so a point shows only once it is wholly earned.
        scoreValueLabel->text(std::to_string(floorToInt(*GameController::selfScore)));
    }
    if (distanceValueLabel && carController) {
        std::string distance = formatFixed(carController->getDistance() * unit, 2);
        // The race's length is given in the same unit as the distance beside it.
        const modes::RaceData* race = GameController::currentRace();
        // The race's length is in metres, hence the 0.001: 5000 gives "/5.00" in kilometres and
        // "/3.11" in miles. Without a race or a length only the distance covered is shown.
        if (race && race->distance > 0)
            distance += "/" + formatFixed(race->distance * 0.001f * unit, 2);
        distanceValueLabel->text(distance);
    }
}

void InGameController::refreshBadges() {
    const int multiplier = GameController::selfScoreMultiplier;
    // setBadge() updates the flag through its reference, so the test below already sees this
    // refresh's state. A multiplier of 1 counts as none.
    setBadge(scoreMultiplierIsActive, multiplier > 1, scoreRect.get(), multiplierBG.get());
    if (scoreMultiplierIsActive) {
        // Written on each refresh while the badge shows, because setBadge() returns early when
        // nothing has flipped.
        if (multiplierFG)
            multiplierFG->fillAmount(GameController::getSelfScoreMultiplierTimeLeftPercent());
        if (multiplierValueLabel) multiplierValueLabel->text("x" + std::to_string(multiplier));
    }

    const float highSpeed = GameController::currentHighSpeedDuration;
    setBadge(highSpeedIsActive, highSpeed > 0, speedRect.get(), highSpeedBG.get());
    if (highSpeedIsActive && highSpeedValueLabel) highSpeedValueLabel->text(secondsText(highSpeed));

    // Riding against the traffic counts only on a two-way road. This return ends the whole method,
    // so a badge meant for other roads must be handled above it.
    if (*ApplicationController::currentLaneType != app::LaneType::Twoway) return;
    const float wrongLane = GameController::currentOppositeLaneDuration;
    setBadge(wrongWayIsActive, wrongLane > 0, distanceRect.get(), wrongLaneBG.get());
    if (wrongWayIsActive && wrongLaneValueLabel) wrongLaneValueLabel->text(secondsText(wrongLane));
}

void InGameController::setBadge(bool& isShowing, bool shouldShow, ui::RectTransform* panel,
                                ui::Image* ground) {
    // Acts on a change only. The flags begin false, so until a badge first shows, its panel and
    // ground stay as the scene laid them out.
    if (isShowing == shouldShow) return;
    isShowing = shouldShow;
    if (panel) {
        // Only x moves; the panel keeps the height the scene gave it.
        const Vec2 at = panel->anchoredPosition();
        panel->anchoredPosition({shouldShow ? badgeShownX : badgeHiddenX, at.y});
    }
    if (ground) {
        ground->color(shouldShow ? greenColor : colors::white);
        ground->node().setActive(shouldShow);
    }
}

void InGameController::startTimer() {
    startRoutine(countdown());
}

Routine InGameController::countdown() {
    screenTimerBegan.raise();
    const bool slowStart = *ApplicationController::currentGameType == GameType::Racing &&
                           *GameController::gameStatus == app::GameStatus::STARTING;
    // The pace is chosen once for the whole count. In the slow start "3" takes 0.3 + 0.7 = 1 s and
    // the next two 1.3 s each, so "go" appears after about 3.6 s. In the quick one they take 0.4,
    // 0.5 and 0.5 s, so it appears after about 1.4 s.
    const float hold = slowStart ? 0.3f : 0.2f, fade = slowStart ? 0.7f : 0.1f;
    if (timerLabel) timerLabel->node().setActive(true);
    // The first number's last hold is counted from the start of its fade, the others' from its end.
    co_await countTo("3", hold, fade, hold);
    co_await countTo("2", hold, fade, hold + fade);
    co_await countTo("1", hold, fade, hold + fade);
    co_await countTo(LocalizationTerms::go(), hold, fade, hold + fade);
    if (timerLabel) timerLabel->node().setActive(false);
}

Routine InGameController::countTo(std::string text, float hold, float fade, float after) {
    // Compared before the text is moved into the label below; afterwards its content could no
    // longer be relied on.
    const bool isGo = text == LocalizationTerms::go();
    if (timerLabel) {
        timerLabel->text(std::move(text));
        timerLabel->color(countdownColor);
        timerLabel->node().localScale(Vec3{1});
    }
    // Raised as "go" appears, not when it has faded, and outside the label's test, so the run is
    // released even without a label.
    if (isGo) screenTimerEnded.raise();
    co_await realSeconds(hold);
    const float begun = Time::realTime();
    for (float t = 0; t < 1; t = (Time::realTime() - begun) / fade) {
        if (timerLabel) {
            timerLabel->color(countdownColor.withAlpha(1 - t));
            timerLabel->node().localScale(Vec3{lerp(1.f, countdownFinalScale, t)});
        }
        co_await nextFrame();
    }
    // The loop stops once t reaches 1 and its last drawn step lies short of that, so full
    // transparency is set here.
    if (timerLabel) timerLabel->color(countdownColor.withAlpha(0));
    // `after` includes the fade. With 0.3 against a fade of 0.7 nothing is left to wait; with 1.0
    // about 0.3 s remains.
    if (const float rest = after - (Time::realTime() - begun); rest > 0) co_await realSeconds(rest);
}

// Gives the pop-up's starting point within its container, to the side the vehicle was passed on.
// From the top view, with the bike at mid-screen and a width of 1000, a pass on the right starts
// at (600, 220) and one on the left at (400, 220). The front, hood and back views measure from the
// middle of the screen instead of from the bike.
Vec2 InGameController::nearPassStart(float direction) const {
    const float width = nearPassContainer ? nearPassContainer->width() : 0;
    // Mid-screen stands in when there is no camera or no bike.
    float bikeX = 0.5f;
    if (const render::Camera* eye = render::Camera::main(); eye && carController) {
        bikeX = eye->worldToViewportPoint(carController->getPosition()).x;
    }
    const auto rig = CameraController::instance();
    const CameraMode mode = rig ? rig->currentCameraSettings.mode : CameraMode::NONE;
    // Tested before the camera's mode, so a wheelie decides the place in each view: closer to the
    // bike and lower.
    if (*GameController::isfrontLiftActive) return {(bikeX + direction * 0.05f) * width, 120};
    switch (mode) {
        case CameraMode::TOP: return {(bikeX + direction * 0.1f) * width, 220};
        case CameraMode::FRONT:
        case CameraMode::HOOD: return {(0.5f + direction * 0.3f) * width, 220};
        case CameraMode::BACK: return {(0.5f + direction * 0.1f) * width, 220};
        case CameraMode::NONE: return {0, 0};
    }
    return {0, 0};
}

void InGameController::playNearMissAnimation(float direction, float score) {
    if (nearPassTexts.empty()) return;
    // The texts are taken in a ring: with three, 0, 1, 2, then 0 again. The empty list has to be
    // turned away first, or the remainder would divide by zero.
    const int index = currentNearPassIndex % int(nearPassTexts.size());
    // Moved on before the null test, so an absent text costs one pop-up and does not block the
    // ring.
    currentNearPassIndex = (index + 1) % int(nearPassTexts.size());
    Ref<ui::Text> text = nearPassTexts[std::size_t(index)];
    if (!text) return;
    text->text("+" + std::to_string(roundToInt(score)));
    text->color(nearPassColor);
    text->node().setActive(true);
    startRoutine(riseAndFade(text, nearPassStart(direction)));
}

// The reference is taken by value because the coroutine goes on after the call that started it has
// returned. It is tested again on each turn, as the text may go away between frames.
Routine InGameController::riseAndFade(Ref<ui::Text> text, Vec2 from) {
    constexpr float life = 0.6f, fadeAfter = 0.3f;
    const float begun = Time::time();
    for (float age = 0; age < life && text; age = Time::time() - begun) {
        // Opaque for the first 0.3 s, then fading over the rest. At 0.45 s the text is half
        // transparent and has risen 45 of its 60 units.
        const float fading = clamp01((age - fadeAfter) / (life - fadeAfter));
        text->color(nearPassColor.withAlpha(1 - fading));
        text->editStyle().shadow.color = colors::black.withAlpha(1 - fading);
        text->node().localPosition(Vec3{from + Vec2{0, 60} * (age / life), 0});
        co_await endOfFrame();
    }
    if (text) text->node().setActive(false);
}

void InGameController::disableNotification() {
    if (ui::Image* banner = notificationBG.get()) banner->enabled(false);
    if (ui::Text* line = notificationLabel.get()) line->enabled(false);
}

void InGameController::displayBrokenGlass(bool isLeft) {
    const auto rig = CameraController::instance();
    if (!rig || !rig->inSaddle() || DataController::qualityLevel() <= 0) return;
    if (Ref<Node> glass = isLeft ? brokenGlassLeftGO : brokenGlassRightGO) {
        startRoutine(fadeGlass(glass));
    }
}

/// The crack is in the rider's visor: it goes with the view from the saddle, when a crash throws
/// the camera clear of the bike to look back at the wreck.
Routine InGameController::fadeGlass(Ref<Node> glass) {
    // Captures the coroutine's own copy of the reference and looks the image up on each call, so a
    // node lost between frames is skipped.
    const auto seeThrough = [&](float alpha) {
        if (auto* crack = glass ? glass->get<ui::Image>() : nullptr) crack->alpha(alpha);
    };
    const auto fromTheSaddle = [] {
        const auto rig = CameraController::instance();
        return rig && rig->inSaddle();
    };
    // Set before the node is activated: the last fade left the image nearly transparent.
    seeThrough(1);
    glass->setActive(true);
    const float shown = Time::time();
    while (glass && fromTheSaddle() && Time::time() - shown < 1) co_await nextFrame();
    const float begun = Time::time();
    // After up to 1 s at full strength the crack fades over 2 s, standing at half after the first
    // of them. Leaving the saddle ends both loops at once, and the glass is hidden below.
    for (float t = 0; t < 2 && glass && fromTheSaddle(); t = Time::time() - begun) {
        seeThrough(1 - 0.5f * t);
        co_await nextFrame();
    }
    if (glass) glass->setActive(false);
}

}  // namespace race
