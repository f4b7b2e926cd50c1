#include "tools/chaos.h"

#include <deque>
#include <random>
#include <set>

#include "app/data_controller.h"
#include "engine/core/json.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/prelude.h"
#include "tools/driver.h"

namespace tools {
namespace {

using app::DataController;
using engine::Key;

/// What leaves the game for good: the player would have to start it again.
const std::set<std::string> leavingHandlers{"ExitController.buttonExitClicked"};
/// The developer's button that wipes the data, and says so with an error on purpose.
const std::set<std::string> leavingTexts{"DELETE PREFS"};

/// Where a launch may begin besides the ordinary first scene.
const std::vector<std::string> startScenes{
    "mainmenu",    "game",       "scenario",      "studio",    "tirestudio",
    "capture",     "riderbench", "riderbench_ik", "admobtest", "analyticsdemo",
    "billingtest", "moregames",  "gifts"};

/// Words of the handlers that start a race or a mode.
constexpr std::string_view forwardWords[] = {"Start", "goto", "Play", "Race", "play"};

/// The developer's viewers show a thing and offer nothing to press: they are left by quitting.
const std::set<std::string> viewers{"studio", "tirestudio", "capture", "riderbench",
                                    "riderbench_ik"};

constexpr Key raceKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Shift, Key::Space};

/// The level and the coins of a seasoned player.
constexpr int seasonedLevel = 15, seasonedCoins = 200000;

/// How long a screen may show nothing to press before it counts as a dead end.
constexpr double deadEndSeconds = 20;
/// The coin log keeps this many of the latest changes.
constexpr std::size_t coinLogLength = 30;

struct CoinEntry {
    int type = 0;
    std::string date;
    int coins = 0;
    bool operator==(const CoinEntry&) const = default;
};

std::vector<CoinEntry> readCoinLog() {
    std::vector<CoinEntry> log;
    const auto json = engine::parseJson(DataController::latestCointransactions());
    if (!json || !json->is_array()) return log;
    for (const engine::Json& item : *json) {
        log.push_back({item.value("transactionType", -1), item.value("date", std::string{}),
                       item.value("coins", 0)});
    }
    return log;
}

/// Follows the coin balance: every change must be one the log has gained since the last look.
/// The log keeps only its latest entries, so the new ones are found where the old ones end.
class Ledger {
public:
    void begin() {
        balance = DataController::coins();
        tickets = DataController::tickets();
        log = readCoinLog();
    }

    /// A fault, or empty. A replacement of the whole save (a reset, a loaded game) begins anew.
    /// `unasked`: nothing has been pressed since the launch, so that a change is the game's own.
    std::string check(ChaosReport& report, bool replaced, bool unasked) {
        const int coins = DataController::coins(), ticketCount = DataController::tickets();
        if (coins < 0) return fmt::format("the balance is negative: {} coins", coins);
        if (ticketCount < 0) return fmt::format("the tickets are negative: {}", ticketCount);
        if (replaced) {
            ++report.coinReasons["(the save replaced)"].changes;
            begin();
            return {};
        }
        const std::vector<CoinEntry> now = readCoinLog();
        for (std::size_t added = 0; added <= now.size(); ++added) {
            const std::size_t kept = now.size() - added;
            if (kept > log.size()) continue;
            if (now.size() < coinLogLength && kept != log.size()) continue;
            if (!std::equal(now.begin(), now.begin() + std::ptrdiff_t(kept),
                            log.end() - std::ptrdiff_t(kept)))
                continue;
            long long sum = 0;
            for (std::size_t i = kept; i < now.size(); ++i) sum += now[i].coins;
            if (balance + sum != coins) continue;
            for (std::size_t i = kept; i < now.size(); ++i) {
                const auto type = engine::enumFromInt<app::CoinTransactionType>(now[i].type);
                std::string name = type ? std::string{enumName(*type)} : "?";
                if (unasked) name += " (unasked)";
                // The same payment twice in one action is worth a look.
                if (std::count(now.begin() + std::ptrdiff_t(kept), now.end(), now[i]) > 1)
                    name += " (repeated)";
                auto& reason = report.coinReasons[name];
                ++reason.changes;
                reason.coins += now[i].coins;
            }
            balance = coins;
            tickets = ticketCount;
            log = now;
            return {};
        }
        return fmt::format("{} coins where the log accounts for {} and {} new entries", coins,
                           balance, now.size() > log.size() ? now.size() - log.size() : 0);
    }

