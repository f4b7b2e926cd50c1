// Rides the career from a new save as a careful player would, to show how its difficulty climbs:
// the test rider races every race in order through the menus, buys the best bike that its
// winnings pay for, and buys a step of each upgrade before a boss and for each loss of a race. For
// each race it prints the bike, its rating, the tries and the margin. Before that it tells whether
// a newcomer wins the first race from a new save (the lessons, the steering keys, two crashes, no
// nitro and no wheelie) and whether the first bike as bought can still win on the third map. It
// fails when the newcomer loses or a race of the career is not won.
//
//   build/bin/velocrest-balance [--maps N] [--tries N] [--paces | --missions | --newcomer]
//
// --missions rides instead the easiest and the hardest mission of each kind, up to three tries
// each, and prints how each ended and on which bike.
// --newcomer rides only the newcomer's first race.
// --paces prints instead, for each map, each bike's mean pace in metres a second on the map's
// first race, as it comes and with its speed and push upgraded in full, under the bike's name,
// and the rival's pace; every bike of the catalogue has its column, and --maps N keeps to the
// first N maps.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/application_controller.h"
#include "app/car_data.h"
#include "app/data_controller.h"
#include "engine/core/text.h"
#include "engine/platform/prefs.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "menus/garage/garage_controller.h"
#include "menus/navigation/menu_controller.h"
#include "modes/career/map_controller.h"
#include "modes/missions/missions_manager.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/end/game_over_controller.h"
#include "race/input/input_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/run/game_controller.h"
#include "tools/driver.h"
#include "tools/test_rider.h"

namespace {

using app::ApplicationController, app::CarData, app::DataController;
using modes::RacingController, modes::RacingUIController;

struct Settings {
    int maps = 7;
    int tries = 3;
    bool paces = false;         // print each bike's pace on each map instead
    bool missions = false;      // ride the easiest and the hardest mission of each kind instead
    bool newcomerOnly = false;  // only the newcomer's first race
};

/// Fails the run with a reason: the career has a dead end or the rider cannot go on.
[[noreturn]] void stuck(const std::string& why) {
    std::cerr << "balance: " << why << "\n";
    std::exit(1);
}

bool canPress(const tools::Driver& driver, const std::string& handler) {
    for (const auto& control : driver.controls()) {
        if (control.handler == handler) return true;
    }
    return false;
}

std::string menuState() {
    return std::string{enumName(*menus::MenuController::menuState)};
}

/// The bikes in the catalogue's order, which is the order of their prices.
const std::vector<CarData>& bikes() {
    return ApplicationController::instance()->cars;
}

const CarData& bikeOf(const std::string& model) {
    return ApplicationController::getCarWithModel(model);
}

std::string coinsText(int coins) {
    return engine::formatThousands(coins);
}

/// How one race went.
struct Outcome {
    bool won = false;
    std::string margin;             // by how much, in the race's own measure
    float time = 0, rivalTime = 0;  // seconds to the line, the best rival's estimated
};

class CareerRun {
public:
    explicit CareerRun(Settings settings) : settings(settings) {}

    int run() {
        begin();
        int races = 0, worstTries = 0, failures = 0;
        std::cout << fmt::format("{:<8} {:>2}  {:<11} {:<17} {:>4}  {:>5}  {:>11}  {:>9}  {:>5}\n",
                                 "map", "#", "rules", "bike", "PR", "tries", "margin", "coins",
                                 "level");
        for (int map = 0; map < settings.maps; ++map) {
            openMap(map);
            RacingController& racing = *RacingController::instance();
            const int count = int(racing.maps[std::size_t(map)].races.size());
            for (int race = 0; race < count; ++race) {
                const modes::RaceData& data =
                    racing.maps[std::size_t(map)].races[std::size_t(race)];
                int tries = 0;
                Outcome outcome;
                while (tries < settings.tries && !outcome.won) {
                    shop(data, tries);
                    outcome = ride(map, race, 0);
                    ++tries;
                }
                const CarData& bike = bikeOf(DataController::lastSelectedCarModel());
                std::cout << fmt::format(
                    "{:<8} {:>2}  {:<11} {:<17} {:>4}  {:>5}  {:>11}  {:>9}  {:>5}\n",
                    racing.maps[std::size_t(map)].name, race + 1, enumName(data.raceMode),
                    bike.name, bike.currentPR(), outcome.won ? std::to_string(tries) : "lost",
                    outcome.margin, coinsText(DataController::coins()),
                    int(DataController::level()));
                std::cout.flush();
                ++races;
                worstTries = std::max(worstTries, tries);
                if (!outcome.won) {
                    ++failures;
                    stuck(fmt::format("{} race {} was not won in {} tries",
                                      racing.maps[std::size_t(map)].name, race + 1, tries));
                }
            }
        }
        std::cout << fmt::format("\n{} races won, at most {} tries a race; {} coins left.\n", races,
                                 worstTries, coinsText(DataController::coins()));
        return failures == 0 ? 0 : 1;
    }

