/*
 * Plays one multiplayer duel through a driver and turns the result into a list entry. The room,
 * model, seed and speed are set in the game's globals first, then the scene starts and the test
 * rider takes over until the finish or a time limit. The recording is read back from the globals,
 * packed to bytes, and wrapped as JSON with the rider's details in a separate step.
 */
#include "tools/house_rides.h"

#include "app/application_controller.h"
#include "app/car_data.h"
#include "app/data_controller.h"
#include "engine/platform/crypto.h"
#include "engine/platform/prefs.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "race/run/game_controller.h"
#include "tools/driver.h"

namespace tools {

using modes::MultiplayerConnection;
using race::GameController;

RecordedRide rideHouseDuel(const app::MultiPlayerGameType& room, const std::string& model, int seed,
                           float speed) {
    Driver driver;
    app::DataController::lastSelectedCarModel(model);
    app::DataController::selectedGameType(app::GameType::Multiplayer);
    app::DataController::selectedLevel(room.Level);
    engine::Prefs::setInt("tutorialStep", 5);
    modes::GameData match;
    match.RoomID = room.RoomID;
    match.Seed = seed;
    match.Speed = speed;
    match.Opponent.CarData.CarModel = model;
    MultiplayerConnection::SelectedRoomType = room;
    MultiplayerConnection::GameData = std::move(match);
    driver.start("game");
    driver.ride(true);
    // Reckoned at 15 m a second plus 30 s: a target distance of 3 gives 3000 / 15 + 30 = 230 s.
    const float limit = float(room.TargetDistance) * 1000 / 15 + 30;  // a crawl, and the start
    driver.stepUntil([] { return *GameController::multiplayerSelfFinishTime > 0; }, limit);
    // The game packs its ride half a second after the finish, past the line.
    driver.step(0.6);
    driver.ride(false);
    RecordedRide ride;
    ride.finishTime = GameController::multiplayerSelfFinishTime;
    ride.positions = modes::packPositions(*GameController::multiplayerDataCar);
    ride.events = modes::packEvents(*GameController::multiplayerDataEvents);
    ride.card =
        modes::MultiPlayerCarData::ofPlayersBike(app::ApplicationController::getCarWithModel(model))
            .toJson();
    return ride;
}

engine::Json houseRideEntry(const RecordedRide& ride, const app::MultiPlayerGameType& room,
                            int seed, float speed, bool isPlayer1, const std::string& rider,
                            const std::string& country, int level) {
    // The card's text is parsed so that it nests as an object, and must be valid JSON. The two
    // streams are raw bytes, which JSON text cannot hold, so they go in as base64.
    return engine::Json{{"rider", rider},
                        {"country", country},
                        {"user_level", level},
                        {"room_id", room.RoomID},
                        {"seed", seed},
                        {"speed", speed},
                        {"is_P1", isPlayer1},
                        {"car_data", *engine::parseJson(ride.card)},
                        {"car_positions", engine::toBase64(ride.positions)},
                        {"ingame_data", engine::toBase64(ride.events)}};
}

}  // namespace tools
