/*
 * Works out what a finished run earns, as the part of GameOverController that runs before the
 * result panel opens. prepareValues picks the score's coins and XP by mode, gets the gain, stores
 * map records, adds the XP and arrives at totalCoins, which the caller then shows and pays. The
 * labels get their starting texts along the way, and update later counts the coin rows up from the
 * fields left here.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "modes/missions/missions_manager.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "modes/racing/racing_controller.h"
#include "race/end/end_rewards.h"
#include "race/end/game_over_controller.h"
#include "race/run/game_controller.h"

namespace race {
namespace {

using app::ApplicationController, app::DataController, app::GameType;
using end::coinText;

void show(const Ref<Node>& node, bool on) {
    if (Node* shown = node.get()) shown->setActive(on);
}

void write(const Ref<ui::Text>& label, std::string text) {
    if (ui::Text* shown = label.get()) shown->text(std::move(text));
}

std::string seconds(const std::string& figure) {
    return figure + " " + app::term("seconds");
}

/// The race of the current map that a ride away from the races shares the prize of.
const modes::RaceData* sharedPrizeRace() {
    modes::RacingController* catalogue = modes::RacingController::instance().get();
    // These checks come before currentMap() and the clamp: an empty list of races would make the
    // upper bound -1, below the lower one, which std::clamp does not allow.
    if (!catalogue || catalogue->maps.empty()) return nullptr;
    const modes::Maps& map = catalogue->currentMap();
    if (map.races.empty()) return nullptr;
    const int count = int(map.races.size());
    // The helper may name race 1 on a map that has a single race; the clamp brings that back to
    // index 0.
    const int k = std::clamp(end::sharedPrizeRace(map.lastRaceId, count), 0, count - 1);
    return &map.races.at(std::size_t(k));
}

/// The prize of the mission just finished: the one before the current, or the last of all.
int missionPrize() {
    modes::MissionsManager* ladder = modes::MissionsManager::instance().get();
    const modes::MissionsManager::Mission* done =
        ladder ? ladder->GetJustFinishedMission() : nullptr;
    return done ? done->prizeValue : 0;
}

std::optional<end::CustomTraffic> customTraffic() {
    // With none, gainMultiplier leaves out the traffic part and starts from 1. That holds for
    // rides that are not custom and for custom ones set up as races.
    if (!GameController::customizedGame || DataController::customizableModeIsRacing()) return {};
    return end::CustomTraffic{
        .rate = DataController::customizableModeTrafficRate(),
        .speed = DataController::customizableModeTrafficSpeed(),
        .mobility = DataController::customizableModeTrafficMobility(),
        .policeRate = DataController::customizableModePoliceRate(),
        .twoWay = DataController::selectedLaneType() == app::LaneType::Twoway,
        .weather = DataController::customizableModeWeatherMode(),
    };
}

}  // namespace

void GameOverController::prepareValues() {
    // The fields keep the last run's values, and several paths below, such as a lost race or duel,
    // never set them. This method also adds XP and stores records, so it must run once a run;
    // displayGameOverScreen sees to that.
    scoreCoins = earnedXP = raceBonusCoins = 0;
    const GameType mode = ApplicationController::currentGameType;
    if (mode == GameType::Racing) {
        prepareRacePrize();
    } else if (mode == GameType::Multiplayer || mode == GameType::Missions) {
        // A duel's bet is paid by its own ending.
        write(scorePointsLabel, mode == GameType::Multiplayer
                                    ? app::term("race_prize")
                                    : formatThousands(GameController::finalScore));
        // A mission gives its XP whether finished or failed, but its prize only when finished.
        if (mode == GameType::Missions) {
            earnedXP = GameController::finalXP;
            scoreCoins = missionCompleted ? missionPrize() : 0;
        } else if (modes::MultiPlayerUIController::isWin) {
            earnedXP = GameController::finalXP;
            scoreCoins = modes::MultiplayerConnection::SelectedRoomType->Bet;
        }
    } else {
        scoreCoins = GameController::getFinalScoreCoins();
        earnedXP = GameController::finalXP;
        // On top of its own score, the ride gets a share of a race's prize: 500 coins and 200 XP
        // add 50 coins and 60 XP. Without a suitable race it keeps just its own.
        if (const modes::RaceData* race = sharedPrizeRace()) {
            scoreCoins += end::sharedPrizeCoins(race->prizeCoin);
            earnedXP += end::sharedPrizeXP(race->prizeXP);
        }
        write(scorePointsLabel, formatThousands(GameController::finalScore));
    }
    const std::optional<end::CustomTraffic> custom = customTraffic();
    gain = end::gainMultiplier(mode, ApplicationController::currentWeatherType,
                               custom ? &*custom : nullptr);
    fillPointsColumn();
    keepMapRecords();
    // Needs raceBonusCoins, which prepareRacePrize has set by now.
    if (mode == GameType::Racing) showRaceBonus();
    // Before resetCountUp, which reads the level and the bar and should find this XP in them.
    DataController::addXP(earnedXP);
    resetCountUp();
    showGain();
    // These fields feed the rows on the panel and are shown before the gain. The total is worked
    // out separately from getFinalTotalCoins: 300 for the categories and 100 for the score at a
    // gain of 1.2 make 480, though the rows add up to 400.
    distanceCoins = GameController::getFinalDistanceCoins();
    nearpassCoins = GameController::getFinalNearPassCoins();
    highspeedCoins = GameController::getFinalHighSpeedCoins();
    frontliftCoins = GameController::getFinalFrontLiftCoins();
    wronglaneCoins = GameController::getFinalWrongLaneCoins();
    eliminateCoins = GameController::getFinalEliminateCoins();
    totalCoins =
        end::totalCoins(gain, GameController::getFinalTotalCoins(), scoreCoins, raceBonusCoins);
    // A lost duel pays nothing, and says so on every line: its bet is gone.
    if (mode == GameType::Multiplayer && !modes::MultiPlayerUIController::isWin) {
        totalCoins = distanceCoins = nearpassCoins = highspeedCoins = frontliftCoins = 0;
        wronglaneCoins = eliminateCoins = 0;
    }
}

/// A won race pays its prize, and its bonus the first time the bonus goal is met.
void GameOverController::prepareRacePrize() {
    write(scorePointsLabel, app::term("race_prize"));
    modes::RacingController* catalogue = modes::RacingController::instance().get();
    const modes::RaceData* race = catalogue ? catalogue->currentRace() : nullptr;
    // A lost race leaves coins, XP and bonus at the zeros set by prepareValues.
    if (!raceWon || !race) return;
    // A custom race takes the custom type whatever its catalogue entry says, so racePaysPrize lets
    // it pay on every win. An ordinary race pays only while its id equals lastPlayedRaceID.
    const bool custom = catalogue->currentRacingType == app::RacingType::Customized;
    const app::RacingType type = custom ? app::RacingType::Customized : race->racingType;
    if (end::racePaysPrize(type, race->id, catalogue->lastPlayedRaceID)) {
        scoreCoins = race->prizeCoin;
        earnedXP = race->prizeXP;
    }
    // Leaving here drops only the bonus; a prize set just above stays.
    if (race->bonusType == app::RaceBonusType::None || !raceBonusWon || catalogue->maps.empty()) {
        return;
    }
    const app::LevelType map = catalogue->currentMap().levelType;
    if (DataController::getRaceBonusState(map, race->id)) return;
    // Stored by map and race id, so the bonus is paid once for each pair. A later win that meets
    // the goal again stops at the line above with raceBonusCoins still 0.
    DataController::setRaceBonusState(map, race->id, true);
    raceBonusCoins = race->bonusCoin;
}

void GameOverController::fillPointsColumn() {
    // The score's own label is missing here because its text depends on the mode; prepareValues
    // and prepareRacePrize write it.
    write(distancePointsLabel, formatFixed(GameController::finalDistance, 1) + " KM");
    write(nearpassPointsLabel, std::to_string(*GameController::finalNearPassCount));
    write(highspeedPointsLabel, seconds(GameController::getFinalHighSpeed()));
    write(frontliftPointsLabel, seconds(GameController::getFinalFrontLift()));
    write(wronglanePointsLabel, seconds(GameController::getFinalWrongLane()));
    write(eliminatePointsLabel, std::to_string(*GameController::finalEliminatedPolice));
}

/// The longest free ride and police chase of each map, and the most police put off the road.
void GameOverController::keepMapRecords() {
    const app::LevelType map = ApplicationController::currentLevelType;
    const float distance = GameController::finalDistance;
    const int eliminated = GameController::finalEliminatedPolice;
    // Only free rides and police chases keep records by map. A record has to be beaten, so an
    // equal result writes nothing.
    switch (*ApplicationController::currentGameType) {
        case GameType::FreeRide:
            if (distance > DataController::getCustomRaceMaxDistance(map)) {
                DataController::setCustomRaceMaxDistance(map, distance);
            }
            break;
        case GameType::Police:
            if (distance > DataController::getPoliceRaceMaxDistance(map)) {
                DataController::setPoliceRaceMaxDistance(map, distance);
            }
            if (eliminated > DataController::getPoliceRaceMaxEliminated(map)) {
                DataController::setPoliceRaceMaxEliminated(map, eliminated);
            }
            break;
        default: break;
    }
}

void GameOverController::showRaceBonus() {
    // Zero coins can mean a lost race, a missed goal, a race without a bonus or a bonus paid on an
    // earlier win. All of these show the cross, and the badge then appears without the landing.
    const bool won = raceBonusCoins >= 1;
    write(raceBonusCoinsLabel, won ? "+" + coinText(float(raceBonusCoins)) : coinText(0));
    write(raceBonusIcon, won ? "\ue5ca" : "\ue5cd");  // a tick or a cross
    startRoutine(stamp(raceBonusGO, won));
}

void GameOverController::resetCountUp() {
    // Puts every counted label at zero, so that the last run's figures do not show until update
    // writes its first step. The total is among them, but displayGameOverScreen overwrites it
    // before the panel opens.
    write(levelXPLabel, "+0 XP");
    write(levelLabel, std::to_string(DataController::playerLevel()));
    if (ui::Image* bar = levelBar.get()) bar->fillAmount(DataController::xpPercent());
    for (const Ref<ui::Text>* label :
         {&scoreCoinsLabel, &distanceCoinsLabel, &nearpassCoinsLabel, &highspeedCoinsLabel,
          &frontliftCoinsLabel, &wronglaneCoinsLabel, &eliminateCoinsLabel, &totalCoinsLabel}) {
        write(*label, "+" + coinText(0));
    }
}

void GameOverController::showGain() {
    // An exact comparison is enough, as the gain starts at exactly 1 and stays there when no
    // factor applies. The badge then remains hidden, as showRows left it.
    if (gain == 1) return;
    show(gainMultiplierGO, true);
    write(gainMultiplierLabel, end::multiplierText(gain));
}

}  // namespace race
