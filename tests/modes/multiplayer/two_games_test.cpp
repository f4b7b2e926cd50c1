#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/data_controller.h"
#include "engine/core/text.h"
#include "engine/platform/prefs.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/duel/multiplayer_traffic_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "server/match_service.h"
#include "server/ride_fixture.h"
#include "tools/driver.h"
#include "tools/temporary_folder.h"

namespace {

using app::GameStatus;
using modes::MultiplayerConnection;
using race::GameController;

/// One vehicle's slot in a duel's pattern of traffic.
struct Slot {
    float min, max, phase, xOffset;
    bool operator==(const Slot&) const = default;
};

/// What a game saw of its duel.
struct Duel {
    int seed = 0;
    float speed = 0;
    std::vector<Slot> traffic;
    std::string opponentPositions;
    float selfFinish = 0, opponentFinish = 0;
    float opponentCrossing = 0;     // when the opponent's bike passed the room's distance
    std::string positions, events;  // the ride that this game recorded
};

/// A game of its own, on its own data folder, on the match server at `server`: from the home
/// screen to a duel in the first room, ridden by the test rider to its end, and, when asked, on
/// until the opponent's ride has finished too.
Duel playDuel(const std::filesystem::path& folder, const std::string& server,
              bool waitForOpponent) {
    tools::Driver::Options options;
    options.engine.dataFolder = folder;
    options.game.server = server;
    tools::Driver game(options);
    engine::Prefs::setInt("scenarioVideo", 0);
    engine::Prefs::setInt("tutorialStep", 5);
    engine::Prefs::setFloat("playerLevel", 9.5f);
    engine::Prefs::setString("lastSelectedCarModel", "talus_250x");
    engine::Prefs::setString("nextLoginBonusDate", "2026-03-02");  // the calendar is taken today
    game.start("mainmenu");
    game.step(3);
    game.press("MenuController.OnButtonOnlineRacesClicked");
    game.press("OnlineRacesController.buttonFindClicked");
    EXPECT_TRUE(game.stepUntil([] { return Scene::name() == "game"; }, 20));
    game.frames(3);
    EXPECT_TRUE(
        game.stepUntil([] { return *GameController::gameStatus == GameStatus::INGAME; }, 8));
    Duel duel;
    const modes::GameData& match = **MultiplayerConnection::GameData;
    duel.seed = match.Seed;
    duel.speed = match.Speed;
    duel.opponentPositions = match.MultiplayerData.OpponentPositions;
    const auto& traffic =
        dynamic_cast<race::MultiPlayerTrafficController&>(*race::TrafficController::instance());
    for (const auto& ai : traffic.aiControllers) {
        duel.traffic.push_back({ai->multiplayerPositionMin, ai->multiplayerPositionMax,
                                ai->multiplayerSinOffset, ai->multiplayerXOffset});
    }

    game.ride(true);
    const float target = float(MultiplayerConnection::SelectedRoomType->TargetDistance);
    const auto bothDone = [&] {
        const race::CarController* opponent = (*GameController::opponentController).get();
        if (duel.opponentCrossing == 0 && opponent && opponent->getDistance() > target) {
            duel.opponentCrossing = GameController::gameTime();
        }
        return modes::MultiPlayerUIController::instance()->isOpen() &&
               (!waitForOpponent ||
                (duel.opponentCrossing > 0 && *GameController::multiplayerOpponentFinishTime > 0));
    };
    EXPECT_TRUE(game.stepUntil(bothDone, 400));
    game.ride(false);
    duel.selfFinish = GameController::multiplayerSelfFinishTime;
    duel.opponentFinish = GameController::multiplayerOpponentFinishTime;
    duel.positions = modes::packPositions(*GameController::multiplayerDataCar);
    duel.events = modes::packEvents(*GameController::multiplayerDataEvents);
    game.step(2);  // the ride goes up half a second after the result
    EXPECT_TRUE(game.errors.empty());
    return duel;
}

/// The match server program, on a free loopback port and the store `database`, until this ends.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& database) {
        const std::filesystem::path program =
            std::filesystem::canonical("/proc/self/exe").parent_path() / "velocrest-server";
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--db",
                  database.c_str(), nullptr);
            _exit(127);
        }
        close(out[1]);
        output = fdopen(out[0], "r");
        // "Listening on http://127.0.0.1:PORT" once it answers.
        char line[256];
        while (output && std::fgets(line, sizeof line, output)) {
            const std::string text = line;
            if (const auto at = text.find("http://"); at != std::string::npos) {
                address = engine::trim(text.substr(at));
                break;
            }
        }
    }
    ~ServerProgram() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (output) std::fclose(output);
    }

    std::string address;

private:
    pid_t pid = -1;
    std::FILE* output = nullptr;
};

TEST(TwoGames, TheSecondRacesTheFirstsRideThroughTheSameTrafficAndItFinishesOnTime) {
    const tools::TemporaryFolder serverFolder, first, second;
    const std::filesystem::path store = serverFolder.path / "matches.db";
    // A store that holds one ride on a much faster bike, so that the second game is handed the
    // first's ride; a store that is not new takes no house rides.
    server::MatchService(store).addHouseRides(
        engine::dumpJson(engine::Json::array({ridefixture::houseRide(0, 3000, "Ada")})));
    const ServerProgram loopback(store);
    ASSERT_FALSE(loopback.address.empty());

    const Duel one = playDuel(first.path, loopback.address, false);
    ASSERT_GT(one.selfFinish, 0);
    const Duel two = playDuel(second.path, loopback.address, true);

    // The ride went up half a second after the first game finished, a few samples longer.
    EXPECT_TRUE(two.opponentPositions.starts_with(one.positions))
        << "the second game races the first's ride";
    EXPECT_EQ(two.seed, one.seed);
    EXPECT_EQ(two.speed, one.speed);
    EXPECT_EQ(two.traffic, one.traffic) << "both meet the same vehicles in the same places";
    RecordProperty("recordedFinish", std::to_string(one.selfFinish));
    RecordProperty("replayedFinish", std::to_string(two.opponentCrossing));
    EXPECT_NEAR(two.opponentFinish, one.selfFinish, 0.2f);
    EXPECT_NEAR(two.opponentCrossing, one.selfFinish, 0.2f);
}

}  // namespace
