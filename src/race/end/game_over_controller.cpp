/*
 * Drives the result screen from the end of a run to the next restart. displayGameOverScreen has
 * the run's values worked out, fills and shows the panel, then pays the coins, stores records and
 * reports the run, while update counts the figures up. The flag `paid` lets this happen once a
 * run, and `doubled` does the same for the video's second payment. hideGameOverScreen, called by
 * the restart event, clears both, so the same panel and controller serve one run after another.
 */
#include "race/end/game_over_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/navigation/popup_controller.h"
#include "menus/store/store_controller.h"
#include "modes/achievements/achievements.h"
#include "modes/missions/missions_manager.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/end/end_rewards.h"
#include "race/hud/in_game_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/publisher/qv_game_sdk_manager.h"
#include "services/publisher/qv_utils.h"

namespace race {
namespace {

using app::ApplicationController, app::DataController, app::GameType;
using end::coinText;

constexpr int endAdPlacement = 13, offerClosedAdPlacement = 14, restartBannerPlacement = 11;
// The last row starts 1.2 s in and counts for 0.5 s, so it is full at 1.7 s. The window closes at
// 1.8 s, which leaves 0.1 s for a frame to write the final figures. A row with a later start needs
// a longer window.
constexpr float countUpWindow = 1.8f, rowCountDuration = 0.5f;
/// When the player first turned the video down; the interstitials' pacing counts from it.
const engine::Pref<int> interstitialTimeStamp{"interstitialTimeStamp", 0};

// An unset or destroyed node is skipped, so callers can pass any reference of the panel without a
// check.
void show(const Ref<Node>& node, bool on) {
    if (Node* shown = node.get()) shown->setActive(on);
}

/// The one popup of the scene draws over the panel that holds it, and is hidden with it.
void holdPopup(const Ref<Node>& panel) {
    const auto popup = menus::PopupController::instance();
    if (popup && popup->container && panel) popup->container->setParent(panel.get());
}

void write(const Ref<ui::Text>& label, std::string text) {
    if (ui::Text* shown = label.get()) shown->text(std::move(text));
}

}  // namespace

void GameOverController::start() {
    updateCustomModePrice();
}

void GameOverController::onEnable() {
    // The restart event is what hides the screen and readies it for the next run. This
    // subscription is taken off by hand in onDisable.
    GameController::gameRestarted.add(this, &GameOverController::hideGameOverScreen);
    listen(menus::StoreController::customModePurchased, &GameOverController::customModePurchased);
    listen(ApplicationController::pricesChanged, &GameOverController::updateCustomModePrice);
}

void GameOverController::onDisable() {
    GameController::gameRestarted.remove(this);
    // The flag is static and outlives this object, so it would stay true for its readers if the
    // scene closed with the screen showing.
    isOpen = false;
}

void GameOverController::updateCustomModePrice() {
    // The price may be unknown at the start, and then the label says only "buy". The pricesChanged
    // event calls this again to fill it in.
    const std::optional<std::string> price =
        DataController::getPriceOf(menus::StoreController::customModeSku);
    write(buyPriceLabel,
          price && !price->empty() ? app::term("buy") + " " + *price : app::term("buy"));
}

void GameOverController::customModePurchased() {
    if (const auto input = InputController::instance()) input->homeClicked();
}

void GameOverController::buttonBuyClicked() {
    if (const auto store = menus::StoreController::instance()) store->buyCustomMode();
}

void GameOverController::displayGameOverScreen() {
    // Set by payAndRecord and cleared on restart. Without this check a second call would add the
    // XP and coins again and start the count-up afresh.
    if (paid) return;
    // Must come before prepareValues, which decides the prize and the bonus by these two. Whatever
    // they held before is overwritten here.
    raceWon = modes::RacingUIController::isWin;
    raceBonusWon = modes::RacingUIController::isBonusWin;
    // Goes before prepareValues: it hides the bonus and multiplier badges, which prepareValues may
    // then show. The other way round, they would be hidden again.
    showRows();
    prepareValues();
    // The heading for rides in general. For a mission, showButtons below replaces both text and
    // colour through showMissionResult, so it has to run after this.
    write(title, app::term("gameover"));
    if (ui::Text* heading = title.get()) heading->color(rgb(0xbababa));
    // The total is written whole at once, over the zero that prepareValues left there; update does
    // not count it up.
    write(totalCoinsLabel, coinText(float(totalCoins)));
    showDoublingOffer();
    showButtons();
    coinAnimationStartTime = Time::time();
    coinAnimationEndTime = coinAnimationStartTime + countUpWindow;
    show(container, true);
    isOpen = true;
    holdPopup(container);
    services::QvUtils::adManager->showBannerAd(endAdPlacement);
    services::QvUtils::adManager->showIntersititialAd(endAdPlacement);
    // Comes after prepareValues, since it pays the total worked out there, and before the last
    // line here, since it decides isNewHighScore.
    payAndRecord();
    unlockAchievements();
    logLevelCompleted();
    if (isNewHighScore) startRoutine(stamp(newHighScoreGO, true));
}

// Also ends the count-up, because update does nothing while isOpen is false.
void GameOverController::hideGameOverScreen() {
    services::QVGameSdkManager::Instance().HideBannerAd("");
    show(container, false);
    isOpen = false;
    // The next run's popups draw over its HUD again.
    if (const auto hud = InGameController::instance()) holdPopup(hud->container);
    // Opens the way for the next run to be paid and doubled. A video result that arrives after
    // this and before the next payment is ignored by rewardedCompleted.
    paid = doubled = false;
    if (GameController* game = GameController::instance().get()) game->hideFlagAnimation();
    ApplicationController::hideBanner();
    services::QvUtils::adManager->showBannerAd(restartBannerPlacement);
}

// The panel is reused from run to run, so each row is switched on or off outright rather than left
// as the last mode had it. The three badges start hidden and are shown later only if the run earns
// them.
void GameOverController::showRows() {
    const GameType mode = ApplicationController::currentGameType;
    show(wrongLaneRowGO, ApplicationController::currentLaneType == app::LaneType::Twoway);
    show(eliminateRowGO, mode == GameType::Police);
    show(prizeGO, mode == GameType::Racing);
    show(cupGO, mode != GameType::Racing);
    show(raceBonusGO, false);
    show(newHighScoreGO, false);
    show(gainMultiplierGO, false);
}

void GameOverController::showDoublingOffer() {
    const auto* application = ApplicationController::instance().get();
    // The offer needs a video already loaded, the synced setting switched on and a player who has
    // not gone ad-free. A missing application controller counts as no offer.
    const bool offered = services::AdManager::isRewardBasedVideoLoaded() && application &&
                         application->syncedData.isWatchAndMultiplyEnable &&
                         !DataController::adFree();
    // Nothing to double after a lost duel, or a ride whose multiplier left it nothing.
    show(watchAndMultiplyButton, offered && totalCoins > 0);
    // Both figures are written even if the button is hidden. A total of 350 shows as 350 and 700.
    write(initialRewardLabel, std::to_string(totalCoins) + end::coinSign);
    write(multipliedRewardLabel, std::to_string(2 * totalCoins) + end::coinSign);
}

/// A race shows next once won and restart once lost; the rides away from the races go again.
void GameOverController::showButtons() {
    const GameType mode = ApplicationController::currentGameType;
    if (Node* restart = restartButton.get()) {
        for (auto* label : restart->getAllInChildren<ui::Text>()) {
            // Only the text on the node named "label" is changed; other texts under the button
            // keep their content. It is rewritten for every run, as the same button says "rematch"
            // after a duel and "restart" otherwise.
            if (label->node().name == "label") {
                label->text(app::term(mode == GameType::Multiplayer ? "rematch" : "restart"));
            }
        }
    }
    switch (mode) {
        case GameType::Racing:
            show(nextButton, raceWon);
            show(restartButton, !raceWon);
            show(upgradeCarGO, !raceWon);
            break;
        case GameType::Missions: showMissionResult(); break;
        case GameType::Multiplayer:
            // The restart of a duel asks the same rider for a rematch.
            show(nextButton, true);
            show(restartButton, true);
            show(upgradeCarGO, !modes::MultiPlayerUIController::isWin);
            break;
        // Rides that are neither races, missions nor duels. This case sets the buy button itself
        // and returns, so that the line after the switch does not hide it again.
        default: {
            // A custom ride on a locked mode offers the mode instead of another go.
            const bool offered =
                GameController::customizedGame && DataController::customizableModeLocked();
            show(nextButton, false);
            show(restartButton, !offered);
            show(buyButton, offered);
            show(upgradeCarGO, false);
            return;
        }
    }
    if (mode != GameType::Missions) show(buyButton, false);
}

/// A finished mission goes on to the next, while there is one; a failed one is tried again.
void GameOverController::showMissionResult() {
    modes::MissionsManager* ladder = modes::MissionsManager::instance().get();
    const modes::MissionsManager::Mission* current = ladder ? ladder->GetCurrentMission() : nullptr;
    // By the time a finished mission is shown, the ladder has moved on, so the finished one is the
    // one before the current: with mission 8 current, the title says 7. A failed mission is still
    // the current one. With no current mission the number is missionCount, the last of the ladder.
    const int number = !current           ? modes::MissionsManager::missionCount
                       : missionCompleted ? current->id - 1
                                          : current->id;
    // After the last mission is finished there is no current one, so neither next nor restart
    // shows.
    show(nextButton, missionCompleted && current);
    show(restartButton, !missionCompleted);
    show(upgradeCarGO, !missionCompleted);
    write(title,
          app::fill(app::term(missionCompleted ? "missionCompleted" : "missionFailed"), number));
    if (ui::Text* heading = title.get())
        heading->color(missionCompleted ? rgb(0x00ff00) : rgb(0xff0000));
    services::Analytics::LogEvent(missionCompleted ? "missionCompleted" : "missionFailed",
                                  {{"mission", std::to_string(number)}});
}

void GameOverController::payAndRecord() {
    // Coins only: the XP was already added by prepareValues.
    paid = true;
    DataController::highscoreForMaxDistance(GameController::finalDistance);
    DataController::addCoins(totalCoins, app::CoinTransactionType::SINGLEPLAYER);
    if (app::SoundController* sound = app::SoundController::instance().get()) {
        sound->playFromPool(app::AudioType::COIN_COUNTING);
    }
    const GameType mode = ApplicationController::currentGameType;
    // Cleared first because the controller keeps its fields between runs, and an old record would
    // stamp the badge again.
    isNewHighScore = false;
    if (mode != GameType::Racing && mode != GameType::Multiplayer &&
        truncateToInt(GameController::finalScore) > DataController::highscore()) {
        DataController::highscore(truncateToInt(GameController::finalScore));
        isNewHighScore = true;
    }
    if (truncateToInt(GameController::finalMaxSpeed) > DataController::highscoreForSpeed()) {
        DataController::highscoreForSpeed(truncateToInt(GameController::finalMaxSpeed));
    }
    if (DataController::shouldDisplayInterstitials()) ApplicationController::displayInterstitial();
    ApplicationController::displayBanner();
}

void GameOverController::unlockAchievements() {
    const CarController* bike = (*GameController::carController).get();
    const modes::RaceData* race = GameController::currentRace();
    // Only a timed race passes on its time. Any other run sends 0, so that its length is not taken
    // for a race time; a missing bike likewise sends 0 for the gas.
    const bool timed = race && race->raceMode == app::RaceMode::Timed;
    modes::Achievements::awardForRun({
        .maxGasDuration = bike ? bike->maxGasDuration : 0,
        .distance = GameController::finalDistance,
        .score = truncateToInt(GameController::finalScore),
        .highestMultiplier = GameController::maxScoreMultiplier,
        .nearPasses = GameController::finalNearPassCount,
        .timedRaceSeconds = timed ? GameController::gameTime() : 0,
    });
}

/// Without a current race, its fields go as empty text and zeros.
void GameOverController::logLevelCompleted() {
    modes::RacingController* catalogue = modes::RacingController::instance().get();
    const modes::RaceData* race = catalogue ? catalogue->currentRace() : nullptr;
    // Takes a pointer to a field, so that the whole-number fields share one check for a missing
    // race. The distance needs its own check below because it is formatted differently; it is the
    // race's set distance, not the distance ridden.
    const auto number = [&](int modes::RaceData::*field) {
        return race ? std::to_string(race->*field) : std::string("0");
    };
    services::Analytics::LogEvent(
        "levelCompleted",
        {{"mode", GameController::raceModeName()},
         {"race_type", enumName(*ApplicationController::currentGameType)},
         {"level_id", GameController::raceIdText()},
         {"map", enumName(*ApplicationController::currentLevelType)},
         {"bike_id", *ApplicationController::playerCar},
         {"result", raceWon ? "Won" : "Lost"},
         {"crash_count", std::to_string(*GameController::crashCount)},
         {"race_bonus", number(&modes::RaceData::bonusCoin)},
         {"race_price", number(&modes::RaceData::prizeCoin)},
         {"xp", number(&modes::RaceData::prizeXP)},
         {"near_miss", std::to_string(*GameController::finalNearPassCount)},
         {"distance", race ? engine::formatGeneral(race->distance) : std::string("0")},
         {"high_speed", GameController::getFinalHighSpeed() + "s"},
         {"front_lift", GameController::getFinalFrontLift() + "s"},
         {"total_coins", std::to_string(GameController::getFinalTotalCoins())},
         {"control_type", enumName(DataController::controlMode())}});
}

/// The count-up: the XP and the score's coins first, then a row every 0.2 s, each in 0.5 s.
void GameOverController::update() {
    const float now = Time::time();
    // The opening frame itself is skipped, so it shows the zeros written by resetCountUp. Once the
    // window closes the labels keep the last figures written.
    if (!isOpen || now <= coinAnimationStartTime || now >= coinAnimationEndTime) return;
    const float e = now - coinAnimationStartTime;
    const auto counted = [&](int value, float delay) {
        // A row worth 100 coins with a delay of 0.6 s stands at 50 when 0.85 s have passed. Before
        // its delay the fraction is below 0 and later it exceeds 1, so the rows rely on lerp to
        // hold it between the two.
        return lerp(0.f, float(value), (e - delay) / rowCountDuration);
    };
    write(levelXPLabel, "+" + std::to_string(truncateToInt(counted(earnedXP, 0))) + " XP");
    // The XP is already in the player's account, so the level and the bar stand at their final
    // state from the start; only the "+XP" figure counts up.
    write(levelLabel, std::to_string(DataController::playerLevel()));
    if (ui::Image* bar = levelBar.get()) bar->fillAmount(DataController::xpPercent());
    write(scoreCoinsLabel, coinText(counted(scoreCoins, 0)));
    const std::pair<const Ref<ui::Text>*, std::pair<int, float>> rows[] = {
        {&eliminateCoinsLabel, {eliminateCoins, 0.2f}},
        {&distanceCoinsLabel, {distanceCoins, 0.4f}},
        {&nearpassCoinsLabel, {nearpassCoins, 0.6f}},
        {&highspeedCoinsLabel, {highspeedCoins, 0.8f}},
        {&frontliftCoinsLabel, {frontliftCoins, 1.0f}},
        {&wronglaneCoinsLabel, {wronglaneCoins, 1.2f}},
    };
    for (const auto& [label, row] : rows) {
        write(*label, "+" + coinText(counted(row.first, row.second)));
    }
}

/// A badge lands on the panel like a stamp; a missed race bonus just sits there.
Routine GameOverController::stamp(Ref<Node> badge, bool landing) {
    // Both ways end in the same pose, at full size and tilted by 30 degrees. The badge is taken by
    // value because the routine outlives the call that starts it, and a reference could dangle
    // across the waits.
    if (!landing) {
        if (Node* shown = badge.get()) {
            shown->localScale(Vec3{1});
            shown->localEulerAngles({0, 0, 30});
            shown->setActive(true);
        }
        co_return;
    }
    co_await seconds(0.5f);
    if (app::SoundController* sound = app::SoundController::instance().get()) {
        sound->playFromPool(app::AudioType::UI_HIGHSCORE);
    }
    // Fetched after the wait, and again after every frame below, since the node may be destroyed
    // while the routine is suspended.
    Node* shown = badge.get();
    if (!shown) co_return;
    shown->setActive(true);
    const float begun = Time::time(), duration = 0.15f;
    // Shrinks from four times the size while turning from 60 to 30 degrees. Halfway, at 0.075 s,
    // the scale is 2.5 and the tilt 45.
    for (float t = 0; t < 1; t = (Time::time() - begun) / duration) {
        shown->localScale(Vec3{lerp(4.f, 1.f, t)});
        shown->localEulerAngles({0, 0, lerp(60.f, 30.f, t)});
        co_await nextFrame();
        if (!(shown = badge.get())) co_return;
    }
    // The loop stops as soon as t reaches 1 and does not draw that step, so the final pose is set
    // here.
    shown->localScale(Vec3{1});
    shown->localEulerAngles({0, 0, 30});
}

void GameOverController::watchRewardedVideo() {
    // Success pays through rewardedCompleted. Failure only shows the message and leaves the button
    // up, so the player can try again.
    services::QvUtils::adManager->showReardVideoAd(
        {{this,
          [this] {
              services::QvUtils::showMsg("激励视频播放成功！");
              rewardedCompleted();
          }},
         {this, [](std::string message) { services::QvUtils::showMsg(message); }}});
    // Logged with the request, outside the success callback, so it does not tell whether the video
    // was watched to the end.
    services::Analytics::LogEvent("Rewarded_Ad_Show", {{"menu", "MultiplyCoin"}});
}

/// The video pays the run's coins a second time, once.
void GameOverController::rewardedCompleted() {
    show(watchAndMultiplyButton, false);
    // The result can come in through the callback above or through OnRewardedAdFinished, and a
    // second report must not pay again. Without `paid` there is no paid run to double.
    if (doubled || !paid) return;
    doubled = true;
    write(totalCoinsLabel, coinText(float(2 * totalCoins)));
    // Adds the same sum once more: a run of 350 coins shows 700 and gets a further 350. The XP is
    // not doubled.
    DataController::addCoins(totalCoins, app::CoinTransactionType::SINGLEPLAYER);
}

void GameOverController::OnRewardedAdFinished(bool isCompleted) {
    if (isCompleted) {
        rewardedCompleted();
    } else {
        // No reason is known here; the empty message makes rewardedClosed show its own text.
        rewardedClosed({});
    }
}

void GameOverController::rewardedClosed(std::string message) {
    // The offer is withdrawn before the popup appears, so it cannot be taken up again for this
    // run.
    show(watchAndMultiplyButton, false);
    menus::PopupController::display(app::term("sorry"),
                                    message.empty() ? "暂未有可用广告，请稍后重试~！" : message);
    menus::PopupController::addButton(app::term("ok"), {}, menus::PopupButtonColor::GRAY);
}

void GameOverController::closeWatchAndMultiply() {
    show(watchAndMultiplyButton, false);
    // Zero means never set, so only the first refusal is stored and later ones do not move the
    // start.
    if (interstitialTimeStamp.get() == 0)
        interstitialTimeStamp.set(DataController::currentTimestamp());
    services::QvUtils::adManager->showBannerAd(offerClosedAdPlacement);
    services::QvUtils::adManager->showIntersititialAd(offerClosedAdPlacement);
}

}  // namespace race