    /// A save past the intro and the controls lesson, at `level` if one is given, in its menu.
    void seasonedStart(tools::Driver& game, float level = 0) {
        driver = &game;
        engine::Prefs::setInt("scenarioVideo", 0);
        engine::Prefs::setInt("tutorialStep", 5);
        for (const char* card : {"tutorialHighSpeed", "tutorialFrontLift", "tutorialNitro"})
            engine::Prefs::setBool(card, false);
        if (level > 0) engine::Prefs::setFloat("playerLevel", level);
        game.start();
        await([] { return Scene::name() == "mainmenu"; }, 10, "the menu");
        game.step(2.5);
    }

    /// The player's mean pace, in metres a second, on bike `bike` (upgraded to `level` in speed
    /// and push) in race `race` of map `map`.
    double pace(int bike, int level, int map, int race) {
        tools::Driver other;
        seasonedStart(other);
        const CarData& chosen = bikes()[std::size_t(bike)];
        chosen.isPurchased(true);
        for (int k = 0; k < level; ++k) {
            if (chosen.maxSpeedUpgradeLevel() < chosen.maxSpeedMaxUpgrades)
                chosen.increaseMaxSpeedUpgradeLevel();
            if (chosen.accelerationUpgradeLevel() < chosen.accelerationMaxUpgrades)
                chosen.increaseAccelerationUpgradeLevel();
        }
        DataController::lastSelectedCarModel(chosen.model);
        DataController::level(float(modes::MapController::mapUnlockLevels[std::size_t(map)]));
        const modes::Maps& shown = RacingController::instance()->maps[std::size_t(map)];
        DataController::setCurrentRaceIdForLevel(shown.levelType, race);
        toMap();
        openMap(map);
        const Outcome outcome = ride(map, race, 0);
        rivalPace = shown.races[std::size_t(race)].distance / outcome.rivalTime;
        mapName = shown.name;
        return shown.races[std::size_t(race)].distance / outcome.time;
    }

    /// One mission, from its ladder's race button to its end screen, on the bike as it comes or
    /// with every upgrade; true when it was completed, with what the run showed and the bike's
    /// name. Each attempt meets other traffic.
    bool mission(int id, int model, bool upgraded, int attempt, std::string& title,
                 std::string& shown, std::string& ridden) {
        tools::Driver::Options options;
        options.engine.seed = std::uint64_t(attempt + 1);
        tools::Driver other(options);
        seasonedStart(other, 10);
        const CarData& bike = bikes()[std::size_t(model)];
        bike.isPurchased(true);
        if (upgraded) {
            while (bike.maxSpeedUpgradeLevel() < bike.maxSpeedMaxUpgrades)
                bike.increaseMaxSpeedUpgradeLevel();
            while (bike.accelerationUpgradeLevel() < bike.accelerationMaxUpgrades)
                bike.increaseAccelerationUpgradeLevel();
            while (bike.handlingUpgradeLevel() < bike.handlingMaxUpgrades)
                bike.increaseHandlingUpgradeLevel();
            while (bike.brakingUpgradeLevel() < bike.brakingMaxUpgrades)
                bike.increaseBrakingUpgradeLevel();
            while (bike.nitroUpgradeLevel() < bike.nitroMaxUpgrades)
                bike.increaseNitroUpgradeLevel();
        }
        DataController::lastSelectedCarModel(bike.model);
        DataController::currentMissionId(id);
        press("MenuController.OnButtonMissionsClicked");
        other.step(1);
        title = modes::MissionsManager::instance()->GetMissionById(id)->title;
        title = fmt::format("{:>3}. {}", id, title);
        ridden = bike.name;
        press("MissionsController.OnButtonStartMission");
        await([] { return Scene::name() == "game"; }, 10, "the mission");
        await([] { return *race::GameController::gameStatus == app::GameStatus::INGAME; }, 15,
              "the start");
        other.ride(true);
        const bool over = other.stepUntil([] { return *race::GameOverController::isOpen; }, 600);
        other.ride(false);
        if (!over) {
            shown = "not done in 10 minutes";
            return false;
        }
        const auto& end = *race::GameOverController::instance();
        shown = fmt::format("\"{}\"", end.title->text());
        return DataController::currentMissionId() == id + 1;
    }