    /// After a restart: the balance is what it was when the last engine ended.
    std::string checkKept() const {
        if (DataController::coins() != balance || readCoinLog() != log)
            return fmt::format("{} coins after the restart, {} before", DataController::coins(),
                               balance);
        if (DataController::tickets() != tickets)
            return fmt::format("{} tickets after the restart, {} before", DataController::tickets(),
                               tickets);
        return {};
    }

private:
    long long balance = 0;
    int tickets = 0;
    std::vector<CoinEntry> log;
};

Driver::Options driverOptions(std::uint32_t seed) {
    Driver::Options options;
    options.engine.seed = seed;
    return options;
}

class Player {
public:
    explicit Player(const ChaosOptions& options)
        : options(options), random(options.seed), driver(driverOptions(options.seed)) {
        DataController::dataReplaced.add(&subscriptions, [this] { replaced = true; });
    }

    ChaosReport play() {
        // Every other seed plays a seasoned save, on which every mode is open; the others begin
        // as a new player does.
        if (options.seed % 2 == 1) {
            DataController::level(float(seasonedLevel));
            DataController::addCoins(seasonedCoins, app::CoinTransactionType::QUEST);
        }
        launch(false);
        const double limit = options.minutes * 60;
        double told = 0;
        while (report.simulatedSeconds < limit && report.faults.empty()) {
            try {
                act();
                ++report.actions;
                if (report.faults.empty()) inspect();
            } catch (const std::exception& failure) {
                fault(std::string{"the game threw: "} + failure.what());
            }
            if (options.say && report.simulatedSeconds - told >= 600) {
                told = report.simulatedSeconds;
                options.say(
                    fmt::format("{:.0f} min played, {} actions", told / 60, report.actions));
            }
        }
        return std::move(report);
    }

private:
    int chance(int outOf) { return int(random() % unsigned(outOf)); }
    double between(double low, double high) {
        return std::uniform_real_distribution<double>{low, high}(random);
    }

    void note(std::string action) {
        trail.push_back(fmt::format("{} [{}]", action, Scene::name()));
        if (trail.size() > 16) trail.pop_front();
    }

    void fault(const std::string& what) {
        std::string text = fmt::format(
            "after {} actions, {:.0f} s of play: {}\n  the last actions:", report.actions,
            report.simulatedSeconds, what);
        for (const auto& action : trail) text += "\n    " + action;
        report.faults.push_back(text);
        if (options.say) options.say(text);
    }

    /// Runs simulated time, and counts it as play.
    void step(double seconds) {
        const double before = Time::preciseRealTime();
        driver.step(seconds);
        report.simulatedSeconds += Time::preciseRealTime() - before;
    }

    /// Starts the engine that is running, at the ordinary first scene or at another.
    void launch(bool checkKept) {
        if (checkKept) {
            if (const std::string lost = ledger.checkKept(); !lost.empty()) fault(lost);
        }
        std::optional<std::string> scene;
        if (chance(5) == 0) scene = startScenes[random() % startScenes.size()];
        note("start at " + scene.value_or("the first scene"));
        driver.start(scene);
        replaced = false;
        ledger.begin();
        unasked = true;
    }

    /// The calendar of a restart: mostly soon after, now and then days later or set back.
    double laterSeconds() {
        switch (chance(6)) {
            case 0: return 0;
            case 1: return between(1, 600);
            case 2: return between(3600, 12 * 3600);
            case 3: return between(86400, 3 * 86400);
            case 4: return -between(3600, 2 * 86400);
            default: return between(1, 60);
        }
    }

    std::vector<engine::ui::ControlInfo> offered() const {
        std::vector<engine::ui::ControlInfo> found;
        for (auto& control : driver.controls()) {
            if (!leavingHandlers.contains(control.handler) && !leavingTexts.contains(control.text))
                found.push_back(std::move(control));
        }
        return found;
    }