    /// The first bike as bought, on the third map's first race.
    void firstBikeOnTheThirdMap() {
        tools::Driver other;
        seasonedStart(other);
        const CarData& first = bikes().front();
        first.isPurchased(true);
        DataController::lastSelectedCarModel(first.model);
        DataController::level(float(modes::MapController::mapUnlockLevels[2]));
        const modes::Maps& third = RacingController::instance()->maps[2];
        DataController::setCurrentRaceIdForLevel(third.levelType, 0);
        toMap();
        openMap(2);
        const Outcome outcome = ride(2, 0, 0);
        std::cout << fmt::format("The {} as bought on {} race 1: {} ({}).\n", first.name,
                                 RacingController::instance()->maps[2].name,
                                 outcome.won ? "won" : "lost", outcome.margin);
    }

    /// The first race by a newcomer at the keyboard, from a new save: it does what each lesson
    /// asks, steers with the keys, crashes twice and never takes the nitro or the front wheel up.
    /// A loss pays no XP and opens nothing, so the first race must be won this way.
    bool newcomerOnTheFirstRace() {
        tools::Driver other;
        driver = &other;
        begin();
        newcomer = true;
        const Outcome outcome = ride(0, 0, 2);
        std::cout << fmt::format(
            "A newcomer on the first race, at the keys, crashing {} times without nitro or "
            "wheelie: {} ({}).\n",
            *race::GameController::crashCount, outcome.won ? "won" : "lost", outcome.margin);
        return outcome.won;
    }

    tools::Driver* driver = nullptr;
    double rivalPace = 0;
    std::string mapName;    // of the last `pace`
    bool newcomer = false;  // rides with a newcomer's habits

private:
    void await(const std::function<bool()>& condition, double seconds, const std::string& what) {
        if (!driver->stepUntil(condition, seconds)) {
            std::string pressable;
            for (const auto& control : driver->controls()) pressable += " " + control.handler;
            stuck(fmt::format("waited {} s for {} in {} ({}); {}; can press:{}", seconds, what,
                              Scene::name(), menuState(), driver->state().dump(), pressable));
        }
    }

    void press(const std::string& handler, const std::string& word = {}) {
        await([&] { return canPress(*driver, handler); }, 10, handler);
        driver->press(handler, word);
    }

    /// A new save: the intro, the guide to the first bike, the gangs and the first map.
    void begin() {
        engine::Prefs::setInt("scenarioVideo", 0);
        driver->start();
        await([] { return Scene::name() == "mainmenu"; }, 10, "the menu");
        driver->step(2.5);
        dismissPopups();
        press("MenuController.buttonGarageClicked");
        if (canPress(*driver, "NativeIntersititialAd.OnBtnClickListener")) {
            driver->press("NativeIntersititialAd.OnBtnClickListener", "BtnClose");
        }
        press("GarageController.buttonBuyClicked");
        if (DataController::lastSelectedCarModel().empty()) stuck("the first bike was not bought");
        press("GarageController.buttonNextClicked");
        driver->step(0.5);
        press("GangsController.OnButtonMapClicked", "Village");
        driver->step(0.5);
        if (menuState() != "MODESELECT") stuck("the gangs did not lead to the map");
    }

    /// Closes what the menu opens by itself on coming home: the login calendar and the offers.
    /// Their rewards are not the career's, and the rider spends only what it wins.
    void dismissPopups() {
        for (int round = 0; round < 4; ++round) {
            bool closed = false;
            for (const char* close :
                 {"DailyLoginBonusController.buttonCloseClicked",
                  "StarterPackController.buttonCloseClicked", "PromotionController.hide",
                  "FreeCarPopupController.buttonCloseClicked"}) {
                if (canPress(*driver, close)) {
                    driver->press(close);
                    driver->step(0.5);
                    closed = true;
                }
            }
            if (!closed) return;
        }
    }