    void act() {
        const bool viewing = viewers.contains(Scene::name());
        const int roll = viewing && chance(4) == 0 ? 95 : chance(100);
        const bool racing = Scene::name() == "game";
        if (racing && chance(5) < 2) {
            const double seconds = between(3, 60);
            take(fmt::format("ride for {:.0f} s", seconds), [&] {
                driver.ride(true);
                step(seconds);
                driver.ride(false);
                driver.frames();
            });
        } else if (roll < 55) {
            const auto found = offered();
            if (found.empty()) return take("wait", [&] { step(0.5); });
            const auto& chosen = pick(found);
            // Now and then twice at once, as an impatient thumb does.
            const bool twice = chance(8) == 0;
            note(fmt::format("press {}{} \"{}\" {}", twice ? "twice " : "", chosen.handler,
                             chosen.text, chosen.path));
            ++report.taken[twice ? "press twice" : "press"];
            ++report.pressed[chosen.handler];
            unasked = false;
            const Vec2 where = chosen.position;
            driver.tap(where);
            if (twice) driver.tap(where);
            step(between(0.02, 0.6));
        } else if (roll < 60) {
            take("escape", [&] { driver.tap(Key::Escape); });
        } else if (roll < 63) {
            const Vec2 where{float(between(0, engine::Screen::width())),
                             float(between(0, engine::Screen::height()))};
            const int notches = chance(7) - 3;
            take(fmt::format("scroll {} at {:.0f},{:.0f}", notches, where.x, where.y), [&] {
                driver.pointer(engine::PointerEvent::Phase::Move, where);
                engine::Input::feedWheel(float(notches));
                step(0.3);
            });
        } else if (roll < 67) {
            const Key key = raceKeys[random() % std::size(raceKeys)];
            const double seconds = between(0.1, 4);
            take(fmt::format("hold key {} for {:.1f} s", int(key), seconds), [&] {
                engine::Input::feedKey(key, true);
                step(seconds);
                engine::Input::feedKey(key, false);
                driver.frames();
            });
        } else if (roll < 88) {
            const double seconds = chance(4) == 0 ? between(2, 15) : between(0.05, 2);
            take(fmt::format("step {:.2f} s", seconds), [&] { step(seconds); });
        } else if (roll < 93) {
            const double seconds = chance(3) == 0 ? between(600, 4 * 3600) : between(1, 120);
            take(fmt::format("away for {:.0f} s", seconds), [&] {
                driver.away(seconds);
                driver.frames();
            });
        } else if (roll < 97) {
            const double later = laterSeconds();
            take(fmt::format("restart {:.0f} s later", later), [&] {
                driver.relaunch(later);
                launch(true);
            });
        } else {
            const double later = laterSeconds();
            take(fmt::format("kill and start {:.0f} s later", later), [&] {
                driver.kill(later);
                launch(true);
            });
        }
    }

    /// Any control, but one that starts something more often: pressed evenly, the menus would
    /// keep the player from the road.
    const engine::ui::ControlInfo& pick(const std::vector<engine::ui::ControlInfo>& found) {
        std::vector<double> weights;
        for (const auto& control : found) {
            const bool forward = std::ranges::any_of(forwardWords, [&](std::string_view word) {
                return control.handler.find(word) != std::string::npos;
            });
            weights.push_back(forward ? 8 : 1);
        }
        return found[std::discrete_distribution<std::size_t>{weights.begin(),
                                                             weights.end()}(random)];
    }

    template <class Action>
    void take(const std::string& name, Action action) {
        note(name);
        const std::string kind = name.substr(0, name.find(' '));
        ++report.taken[kind];
        if (kind == "escape" || kind == "hold" || kind == "ride") unasked = false;
        action();
    }

    /// The checks after every action.
    void inspect() {
        ++report.scenes[Scene::name()];
        const engine::Json state = driver.state();
        if (Scene::name() == "mainmenu") ++report.screens[state.value("menuState", "")];
        if (Scene::name() == "game") ++report.screens[state.value("gameType", "")];
        if (engine::System::isQuitting()) {
            note("the game quit; start it again");
            driver.relaunch();
            launch(true);
        }
        if (errorsSeen()) return;
        if (const std::string wrong = ledger.check(report, std::exchange(replaced, false), unasked);
            !wrong.empty())
            return fault(wrong);
        if (offered().empty() && !viewers.contains(Scene::name())) {
            const std::string scene = Scene::name();
            const double before = Time::preciseRealTime();
            const bool moved = driver.stepUntil(
                [&] { return !offered().empty() || Scene::name() != scene; }, deadEndSeconds);
            report.simulatedSeconds += Time::preciseRealTime() - before;
            if (!moved) {
                driver.tap(Key::Escape);
                step(2);
                if (offered().empty() && Scene::name() == scene)
                    return fault(fmt::format("a dead end: nothing to press in {} for {:.0f} s",
                                             engine::dumpJson(driver.state()), deadEndSeconds));
            }
            errorsSeen();
            if (report.faults.empty()) {
                if (const std::string wrong =
                        ledger.check(report, std::exchange(replaced, false), unasked);
                    !wrong.empty())
                    fault(wrong);
            }
        }
    }

    bool errorsSeen() {
        if (driver.errors.size() == errorCount) return false;
        fault("an error in the log: " + driver.errors[errorCount]);
        errorCount = driver.errors.size();
        return true;
    }

    const ChaosOptions& options;
    std::mt19937 random;
    Driver driver;
    engine::Object subscriptions;
    ChaosReport report;
    Ledger ledger;
    std::deque<std::string> trail;
    std::size_t errorCount = 0;
    bool replaced = false, unasked = true;
};

}  // namespace

ChaosReport playChaos(const ChaosOptions& options) {
    return Player{options}.play();
}

}  // namespace tools