    /// From the home screen to the career map, by way of the gangs.
    void toMap() {
        dismissPopups();
        press("MenuController.buttonPlaynowClicked");
        driver->step(0.5);
        if (menuState() == "GANGS_MENU") {
            press("GangsController.OnButtonMapClicked", "Village");
            driver->step(0.5);
        }
    }

    /// Shows map `id` on the career map, as its arrows would.
    void openMap(int id) {
        modes::MapController* map = modes::MapController::instance().get();
        if (!map) stuck("no career map");
        if (menuState() != "MODESELECT") stuck("the career map is not on show");
        if (DataController::level() < modes::MapController::mapUnlockLevels[std::size_t(id)]) {
            stuck(fmt::format("level {} does not open map {} (it needs {})",
                              DataController::level(), id + 1,
                              modes::MapController::mapUnlockLevels[std::size_t(id)]));
        }
        map->buttonMapClicked(app::levelOfMapId(id));
        driver->step(0.5);
    }

    /// What the rider upgrades: speed first, then the push out of the corners, the nitro and
    /// the handling, in turn.
    struct Stat {
        const char* name;
        int (CarData::*price)() const;
        int (CarData::*level)() const;
        int CarData::*most;
    };
    static constexpr Stat stats[] = {
        {"maxSpeed", &CarData::upgradeMaxSpeedPrice, &CarData::maxSpeedUpgradeLevel,
         &CarData::maxSpeedMaxUpgrades},
        {"acceleration", &CarData::upgradeAccelerationPrice, &CarData::accelerationUpgradeLevel,
         &CarData::accelerationMaxUpgrades},
        {"nitro", &CarData::upgradeNitroPrice, &CarData::nitroUpgradeLevel,
         &CarData::nitroMaxUpgrades},
        {"handling", &CarData::upgradeHandlingPrice, &CarData::handlingUpgradeLevel,
         &CarData::handlingMaxUpgrades}};

    /// One step of each upgrade that the coins pay for, in the garage; false if none was.
    bool upgradeRound(menus::GarageController& garage, const CarData& bike) {
        bool bought = false;
        for (const Stat& stat : stats) {
            if ((bike.*stat.level)() >= bike.*stat.most) continue;
            if ((bike.*stat.price)() > DataController::coins()) continue;
            garage.buttonUpgradeClicked(stat.name);
            driver->frames(2);
            bought = true;
        }
        return bought;
    }

    /// Spends what the player has: a better bike when the coins pay for it, and a step of each
    /// upgrade before a boss and for each loss of the race, keeping the rest towards the next
    /// bike.
    void shop(const modes::RaceData& race, int losses) {
        const CarData& current = bikeOf(DataController::lastSelectedCarModel());
        const int rating = current.currentPR();
        // A bike is better when it can be made better, and is no worse as it comes: a new one
        // starts without upgrades, and a worse bike loses races while its upgrades are bought.
        const CarData* better = nullptr;
        for (const CarData& bike : bikes()) {
            // A quarter of its price is kept back for its first upgrades.
            if (bike.isPurchased() || bike.price * 5 > DataController::coins() * 4) continue;
            if (bike.maxPR() > current.maxPR() && bike.currentPR() >= rating) better = &bike;
        }
        const int rounds = std::max(losses, race.raceMode == app::RaceMode::Boss ? 1 : 0);
        const bool upgrade = rounds > 0;
        if (!better && !upgrade) return;
        menus::MenuController& menu = *menus::MenuController::instance();
        menu.buttonGarageClicked();
        driver->step(1);
        menus::GarageController& garage = *menus::GarageController::instance();
        if (better) {
            garage.displayCarModel(better->model);
            driver->step(0.5);
            garage.buttonBuyClicked();
            driver->step(0.5);
            if (DataController::lastSelectedCarModel() != better->model)
                stuck("buying " + better->name + " did not choose it");
        }
        if (upgrade) {
            const CarData& bike = bikeOf(DataController::lastSelectedCarModel());
            garage.displayCarModel(bike.model);
            driver->step(0.5);
            for (int round = 0; round < rounds && upgradeRound(garage, bike); ++round) {
            }
        }
        menu.buttonGarageBackClicked();
        driver->step(0.5);
        if (menuState() != "MODESELECT") stuck("the garage did not lead back to the map");
    }

    /// One try at race `race` of map `map`, from the map's play button to the map again.
    Outcome ride(int map, int race, int crashes) {
        RacingController& racing = *RacingController::instance();
        if (racing.currentMapId != map || racing.currentMap().currentRaceId != race) {
            modes::MapController::instance()->buttonRaceClicked(race);
            driver->step(0.5);
        }
        if (racing.currentMap().currentRaceId != race)
            stuck(fmt::format("race {} of map {} is not open", race + 1, map + 1));
        press("MapController.gotoRace");
        await([] { return Scene::name() == "game"; }, 10, "the race");
        await([] { return *race::GameController::gameStatus == app::GameStatus::INGAME; }, 15,
              "the start");
        driver->ride(true);
        tools::TestRider& rider = *driver->testRider();
        rider.crashesWanted = crashes;
        rider.steersWithKeys = newcomer;
        rider.usesNitro = rider.usesWheelie = !newcomer;
        rider.reactionTime = newcomer ? tools::TestRider::newcomersReactionTime : 0.25;
        rider.readingTime = newcomer ? tools::TestRider::newcomersReadingTime : 0;
        const bool over = driver->stepUntil(
            [] {
                return *race::GameController::gameStatus == app::GameStatus::GAMEOVER ||
                       race::ExtraLifeUIController::isOpen();
            },
            900);
        driver->ride(false);
        if (!over) stuck("the race never ended");
        if (race::ExtraLifeUIController::isOpen()) {
            race::ExtraLifeUIController::instance()->buttonCancelClicked();
            await([] { return *race::GameController::gameStatus == app::GameStatus::GAMEOVER; }, 15,
                  "the end after the skip was declined");
        }
        const Outcome outcome = judge(racing.maps[std::size_t(map)].races[std::size_t(race)]);
        // The offer to multiply the prize by watching a video is declined.
        driver->step(1);
        if (canPress(*driver, "GameOverController.closeWatchAndMultiply"))
            driver->press("GameOverController.closeWatchAndMultiply");
        await(
            [&] {
                return canPress(*driver, "InputController.nextClicked") ||
                       canPress(*driver, "InputController.homeClicked");
            },
            10, "the way on from the result");
        const bool next = canPress(*driver, "InputController.nextClicked");
        driver->press(next ? "InputController.nextClicked" : "InputController.homeClicked");
        await([] { return Scene::name() == "mainmenu"; }, 10, "the menu after the race");
        driver->step(1.5);
        dismissPopups();
        if (!next) toMap();
        if (menuState() != "MODESELECT") stuck("the race did not lead back to the map");
        return outcome;
    }

    /// Won or lost, and by how much: seconds ahead of the best rival, seconds to spare on the
    /// clock, or metres ahead in an elimination.
    static Outcome judge(const modes::RaceData& race) {
        const RacingUIController& rivals = *RacingUIController::instance();
        Outcome outcome{.won = *RacingUIController::isWin};
        const auto& cursors = rivals.racerCursors;
        if (cursors.empty()) return outcome;
        const std::vector<modes::Standing> standings = rivals.standings();
        if (race.raceMode == app::RaceMode::Elimination) {
            float best = -1e9f;
            for (std::size_t k = 1; k < standings.size(); ++k)
                best = std::max(best, standings[k].distance);
            outcome.margin = fmt::format("{:+.0f} m", (standings[0].distance - best) * 1000);
            return outcome;
        }
        float gap = 1e9f;
        for (std::size_t k = 1; k < cursors.size(); ++k) {
            if (cursors[k].finalTime > 0) gap = std::min(gap, cursors[k].finalTime);
        }
        const float player = cursors[0].finalTime;
        outcome.time = player;
        outcome.rivalTime = gap;
        float margin = gap < 1e8f ? gap - player : 1e9f;
        if (race.raceMode == app::RaceMode::Timed) margin = std::min(margin, race.time - player);
        if (!outcome.won && race.raceMode == app::RaceMode::NoCrash &&
            *race::GameController::crashCount > 0) {
            outcome.margin = "crashed";
            return outcome;
        }
        outcome.margin = margin < 1e8f ? fmt::format("{:+.1f} s", margin) : "-";
        return outcome;
    }

    Settings settings;
};

/// For each of the first `settings.maps` maps, the rival's pace and each bike's, as it comes and
/// upgraded in full, on the map's first race: a column for every bike of the catalogue, headed
/// by its name.
void printPaces(const Settings& settings) {
    std::vector<std::string> names;
    for (const CarData& bike : app::loadBikeCatalogue()) names.push_back(bike.name);
    const auto width = [](const std::string& head) {
        return std::max<std::size_t>(head.size(), 9);
    };
    std::string heads = fmt::format("{:<8} {:>5}", "map", "rival");
    for (const std::string& name : names) heads += fmt::format("  {:>{}}", name, width(name));
    std::cout << heads << "\n";
    for (int map = 0; map < settings.maps; ++map) {
        std::string row;
        for (std::size_t bike = 0; bike < names.size(); ++bike) {
            CareerRun trial(settings);
            const double stock = trial.pace(int(bike), 0, map, 0);
            const double upgraded = CareerRun(settings).pace(int(bike), 20, map, 0);
            if (bike == 0) row = fmt::format("{:<8} {:>5.1f}", trial.mapName, trial.rivalPace);
            row += fmt::format("  {:>{}}", fmt::format("{:.1f}/{:.1f}", stock, upgraded),
                               width(names[bike]));
        }
        std::cout << row << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--newcomer")) {
            settings.newcomerOnly = true;
            continue;
        }
        if (!std::strcmp(argv[i], "--paces") || !std::strcmp(argv[i], "--missions")) {
            (argv[i][2] == 'p' ? settings.paces : settings.missions) = true;
            continue;
        }
        if (i + 1 == argc) {
            std::cerr << "usage: velocrest-balance [--maps N] [--tries N] [--paces | --missions | "
                         "--newcomer]\n";
            return 2;
        }
        if (!std::strcmp(argv[i], "--maps"))
            settings.maps = std::clamp(std::atoi(argv[++i]), 1, 7);
        else if (!std::strcmp(argv[i], "--tries"))
            settings.tries = std::max(std::atoi(argv[++i]), 1);
        else {
            std::cerr << "usage: velocrest-balance [--maps N] [--tries N] [--paces | --missions | "
                         "--newcomer]\n";
            return 2;
        }
    }
    int status = 0;
    if (settings.missions) {
        // The easiest of each kind on the second bike as it comes, since near passes count from
        // 100 km/h, which the first does not reach; the hardest, which for the near misses of
        // cars is the last mission, on the fastest bike with every upgrade. Points within a
        // minute and no nitro want more pull than the second bike has.
        for (int kind = 0; kind < 11; ++kind) {
            const int hardest = kind == 2 ? 100 : 89 + kind;
            for (const int id : {kind + 1, hardest}) {
                const bool fastest = id == hardest;
                const int model = fastest ? 9 : kind == 5 ? 2 : 1;
                int tries = 0;
                bool done = false;
                std::string title, shown, ridden;
                while (!done && tries < settings.tries) {
                    CareerRun trial(settings);
                    done = trial.mission(id, model, fastest, tries, title, shown, ridden);
                    ++tries;
                }
                std::cout << fmt::format(
                    "{:<60} {:<8} {} on the {}\n", title,
                    done ? fmt::format("{} {}", tries, tries == 1 ? "try" : "tries") : "failed",
                    shown, ridden + (fastest ? ", upgraded" : ""));
                std::cout.flush();
                if (!done) status = 1;
            }
        }
        return status;
    }
    if (settings.paces) {
        printPaces(settings);
        return 0;
    }
    {
        CareerRun checks(settings);
        if (!checks.newcomerOnTheFirstRace()) status = 1;
    }
    if (settings.newcomerOnly) return status;
    {
        CareerRun checks(settings);
        checks.firstBikeOnTheThirdMap();
    }
    std::cout << "\n";
    {
        tools::Driver driver;
        CareerRun career(settings);
        career.driver = &driver;
        status = std::max(status, career.run());
    }
    return status;
}
